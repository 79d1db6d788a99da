/*
 * Cuts each block into runs over which the carrier drift is constant, writes out the smoothed
 * parameters for a run and passes both to the modulation kernel. The kernel gets the same state
 * object each time, so thermal, sag and peak values carry over from run to run. prepare() has to
 * come before process(), as it fetches the tube table and works out the rates.
 */
#include "engine/ModulatorStage.h"

#include "engine/Latch.h"
#include "engine/TubeTable.h"

#include <algorithm>
#include <cmath>

namespace t519::stage
{
namespace
{
constexpr double rampMs = 50.0;

constexpr double sagAttackSeconds = 0.06;
constexpr double sagReleaseSeconds = 0.6;
constexpr double thermalSeconds = 40.0;
constexpr double thermalMeanSeconds = 180.0;
constexpr double peakSeconds = 0.6;

// Tubes that have long been idling with Bias at 0 %.
constexpr ModulatorState warmedUp {
    .thermalA = 0.318, .thermalB = 0.282, .thermalMean = 0.3, .sagFollower = 0.0, .peak = 0.0, .supplyDrop = 0.0
};
} // namespace

void ModulatorStage::prepare (double sampleRate, int)
{
    tubePlanes = TubeTable::shared().data();

    for (auto* track : { &sagTrack, &biasTrack, &mismatchTrack })
        track->reset (sampleRate, rampMs);

    // The share of the remaining distance that a one-pole follower covers per sample in order to
    // come within 1/e of its goal after the given time. For 0.06 s at 192 kHz that is 11,520
    // samples and a rate of about 0.000087.
    const auto rateFor = [sampleRate] (double seconds) { return 1.0 - std::exp (-1.0 / (seconds * sampleRate)); };

    rates = { .sagAttack = rateFor (sagAttackSeconds),
              .sagRelease = rateFor (sagReleaseSeconds),
              .thermal = rateFor (thermalSeconds),
              .thermalMean = rateFor (thermalMeanSeconds),
              .peakRelease = rateFor (peakSeconds) };

    drift.prepare (sampleRate);
    reset();
}

void ModulatorStage::reset() noexcept
{
    state = warmedUp;
    drift.restart();
    // Comes after the state is replaced, so both meters drop to 0 at once instead of showing old
    // values until the next block.
    publishMeters();

    for (auto* flag : { &negativeClipFlag, &positivePeakFlag, &negativeWarnFlag })
        flag->store (false);

    for (auto* track : { &sagTrack, &biasTrack, &mismatchTrack })
        track->snap();
}

void ModulatorStage::applyTargets (double sag, double bias, double mismatch, double threshold) noexcept
{
    sagTrack.setTarget (sag);
    biasTrack.setTarget (bias);
    mismatchTrack.setTarget (mismatch);
    // Unlike the other three, the threshold has no ramp and applies in full from the next run.
    negWarnThreshold = threshold;
}

void ModulatorStage::process (core::StageBlock& block) noexcept
{
    for (int start = 0; start < block.numSamples;)
    {
        // A run may not exceed maxRunLength, the room in each track's buffer, nor cross a drift
        // update, since carrierLevel is a single number for the whole run. It is therefore often
        // shorter than what is left of the block.
        const auto stretch = drift.next (std::min (core::maxRunLength, block.numSamples - start));

        for (auto* track : { &sagTrack, &biasTrack, &mismatchTrack })
            track->advance (stretch.numSamples);

        // The parameter pointers lead into the tracks' own buffers, which the next advance() may
        // overwrite, so a run is good for this pass only.
        const ModulatorRun run { .inPhase = block.inPhase + start,
                                 .quadrature = block.quadrature + start,
                                 .sag = sagTrack.data(),
                                 .bias = biasTrack.data(),
                                 .mismatch = mismatchTrack.data(),
                                 .tubePlanes = tubePlanes,
                                 .carrierLevel = 1.0 + stretch.value,
                                 .negWarnThreshold = negWarnThreshold,
                                 .numSamples = stretch.numSamples };

        const auto warnings = kernels.modulate (run, rates, state);
        // latch() only ever raises a flag, so a warning from an early run is not undone by a quiet
        // one later in the block.
        core::latch (negativeClipFlag, warnings.negativeClip);
        core::latch (positivePeakFlag, warnings.positivePeak);
        core::latch (negativeWarnFlag, warnings.negativeWarn);
        start += stretch.numSamples;
    }

    publishMeters();
}

void ModulatorStage::publishMeters() noexcept
{
    modulationPeak.store (static_cast<float> (state.peak), std::memory_order_relaxed);
    sagMeter.store (static_cast<float> (state.supplyDrop), std::memory_order_relaxed);
}
} // namespace t519::stage
