#pragma once

#include "engine/TubeModel.h"

#include <vector>

namespace t519::stage
{
/** The static transfer curve of the push-pull pair, for five bias settings, matched and mismatched. */
class TubeTable
{
public:
    explicit TubeTable (const TubeModelCoefficients& coefficients);

    /** The table of the transmitter's own tubes, built on first use. */
    static const TubeTable& shared();

    double lookup (double input, double biasPosition, double mismatchWeight) const noexcept;

private:
    std::vector<double> planes;
};
} // namespace t519::stage
