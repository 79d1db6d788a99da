/*
 * Convolves over one buffer in which past inputs stand before the new run. The caller fills
 * input(), then process() filters and shifts the newest inputs into the past.
 */
#include "engine/FirFilter.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace t519::core
{
void FirFilter::setKernel (const std::vector<double>& coefficients)
{
    const auto counts = [] (double coefficient) { return std::abs (coefficient) > 0.0; };
    const auto first = std::find_if (coefficients.begin(), coefficients.end(), counts);
    const auto last = std::find_if (coefficients.rbegin(), coefficients.rend(), counts);

    kernel.assign (last, std::make_reverse_iterator (first));
    // Leading zeros leave the kernel but remain as delay: { 0, 3, 2, 0 } gives the kernel { 2, 3 }
    // and a memory of 2.
    memory = static_cast<int> (coefficients.rend() - last) - 1;
    history.assign (static_cast<std::size_t> (memory + maxRunLength), 0.0);
}

void FirFilter::clear() noexcept
{
    std::fill (history.begin(), history.end(), 0.0);
}

void FirFilter::process (int numSamples, RunBuffer& output) noexcept
{
    kernels.convolve (kernel.data(), static_cast<int> (kernel.size()), history.data(), output.data(), numSamples);
    std::shift_left (history.begin(), history.begin() + memory + numSamples, numSamples);
}
} // namespace t519::core
