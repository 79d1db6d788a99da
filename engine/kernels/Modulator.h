#pragma once

#include "engine/kernels/Curves.h"
#include "engine/kernels/Kernels.h"
#include "engine/Run.h"
#include "engine/TubeTable.h"

#include <limits>

namespace t519::kernels
{
/** One run through the tube modulator. The tubes and their supply remember the sample before, so they are worked out
    one sample at a time, between two passes that do all the rest in batches.
*/
template <typename Batch>
class Modulator
{
public:
    static stage::ModulatorWarnings modulate (const stage::ModulatorRun& run, const stage::ModulatorRates& rates,
                                              stage::ModulatorState& state) noexcept
    {
        Modulator modulator (run, rates);
        modulator.detectEnvelope();
        state = modulator.driveTubes (state);
        modulator.modulateCarrier();
        return modulator.warnings;
    }

private:
    using Table = stage::TubeTable;

    static constexpr double positivePeakLevel = 1.25;
    static constexpr double positiveHeadroom = 0.25; // above full modulation
    static constexpr Knee negativeFloor { .floor = -0.999, .width = 0.02 };
    static constexpr double leastEnvelope = 0.001;
    static constexpr double fullSagLoss = 0.15;

    // Each tube heats with its own half of the wave, and with the current that both draw at rest short of class B.
    static constexpr double heatingA = 1.06, heatingB = 0.94;
    static constexpr double greatestSignalHeat = 1.2;
    static constexpr double greatestIdleHeat = 0.3;
    static constexpr double mismatchPerHeat = 0.06;
    static constexpr double meanHeatShare = 0.12;

    Modulator (const stage::ModulatorRun& thisRun, const stage::ModulatorRates& stageRates) noexcept
        : run (thisRun), rates (stageRates)
    {
    }

    void detectEnvelope() noexcept
    {
        const auto pointsPerModulation = Table::pointsPerUnit / run.carrierLevel;
        Batch highest (0.0), lowest (0.0);

        const auto detect = [&] (auto at)
        {
            const auto length = magnitude (at.load (run.inPhase), at.load (run.quadrature));
            const auto modulation = length - 1.0;
            highest = xsimd::max (highest, modulation);
            lowest = xsimd::min (lowest, modulation);
            at.store (envelope, length);
            at.store (swing, xsimd::abs (modulation));

            const auto bias = at.load (run.bias);
            const auto idle = clamp (1.0 - bias * (1.0 / stage::classBPosition), 0.0, 1.0) * greatestIdleHeat;
            at.store (warmingA, (clamp (modulation, 0.0, greatestSignalHeat) + idle) * (heatingA * rates.thermal));
            at.store (warmingB, (clamp (-modulation, 0.0, greatestSignalHeat) + idle) * (heatingB * rates.thermal));

            at.store (tablePoint, keepInRow<Table::numPoints> (modulation * pointsPerModulation + Table::centrePoint));
            at.store (tablePlane, keepInRow<Table::numPlanes> (bias * (Table::numPlanes - 1.0)));
        };

        forEachBatch<Batch> (run.numSamples, detect);
        warnings.positivePeak = xsimd::any (highest > Batch (positivePeakLevel));
        warnings.negativeWarn = xsimd::any (lowest < Batch (-run.negWarnThreshold));
    }

