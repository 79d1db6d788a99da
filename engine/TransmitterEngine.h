#pragma once

#include "engine/FirFilter.h"
#include "engine/RampSmoother.h"
#include "engine/TransmitterStage.h"

#include <atomic>

namespace t519::core
{
/** The whole way over the air: oversampling, the AM-stereo encoder, a carrier stage and the receiver. */
class TransmitterEngine
{
public:
    /** The stage is not owned. Without one the carrier reaches the receiver as it left the encoder. */
    void setStage (TransmitterStage* newStage) noexcept { stage = newStage; }

    /** Also prepares the stage, and starts at the targets without a ramp. */
    void prepare (double sampleRate, int maxBlockSize);

    /** Also resets the stage. */
    void reset() noexcept;

    /** Stereo turns on the pilot and the encoder's stereo path. */
    void setTargets (double depth, double driveDb, bool stereo) noexcept;

    /** Inputs and outputs may be the same arrays. Samples beyond the prepared block size are left alone.
        The input must be finite and of a sane size: see safeSample().
    */
    void process (const double* inLeft, const double* inRight, double* outLeft, double* outRight,
                  int numSamples) noexcept;

    int getLatencySamples() const noexcept { return latencySamples; }

    // Set by the audio thread, cleared by whoever lights the lamp.
    std::atomic<bool> carrierCutoffFlag { false };  // the envelope fell to nothing
    std::atomic<bool> negativeLimitFlag { false };  // the sum reached the negative limiter
    std::atomic<bool> stereoOverloadFlag { false }; // the difference went beyond full modulation

private:
    void processModem (int numSamples) noexcept;
    double nextPilot (double& phase) const noexcept;

    TransmitterStage* stage = nullptr;
    RampSmoother depthSmoother { 0.9, 0.45 }, driveSmoother { 0.0, 64.0 };
    bool stereoMode = false;
    double oversampledRate = 48000.0, pilotIncrement = 0.0, encoderPilotPhase = 0.0, decoderPilotPhase = 0.0;
    int oversampling = 1, latencySamples = 0, stageLatency = 0, maxBlock = 0;
    std::array<Resampler, 2> stage1, stage2;
    std::array<std::vector<double>, 2> oversampled;
    std::vector<double> inPhase, quadrature, depthTrack, gainTrack;
};
} // namespace t519::core
