#include "engine/ModulatorStage.h"

#include "engine/SoftFloor.h"
#include "engine/TubeTable.h"

#include <algorithm>
#include <cmath>

namespace t519::stage
{
void ModulatorStage::prepare (double sampleRate, int)
{
    table = &TubeTable::shared();

    for (auto* smoother : { &sagSmoother, &biasSmoother, &mismatchSmoother })
        smoother->reset (sampleRate, 50.0);

    const auto decay = [sampleRate] (double seconds) { return std::exp (-1.0 / (seconds * sampleRate)); };
    sagAttack = 1.0 - decay (0.06);
    sagRelease = 1.0 - decay (0.6);
    thermalRate = 1.0 - decay (40.0);
    thermalMeanRate = 1.0 - decay (180.0);
    peakDecay = decay (0.6);
    drift.prepare (sampleRate);
    reset();
}

void ModulatorStage::reset() noexcept
{
    sagFollower = sagMeterValue = peak = 0.0;
    thermalA = 0.318;
    thermalB = 0.282;
    thermalMean = 0.3;
    drift.restart();
    modulationPeak = sagMeter = 0.0f;
    negativeClipFlag = positivePeakFlag = negativeWarnFlag = false;

    for (auto* smoother : { &sagSmoother, &biasSmoother, &mismatchSmoother })
        smoother->snap();
}

void ModulatorStage::applyTargets (double sag, double bias, double mismatch, double threshold) noexcept
{
    sagSmoother.setTarget (sag);
    biasSmoother.setTarget (bias);
    mismatchSmoother.setTarget (mismatch);
    negWarnThreshold = threshold;
}

void ModulatorStage::process (core::StageBlock& block) noexcept
{
    for (int n = 0; n < block.numSamples; ++n)
    {
        auto& i = block.inPhase[n];
        auto& q = block.quadrature[n];
        const auto envelope = std::sqrt (i * i + q * q);
        const auto modulation = envelope - 1.0;
        const auto bias = biasSmoother.next();

        const auto idle = 0.3 * std::clamp (1.0 - 4.0 * bias, 0.0, 1.0);
        thermalA += thermalRate * (1.06 * (std::clamp (modulation, 0.0, 1.2) + idle) - thermalA);
        thermalB += thermalRate * (0.94 * (std::clamp (-modulation, 0.0, 1.2) + idle) - thermalB);
        thermalMean += thermalMeanRate * (0.5 * (thermalA + thermalB) - thermalMean);
        peak = std::max (peak * peakDecay, std::abs (modulation));

        if (modulation > 1.25)
            positivePeakFlag = true;

        const auto heat = 0.06 * (thermalA - thermalB + 0.12 * thermalMean);
        const auto mismatch = std::clamp (mismatchSmoother.next() + heat, 0.0, 1.0);
        const auto level = 1.0 + drift.next();
        auto v = table->lookup (modulation / level, bias, mismatch) * level;

        if (v > 1.0)
            v = 1.0 + 0.25 * std::tanh (4.0 * (v - 1.0));

        sagFollower += (std::abs (v) > sagFollower ? sagAttack : sagRelease) * (std::abs (v) - sagFollower);
        const auto supply = 1.0 - 0.15 * sagSmoother.next() * sagFollower;
        sagMeterValue = 1.0 - supply * level;
        v *= supply;

        if (v < -negWarnThreshold)
            negativeWarnFlag = true;

        if (v < -0.999)
            negativeClipFlag = true;

        const auto gain = (core::softFloor (v, -0.999, 0.02) + 1.0) / std::max (0.001, envelope);
        i *= gain;
        q *= gain;
    }

    modulationPeak = static_cast<float> (peak);
    sagMeter = static_cast<float> (sagMeterValue);
}
} // namespace t519::stage
