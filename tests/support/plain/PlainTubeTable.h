#pragma once

#include <vector>

namespace t519::plain
{
/** The tube table with every point found afresh by bisection, which takes a good part of a second. */
class TubeTable
{
public:
    TubeTable();

    static const TubeTable& shared();

    double lookup (double input, double biasPosition, double mismatchWeight) const;

private:
    std::vector<double> planes;
};
} // namespace t519::plain
