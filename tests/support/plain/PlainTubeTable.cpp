/*
 * Solves a push-pull tube circuit point by point and answers lookups by blending between the
 * solved points. The constructor fills ten curves, for five bias positions with and without
 * mismatch, and lookup depends on exactly that order. Two nested problems are solved by bisection:
 * the grid voltage under grid current, and the load at which both tubes balance.
 */
#include "tests/support/plain/PlainTubeTable.h"

#include "engine/TubeModel.h"

#include <algorithm>
#include <cmath>

namespace t519::plain
{
namespace
{
constexpr stage::TriodeCoefficients tube;
constexpr stage::CircuitCoefficients circuit;
constexpr int numPoints = 4097;

// The predicate must hold below the root and fail above it, with the root between low and high.
// Each step halves the interval, so 90 steps on a width of 60 exhaust a double's precision.
template <typename IsBelowRoot>
double bisect (double low, double high, int steps, IsBelowRoot isBelowRoot)
{
    for (int i = 0; i < steps; ++i)
    {
        const auto middle = 0.5 * (low + high);
        (isBelowRoot (middle) ? low : high) = middle;
    }

    return 0.5 * (low + high);
}

double limitGrid (double drive)
{
    const auto isBelow = [drive] (double u)
    { return drive > circuit.gridResistance * tube.gridCurrentScale * std::pow (u - tube.gridOnset, 1.5) + u; };

    // Up to the onset no grid current flows and the drive passes unchanged. This also keeps the
    // base of the power from going negative.
    return drive <= tube.gridOnset ? drive : bisect (tube.gridOnset, drive, 60, isBelow);
}

double plateCurrent (double plate, double grid)
{
    if (plate <= 0.0)
        return 0.0;

    const auto drive = tube.softness * std::log1p (std::exp ((plate / tube.mu + grid) / tube.softness));
    return std::pow (drive, 1.5) * tube.currentScale * plate / (plate + tube.plateKnee);
}

double evaluate (double input, double position, double mismatch)
{
    // Position 0 gives biasLow, 0.25 gives zero from both branches, and 1 gives biasHigh, so the
    // curve has no jump at the quarter.
    const auto span =
        position <= 0.25 ? (1.0 - 4.0 * position) * circuit.biasLow : (position - 0.25) / 0.75 * circuit.biasHigh;
    const auto bias = span - circuit.supply / 45.0;
    const auto grid1 = limitGrid (bias - input * circuit.inputSwing);
    const auto grid2 = limitGrid (bias + input * circuit.inputSwing);

    const auto isBelow = [=] (double load)
    {
        const auto current1 = (1.0 - mismatch) * plateCurrent (circuit.supply + load * circuit.loadScale, grid1);
        const auto current2 = (1.0 + mismatch) * plateCurrent (circuit.supply - load * circuit.loadScale, grid2);
        return current2 - current1 > load;
    };

    return bisect (-30.0, 30.0, 90, isBelow) * circuit.loadScale / circuit.outputScale;
}

double blend (double from, double to, double share)
{
    return from + (to - from) * share;
}
} // namespace

TubeTable::TubeTable()
{
    // Makes the slope around zero input equal to one at position 0 without mismatch.
    const auto scale = 0.002 / (evaluate (0.001, 0.0, 0.0) - evaluate (-0.001, 0.0, 0.0));

    for (const auto position : { 0.0, 0.25, 0.5, 0.75, 1.0 })
        for (const auto mismatch : { 0.0, circuit.mismatch })
        {
            const auto centre = evaluate (0.0, position, mismatch);

            for (int point = 0; point < numPoints; ++point)
                planes.push_back ((evaluate (point / 512.0 - 4.0, position, mismatch) - centre) * scale);
        }
}

const TubeTable& TubeTable::shared()
{
    static const TubeTable table;
    return table;
}

double TubeTable::lookup (double input, double biasPosition, double mismatchWeight) const
{
    const auto position = (std::clamp (input, -4.0, 4.0) + 4.0) * 512.0;
    // Input 4 lands on position 4096, but the point is held at 4095 with a share of 1, so
    // values[1] is the last entry and not one past it.
    const auto point = std::min (numPoints - 2, static_cast<int> (position));
    const auto bias = 4.0 * std::clamp (biasPosition, 0.0, 1.0);
    const auto plane = std::min (3, static_cast<int> (bias));

    const auto read = [&] (int row)
    {
        const auto* values = planes.data() + row * numPoints + point;
        return blend (values[0], values[1], position - point);
    };

    // Even rows have no mismatch and odd rows have it. A bias position of 0.6 becomes 2.4, which
    // blends rows 4 and 6, and rows 5 and 7, with a share of 0.4.
    return blend (blend (read (2 * plane), read (2 * plane + 2), bias - plane),
                  blend (read (2 * plane + 1), read (2 * plane + 3), bias - plane), mismatchWeight);
}
} // namespace t519::plain
