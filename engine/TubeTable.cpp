/*
 * Samples the circuit that PushPullPair solves into one flat array, so that reading a curve needs
 * no solving. The constructor traces a matched and a mismatched curve for each bias position and
 * interleaves them. One scale, taken from the slope at rest, applies to them all.
 */
#include "engine/TubeTable.h"

#include "engine/PushPullPair.h"

#include <cstdlib>

namespace t519::stage
{
namespace
{
double slopeAtRest (const TubeModelCoefficients& coefficients) noexcept
{
    constexpr double probe = 0.001;

    PushPullPair pair (coefficients, 0.0, 0.0);
    const auto above = pair.evaluate (probe);
    const auto below = pair.evaluate (-probe);
    return (above - below) / (2.0 * probe);
}

/** Walks outwards from the centre, so that each point starts from its neighbour's solution. */
std::vector<double> traceCurve (PushPullPair atRest)
{
    std::vector<double> curve (TubeTable::numPoints, 0.0);
    const auto centre = curve.begin() + TubeTable::centrePoint;
    const auto offset = atRest.evaluate (0.0);

    for (const auto direction : { -1, 1 })
    {
        // A fresh copy, so the second walk also starts from the centre's solution and not from the
        // far end of the first.
        auto pair = atRest;

        // Point 512 is input 1, and point 2048, the last, is input 4.
        for (auto point = direction; std::abs (point) <= TubeTable::centrePoint; point += direction)
            centre[point] = pair.evaluate (static_cast<double> (point) / TubeTable::pointsPerUnit) - offset;
    }

    return curve;
}
} // namespace

TubeTable::TubeTable (const TubeModelCoefficients& coefficients)
{
    // Sharing one scale keeps the planes' differences in gain; only the matched curve of plane 0
    // is brought to a slope of 1.
    const auto scale = 1.0 / slopeAtRest (coefficients);
    planes.reserve (numPlanes * planeStride);

    for (int plane = 0; plane < numPlanes; ++plane)
    {
        // Gives 0, 0.25, 0.5, 0.75 and 1, so plane 1 lies exactly at classBPosition.
        const auto biasPosition = plane / (numPlanes - 1.0);
        const auto matched = traceCurve ({ coefficients, biasPosition, 0.0 });
        const auto mismatched = traceCurve ({ coefficients, biasPosition, coefficients.circuit.mismatch });

        for (std::size_t point = 0; point < matched.size(); ++point)
        {
            planes.push_back (matched[point] * scale);
            planes.push_back ((mismatched[point] - matched[point]) * scale);
        }
    }
}

const TubeTable& TubeTable::shared()
{
    static const TubeTable table { TubeModelCoefficients {} };
    return table;
}
} // namespace t519::stage
