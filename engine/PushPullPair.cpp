#include "engine/PushPullPair.h"

#include <algorithm>
#include <cmath>

namespace t519::stage
{
namespace
{
constexpr double supplyToCutoffRatio = 45.0;

double biasVolts (const CircuitCoefficients& circuit, double position) noexcept
{
    const auto aboveCutoff = position <= classBPosition
                                 ? (1.0 - position / classBPosition) * circuit.biasLow
                                 : (position - classBPosition) / (1.0 - classBPosition) * circuit.biasHigh;

    return aboveCutoff - circuit.supply / supplyToCutoffRatio;
}

/** The law by which a space charge conducts. */
double threeHalvesPower (double volts) noexcept
{
    return volts > 0.0 ? volts * std::sqrt (volts) : 0.0;
}
} // namespace

template <typename Function>
double PushPullPair::RootFollower::solve (Function function) noexcept
{
    // With such a slope, no try is further from the root than its value is from 0.
    constexpr double tolerance = 1.0e-11;
    constexpr int maxTries = 50;

    auto x = root + lastMove;
    auto y = function (x);

    for (int tries = 1; tries < maxTries && std::abs (y) > tolerance; ++tries)
    {
        const auto step = -y / slope;
        const auto nextY = function (x + step);
        slope = std::max (1.0, (nextY - y) / step);
        x += step;
        y = nextY;
    }

    x -= y / slope;
    lastMove = x - root;
    root = x;
    return root;
}

PushPullPair::PushPullPair (const TubeModelCoefficients& coefficients, double biasPosition, double mismatch) noexcept
    : tube (coefficients.triode),
      circuit (coefficients.circuit),
      bias (biasVolts (circuit, biasPosition)),
      gain1 (1.0 - mismatch),
      gain2 (1.0 + mismatch)
{
}

double PushPullPair::evaluate (double input) noexcept
{
    const auto gridVolts1 = limitGrid (bias - input * circuit.inputSwing, grid1);
    const auto gridVolts2 = limitGrid (bias + input * circuit.inputSwing, grid2);

    // The load carries the difference of the two currents, and what it drops moves the plates against that difference.
    const auto excess = [&] (double loadCurrent)
    {
        const auto swing = loadCurrent * circuit.loadScale;
        const auto current1 = gain1 * plateCurrent (circuit.supply + swing, gridVolts1);
        const auto current2 = gain2 * plateCurrent (circuit.supply - swing, gridVolts2);
        return loadCurrent - (current2 - current1);
    };

    return balance.solve (excess) * circuit.loadScale / circuit.outputScale;
}

/** What is left of the drive once the grid's own current has loaded it. */
double PushPullPair::limitGrid (double drive, RootFollower& follower) const noexcept
{
    if (drive <= tube.gridOnset)
        return drive;

    const auto excess = [&] (double gridVolts)
    {
        const auto gridCurrent = tube.gridCurrentScale * threeHalvesPower (gridVolts - tube.gridOnset);
        return gridVolts + gridCurrent * circuit.gridResistance - drive;
    };

    return follower.solve (excess);
}

double PushPullPair::plateCurrent (double plateVolts, double gridVolts) const noexcept
{
    if (plateVolts <= 0.0)
        return 0.0;

    const auto drive = tube.softness * std::log1p (std::exp ((plateVolts / tube.mu + gridVolts) / tube.softness));
    return tube.currentScale * threeHalvesPower (drive) * plateVolts / (plateVolts + tube.plateKnee);
}
} // namespace t519::stage
