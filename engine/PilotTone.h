#pragma once

#include "engine/kernels/Kernels.h"
#include "engine/Run.h"

namespace t519::core
{
/** The 25 Hz tone that tells a receiver that the programme is in stereo. */
class PilotTone
{
public:
    void prepare (double sampleRate) noexcept;

    /** Passes through zero that many samples from now. */
    void restart (int delaySamples) noexcept;

    /** The phase runs on whether or not the tone is sent. */
    PilotRun advance (int numSamples, bool enabled) noexcept;

private:
    double increment = 0.0, phase = 0.0; // radians

    // Of the angle by which the tone turns from the start of a run to each of its samples.
    RunBuffer cosines {}, sines {};
};
} // namespace t519::core
