#pragma once

#include "engine/kernels/Lanes.h"
#include "engine/Run.h"

namespace t519::kernels
{
/** Enough independent sums to keep the multipliers busy, and few enough to stay in registers. */
constexpr int numSums = 8;

/** Adds the share of groupSize taps that lie one batch apart. What one of them multiplies for one sum, the next
    multiplies for the sum before, so each input is loaded once for all of them.
*/
template <int groupSize, typename Batch>
inline void addTaps (Batch (&sums)[numSums], const double* taps, const double* input) noexcept
{
    constexpr auto width = widthOf<Batch>;
    Batch factors[std::size_t { groupSize }];

    for (int tap = 0; tap < groupSize; ++tap)
        factors[tap] = Batch (taps[tap * width]);

    for (int place = 0; place < numSums + groupSize - 1; ++place)
    {
        const auto samples = Batch::load_unaligned (input + place * width);

        for (int tap = 0; tap < groupSize; ++tap)
            if (const auto sum = place - tap; sum >= 0 && sum < numSums)
                sums[sum] = xsimd::fma (factors[tap], samples, sums[sum]);
    }
}

template <typename Batch>
void convolve (const double* taps, int numTaps, const double* input, double* output, int numSamples) noexcept
{
    constexpr auto width = widthOf<Batch>;
    constexpr int groupSize = 4;
    static_assert (core::maxRunLength % (numSums * width) == 0);

    for (int start = 0; start < numSamples; start += numSums * width)
    {
        Batch sums[numSums];

        for (auto& sum : sums)
            sum = Batch (0.0);

        int tap = 0;

        for (; tap + groupSize * width <= numTaps; tap += groupSize * width)
            for (int first = tap; first < tap + width; ++first)
                addTaps<groupSize> (sums, taps + first, input + start + first);

        for (; tap < numTaps; ++tap)
            addTaps<1> (sums, taps + tap, input + start + tap);

        for (int sum = 0; sum < numSums; ++sum)
            sums[sum].store_unaligned (output + start + sum * width);
    }
}
} // namespace t519::kernels
