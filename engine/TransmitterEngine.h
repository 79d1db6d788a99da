#pragma once

#include "engine/Oversampler.h"
#include "engine/ParameterTrack.h"
#include "engine/PilotTone.h"
#include "engine/TransmitterStage.h"

#include <atomic>

namespace t519::core
{
/** The whole way over the air: oversampling, the AM-stereo encoder, a carrier stage and the receiver. */
class TransmitterEngine
{
public:
    TransmitterEngine() noexcept : TransmitterEngine (bestInstructionSet()) {}
    explicit TransmitterEngine (InstructionSet instructionSet) noexcept;

    /** The stage is not owned. Without one the carrier reaches the receiver as it left the encoder. */
    void setStage (TransmitterStage* newStage) noexcept { stage = newStage; }

    /** Also prepares the stage, and starts at the targets without a ramp. */
    void prepare (double sampleRate, int maxBlockSize);

    /** Also resets the stage. */
    void reset() noexcept;

    /** Stereo turns on the pilot and the encoder's stereo path. */
    void setTargets (double depth, double driveDb, bool stereo) noexcept;

    /** Inputs and outputs may be the same arrays. Samples beyond the prepared block size are left alone.
        The input must be finite and of a sane size (see safeSample), and the thread should be flushing denormals.
    */
    void process (const double* inLeft, const double* inRight, double* outLeft, double* outRight,
                  int numSamples) noexcept;

    int getLatencySamples() const noexcept { return oversamplerLeft.getLatencySamples(); }

    // Set by the audio thread, cleared by whoever lights the lamp.
    std::atomic<bool> carrierCutoffFlag { false };  // the envelope fell to nothing
    std::atomic<bool> negativeLimitFlag { false };  // the sum reached the negative limiter
    std::atomic<bool> stereoOverloadFlag { false }; // the difference went beyond full modulation

private:
    // The modem is everything between the way up and the way down. It works at the oversampled rate, a run at a time.
    void prepareModem (double sampleRate);
    void resetModem() noexcept;
    void processModem (double* left, double* right, int numSamples) noexcept;

    const Kernels& kernels;
    Oversampler oversamplerLeft, oversamplerRight;
    int preparedBlockSize = 0;
    double oversampledRate = 0.0;

    TransmitterStage* stage = nullptr;
    int stageLatency = 0;

    bool stereoMode = false;
    ParameterTrack depthTrack, driveTrack;
    PilotTone encoderPilot, decoderPilot;
    RunBuffer gainTrack {}, inPhase {}, quadrature {};
};
} // namespace t519::core
