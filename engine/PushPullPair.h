#pragma once

#include "engine/TubeModel.h"

namespace t519::stage
{
/** Solves the modulator's circuit: two triodes whose grids are driven in opposite directions, sharing one load.

    Each solution starts from the last, so a sweep in small steps takes only a few tries for each input.
*/
class PushPullPair
{
public:
    /** The position is the Bias control's, from 0 to 1. */
    PushPullPair (const TubeModelCoefficients& coefficients, double biasPosition, double mismatch) noexcept;

    /** The swing of the plates, in units of outputScale, for an input in units of inputSwing. */
    double evaluate (double input) noexcept;

private:
    /** Follows the zero of a function that changes a little from call to call and rises with a slope of 1 or more. */
    class RootFollower
    {
    public:
        template <typename Function>
        double solve (Function function) noexcept;

    private:
        double root = 0.0, lastMove = 0.0, slope = 1.0;
    };

    double limitGrid (double drive, RootFollower& follower) const noexcept;
    double plateCurrent (double plateVolts, double gridVolts) const noexcept;

    TriodeCoefficients tube;
    CircuitCoefficients circuit;
    double bias, gain1, gain2;
    RootFollower grid1, grid2, balance;
};
} // namespace t519::stage
