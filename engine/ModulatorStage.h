#pragma once

#include "engine/CarrierDrift.h"
#include "engine/kernels/Kernels.h"
#include "engine/ParameterTrack.h"
#include "engine/TransmitterStage.h"

#include <atomic>

namespace t519::stage
{
/** The push-pull tube modulator and its sagging supply. It bends the carrier's envelope and leaves its angle alone. */
class ModulatorStage final : public core::TransmitterStage
{
public:
    ModulatorStage() noexcept : ModulatorStage (core::bestInstructionSet()) {}
    explicit ModulatorStage (core::InstructionSet set) noexcept : kernels (core::kernelsFor (set)) {}

    /** The first call in a process builds the tube table. */
    void prepare (double sampleRate, int maxBlockSize) override;
    void reset() noexcept override;
    void process (core::StageBlock& block) noexcept override;
    int getLatencySamples() const noexcept override { return 0; }

    /** All are fractions from 0 to 1. The threshold is the negative modulation that raises negativeWarnFlag. */
    void applyTargets (double sag, double bias, double mismatch, double threshold) noexcept;

    /** Ties the carrier's drift to the host's song position. Any value is safe. */
    void setSongTime (double seconds) noexcept { drift.setTime (seconds); }

    // Set by the audio thread, cleared by whoever lights the lamp.
    std::atomic<bool> negativeClipFlag { false }; // the tubes would have cut the carrier off
    std::atomic<bool> positivePeakFlag { false }; // the modulation went above 125 %
    std::atomic<bool> negativeWarnFlag { false };

    // Published after each block.
    std::atomic<float> modulationPeak { 0.0f }; // decaying; 1 is 100 %
    std::atomic<float> sagMeter { 0.0f };       // the supply's relative drop

private:
    void publishMeters() noexcept;

    const core::Kernels& kernels;
    const double* tubePlanes = nullptr;

    core::ParameterTrack sagTrack { core::RampSmoother (0.0) };
    core::ParameterTrack biasTrack { core::RampSmoother (0.0) };
    core::ParameterTrack mismatchTrack { core::RampSmoother (0.0) };
    double negWarnThreshold = 0.95;

    CarrierDrift drift;
    ModulatorRates rates {};
    ModulatorState state {};
};
} // namespace t519::stage
