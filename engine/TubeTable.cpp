#include "engine/TubeTable.h"

#include <algorithm>
#include <cmath>

namespace t519::stage
{
namespace
{
constexpr int numBiasPlanes = 5;
constexpr int numPoints = 4097;
constexpr int centrePoint = 2048;
constexpr double pointsPerUnit = 512.0;
constexpr double inputLimit = 4.0;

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

double evaluate (const TubeModelCoefficients& model, double input, double position, double mismatch)
{
    const auto& tube = model.triode;
    const auto& circuit = model.circuit;

    const auto limitGrid = [&] (double drive)
    {
        const auto loading = circuit.gridResistance * tube.gridCurrentScale;
        const auto isBelow = [&] (double u) { return drive > loading * std::pow (u - tube.gridOnset, 1.5) + u; };
        return drive <= tube.gridOnset ? drive : bisect (tube.gridOnset, drive, 60, isBelow);
    };

    const auto current = [&] (double plate, double grid)
    {
        if (plate <= 0.0)
            return 0.0;

        const auto drive = tube.softness * std::log1p (std::exp ((plate / tube.mu + grid) / tube.softness));
        return std::pow (drive, 1.5) * tube.currentScale * plate / (plate + tube.plateKnee);
    };

    const auto span =
        position <= 0.25 ? (1.0 - 4.0 * position) * circuit.biasLow : (position - 0.25) / 0.75 * circuit.biasHigh;
    const auto bias = span - circuit.supply / 45.0;
    const auto grid1 = limitGrid (bias - input * circuit.inputSwing);
    const auto grid2 = limitGrid (bias + input * circuit.inputSwing);

    const auto isBelow = [&] (double load)
    {
        return (1.0 + mismatch) * current (circuit.supply - load * circuit.loadScale, grid2)
                   - (1.0 - mismatch) * current (circuit.supply + load * circuit.loadScale, grid1)
               > load;
    };

    return bisect (-30.0, 30.0, 90, isBelow) * circuit.loadScale / circuit.outputScale;
}
} // namespace

TubeTable::TubeTable (const TubeModelCoefficients& model)
{
    const auto scale = 0.002 / (evaluate (model, 0.001, 0.0, 0.0) - evaluate (model, -0.001, 0.0, 0.0));

    for (int plane = 0; plane < numBiasPlanes; ++plane)
        for (const auto mismatch : { 0.0, model.circuit.mismatch })
        {
            const auto at = [&] (int point)
            { return evaluate (model, (point - centrePoint) / pointsPerUnit, 0.25 * plane, mismatch); };
            const auto centre = at (centrePoint);

            for (int point = 0; point < numPoints; ++point)
                planes.push_back ((at (point) - centre) * scale);
        }
}

const TubeTable& TubeTable::shared()
{
    static const TubeTable table { TubeModelCoefficients {} };
    return table;
}

double TubeTable::lookup (double input, double biasPosition, double mismatchWeight) const noexcept
{
    const auto position = input > -inputLimit ? (std::min (input, inputLimit) + inputLimit) * pointsPerUnit : 0.0;
    const auto point = std::min (numPoints - 2, static_cast<int> (position));
    const auto bias = biasPosition > 0.0 ? 4.0 * std::min (biasPosition, 1.0) : 0.0;
    const auto plane = std::min (numBiasPlanes - 2, static_cast<int> (bias));

    const auto read = [&] (int index)
    {
        const auto* values = planes.data() + index * numPoints + point;
        return std::lerp (values[0], values[1], position - point);
    };

    return std::lerp (std::lerp (read (2 * plane), read (2 * plane + 2), bias - plane),
                      std::lerp (read (2 * plane + 1), read (2 * plane + 3), bias - plane), mismatchWeight);
}
} // namespace t519::stage