    stage::ModulatorState driveTubes (stage::ModulatorState state) noexcept
    {
        for (int i = 0; i < run.numSamples; ++i)
        {
            state.peak = larger (state.peak * (1.0 - rates.peakRelease), swing[i]);

            state.thermalA = approach (state.thermalA, rates.thermal, warmingA[i]);
            state.thermalB = approach (state.thermalB, rates.thermal, warmingB[i]);
            const auto meanWarming = (state.thermalA + state.thermalB) * (0.5 * rates.thermalMean);
            state.thermalMean = approach (state.thermalMean, rates.thermalMean, meanWarming);

            const auto imbalance = state.thermalA - state.thermalB + meanHeatShare * state.thermalMean;
            const auto mismatch = smaller (larger (run.mismatch[i] + mismatchPerHeat * imbalance, 0.0), 1.0);
            auto value = lookUp (tablePoint[i], tablePlane[i], mismatch) * run.carrierLevel;

            if (value > 1.0) [[unlikely]]
                value = 1.0 + firstLane (saturate (Batch (value - 1.0), positiveHeadroom));

            // The attack is the faster, so it gives the larger result on the way up and the smaller on the way down.
            const auto level = larger (value, -value);
            state.sagFollower = larger (approach (state.sagFollower, rates.sagAttack, level * rates.sagAttack),
                                        approach (state.sagFollower, rates.sagRelease, level * rates.sagRelease));
            output[i] = value;
            load[i] = state.sagFollower;
        }

        state.supplyDrop = 1.0 - supplyUnder (state.sagFollower, run.sag[run.numSamples - 1]) * run.carrierLevel;
        return state;
    }

    void modulateCarrier() noexcept
    {
        Batch lowest (0.0);

        const auto scalePhasor = [&] (auto at)
        {
            const auto modulation = at.load (output) * supplyUnder (at.load (load), at.load (run.sag));
            lowest = xsimd::min (lowest, modulation);

            const auto newEnvelope = 1.0 + softFloor (modulation, negativeFloor);
            const auto gain = newEnvelope / atLeast (at.load (envelope), leastEnvelope);
            at.store (run.inPhase, at.load (run.inPhase) * gain);
            at.store (run.quadrature, at.load (run.quadrature) * gain);
        };

        forEachBatch<Batch> (run.numSamples, scalePhasor);
        warnings.negativeClip = xsimd::any (lowest < Batch (negativeFloor.floor));
    }

    /** Stops a hair short of the last entry, so that there is always a next one. NaN ends up there too. */
    template <int numEntries>
    static Batch keepInRow (Batch position) noexcept
    {
        constexpr double end = (numEntries - 1) * (1.0 - std::numeric_limits<double>::epsilon());
        return atLeast (xsimd::select (position < Batch (end), position, Batch (end)), 0.0);
    }

    double lookUp (double point, double plane, double mismatch) const noexcept
    {
        const auto wholePoint = static_cast<int> (point);
        const auto wholePlane = static_cast<int> (plane);
        const auto atPoint = [&] (const double* values) { return values[0] + mismatch * values[1]; };

        const auto inPlane = [&] (const double* values)
        { return blend (atPoint (values), atPoint (values + Table::pointStride), point - wholePoint); };

        const auto* const corner = run.tubePlanes + wholePlane * Table::planeStride + wholePoint * Table::pointStride;
        return blend (inPlane (corner), inPlane (corner + Table::planeStride), plane - wholePlane);
    }

    template <typename Value>
    static Value supplyUnder (Value level, Value sag) noexcept
    {
        return 1.0 - level * sag * fullSagLoss;
    }

    /** One step of a one-pole filter. The pull is its input times the rate. */
    static double approach (double value, double rate, double pull) noexcept { return value * (1.0 - rate) + pull; }

    static double blend (double from, double to, double share) noexcept { return from + (to - from) * share; }
    static double larger (double a, double b) noexcept { return a > b ? a : b; }
    static double smaller (double a, double b) noexcept { return a < b ? a : b; }

    const stage::ModulatorRun run;
    const stage::ModulatorRates rates;
    stage::ModulatorWarnings warnings {};

    // What each pass leaves for those after it.
    using Buffer = double[core::maxRunLength];
    Buffer envelope, swing;    // swing is the modulation without its sign
    Buffer warmingA, warmingB; // the pull on each tube's temperature
    Buffer tablePoint, tablePlane;
    Buffer output, load; // the modulation before the sag, and the sag follower's level
};
} // namespace t519::kernels
