#pragma once

#include "engine/kernels/Lanes.h"

namespace t519::kernels
{
template <typename Batch>
inline Batch atLeast (Batch x, double low) noexcept
{
    return xsimd::max (x, Batch (low));
}

template <typename Batch>
inline Batch clamp (Batch x, double low, double high) noexcept
{
    return xsimd::min (atLeast (x, low), Batch (high));
}

template <typename Batch>
inline Batch magnitude (Batch inPhase, Batch quadrature) noexcept
{
    return xsimd::sqrt (inPhase * inPhase + quadrature * quadrature);
}

struct Knee
{
    double floor, width;
};

/** Leaves x alone above floor + width and eases it onto floor below that, without a corner. */
template <typename Batch>
inline Batch softFloor (Batch x, Knee knee) noexcept
{
    const auto rise = atLeast (x - (knee.floor - knee.width), 0.0);
    return xsimd::select (x >= Batch (knee.floor + knee.width), x, rise * rise * (0.25 / knee.width) + knee.floor);
}

/** Within 1e-12, for one division: a continued fraction for an eighth of the argument, then doubled three times. */
template <typename Batch>
inline Batch tanh (Batch x) noexcept
{
    constexpr double saturated = 16.0;

    const auto eighth = clamp (x, -saturated, saturated) * 0.125;
    const auto square = eighth * eighth;
    auto numerator = ((square + 105.0) * square + 945.0) * eighth;
    auto denominator = (square * 15.0 + 420.0) * square + 945.0;

    for (int doubling = 0; doubling < 3; ++doubling)
    {
        const auto product = numerator * denominator;
        denominator = denominator * denominator + numerator * numerator;
        numerator = product + product;
    }

    return numerator / denominator;
}

/** Has a slope of 1 at 0 and never quite reaches the ceiling. */
template <typename Batch>
inline Batch saturate (Batch x, double ceiling) noexcept
{
    return kernels::tanh (x * (1.0 / ceiling)) * ceiling;
}
} // namespace t519::kernels
