/*
 * Designs symmetric low-pass filters by shaping an ideal sinc response with a Kaiser window. Both
 * designs pass a function for the ideal tap to applyKaiserWindow(), which evaluates it once per
 * distance from the centre and takes the window from besselI0().
 */
#include "engine/FilterDesign.h"

#include <cmath>
#include <numbers>
#include <numeric>

namespace t519::core
{
namespace
{
using std::numbers::pi;

constexpr int lowpassCentre = 99;
constexpr int halfBandCentre = 48;

/** idealTap takes the distance from the centre, so the result is symmetric to the last bit. */
template <typename IdealTap>
std::vector<double> applyKaiserWindow (int centre, double beta, IdealTap idealTap)
{
    const auto windowPeak = besselI0 (beta);
    std::vector<double> taps (static_cast<std::size_t> (2 * centre + 1));
    const auto middle = taps.begin() + centre;

    for (int distance = 0; distance <= centre; ++distance)
    {
        const auto r = static_cast<double> (distance) / centre;
        const auto window = besselI0 (beta * std::sqrt (1.0 - r * r)) / windowPeak;
        // The window is 1 at the centre and falls to 1 / windowPeak at both ends, where r is
        // exactly 1.
        middle[distance] = middle[-distance] = idealTap (distance) * window;
    }

    return taps;
}

double sincTap (double cutoff, int distance) noexcept
{
    // At the centre the quotient would be 0 / 0, so its limit is used.
    return distance == 0 ? 2.0 * cutoff : std::sin (2.0 * pi * cutoff * distance) / (pi * distance);
}
} // namespace

double besselI0 (double x) noexcept
{
    constexpr int maxTerms = 39;
    constexpr double negligible = 1.0e-18;

    double sum = 1.0, term = 1.0;

    // Each term of the series follows from the last by a factor of (x / 2k) squared. For x = 2 the
    // terms are 1, 1, 0.25 and so on.
    for (int k = 1; k <= maxTerms && term >= negligible * sum; ++k)
    {
        const auto factor = x / (2.0 * k);
        term *= factor * factor;
        sum += term;
    }

    return sum;
}

std::vector<double> designKaiserLowpass (double beta, double cutoff)
{
    auto taps = applyKaiserWindow (lowpassCentre, beta, [cutoff] (int distance) { return sincTap (cutoff, distance); });
    const auto sum = std::accumulate (taps.begin(), taps.end(), 0.0);

    for (auto& tap : taps)
        tap /= sum;

    return taps;
}

std::vector<double> designHalfBand (double beta)
{
    // The sine of a multiple of pi does not round to exactly 0, so these taps are set outright.
    const auto idealTap = [] (int distance)
    { return distance > 0 && distance % 2 == 0 ? 0.0 : sincTap (0.25, distance); };

    return applyKaiserWindow (halfBandCentre, beta, idealTap);
}
} // namespace t519::core
