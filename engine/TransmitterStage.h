#pragma once

namespace t519::core
{
/** A run of the carrier's phasor at the oversampled rate. A carrier at rest is (1, 0). */
struct StageBlock
{
    double* inPhase = nullptr;
    double* quadrature = nullptr;
    int numSamples = 0;
    double sampleRate = 0.0;
};

/** What the carrier passes through between the encoder and the receiver. Rates and lengths are oversampled ones. */
class TransmitterStage
{
public:
    virtual ~TransmitterStage() = default;

    virtual void prepare (double sampleRate, int maxBlockSize) = 0;
    virtual void reset() noexcept = 0;

    /** Works in place. */
    virtual void process (StageBlock& block) noexcept = 0;

    virtual int getLatencySamples() const noexcept = 0;
};
} // namespace t519::core
