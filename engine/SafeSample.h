#pragma once

#include <algorithm>
#include <cmath>

namespace t519::core
{
/** +120 dBFS: far above any real level, and far below where the chain's squares and gains could overflow. */
constexpr double sampleCeiling = 1.0e6;

/** Makes a sample from outside fit for the chain, in whose slow states one NaN or infinity would stay for good. */
inline double safeSample (double sample) noexcept
{
    return std::isfinite (sample) ? std::clamp (sample, -sampleCeiling, sampleCeiling) : 0.0;
}
} // namespace t519::core
