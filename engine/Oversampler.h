#pragma once

#include "engine/Polyphase.h"

namespace t519::core
{
/** Takes one channel up to the rate at which the transmitter works, and back down. */
class Oversampler
{
public:
    explicit Oversampler (InstructionSet instructionSet) noexcept;

    void prepare (double hostRate);
    void clear() noexcept;

    /** 4, 2 or 1. */
    int getFactor() const noexcept { return factor; }

    /** Of the way up and down together, in samples at the host's rate. */
    int getLatencySamples() const noexcept { return latencySamples; }

    /** numSamples is at the host's rate. Returns the oversampled run, to be changed in place before down(). */
    double* up (const double* input, int numSamples) noexcept;
    void down (double* output, int numSamples) noexcept;

private:
    // Stage 1 lies between the host's rate and twice that, stage 2 between twice and four times.
    PolyphaseInterpolator upsamplerStage1, upsamplerStage2;
    PolyphaseDecimator downsamplerStage1, downsamplerStage2;
    RunBuffer oversampled {};
    int factor = 1, latencySamples = 0;
};
} // namespace t519::core
