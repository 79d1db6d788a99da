#pragma once

#include <vector>

namespace t519::core
{
/** The modified Bessel function of the first kind and order 0. */
double besselI0 (double x) noexcept;

/** 199 taps with unit gain at 0 Hz. The cutoff is in cycles per sample. */
std::vector<double> designKaiserLowpass (double beta, double cutoff);

/** 97 taps. Those at an even distance from the centre are exactly 0. */
std::vector<double> designHalfBand (double beta);
} // namespace t519::core
