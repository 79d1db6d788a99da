#pragma once

#include "engine/TubeModel.h"

#include <vector>

namespace t519::stage
{
/** The static transfer curve of the push-pull pair, for five bias settings, with matched and with mismatched tubes.

    Every curve is 0 at input 0, and the matched one with Bias at 0 % has a slope of 1 there.
*/
class TubeTable
{
public:
    static constexpr int numPlanes = 5; // Bias from 0 to 100 %
    static constexpr int inputLimit = 4;
    static constexpr int pointsPerUnit = 512;
    static constexpr int centrePoint = inputLimit * pointsPerUnit;
    static constexpr int numPoints = 2 * centrePoint + 1;

    // A plane is a row of points, and a point is its matched value followed by what mismatched tubes add to it.
    static constexpr int pointStride = 2;
    static constexpr int planeStride = numPoints * pointStride;

    explicit TubeTable (const TubeModelCoefficients& coefficients);

    /** The table of the transmitter's own tubes: built by the first caller, and never changed. */
    static const TubeTable& shared();

    const double* data() const noexcept { return planes.data(); }

private:
    std::vector<double> planes;
};
} // namespace t519::stage
