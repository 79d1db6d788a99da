#pragma once

#include "engine/CarrierDrift.h"
#include "engine/RampSmoother.h"
#include "engine/TransmitterStage.h"

#include <atomic>

namespace t519::stage
{
class TubeTable;

/** The push-pull tube modulator and its sagging supply. It bends the carrier's envelope and leaves its angle alone. */
class ModulatorStage final : public core::TransmitterStage
{
public:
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
    const TubeTable* table = nullptr;
    core::RampSmoother sagSmoother { 0.0 }, biasSmoother { 0.0 }, mismatchSmoother { 0.0 };
    double negWarnThreshold = 0.95;
    CarrierDrift drift;
    double sagFollower = 0.0, sagAttack = 0.0, sagRelease = 0.0, sagMeterValue = 0.0;
    double thermalA = 0.0, thermalB = 0.0, thermalMean = 0.0, thermalRate = 0.0, thermalMeanRate = 0.0;
    double peak = 0.0, peakDecay = 0.0;
};
} // namespace t519::stage
