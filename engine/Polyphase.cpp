/*
 * Doubles or halves a sample rate with filters that run at the lower of the two rates. A kernel is
 * split into its even and odd taps, one FirFilter for each. The interpolator feeds both the same
 * inputs and interleaves their outputs, while the decimator deals its inputs out in turn and adds
 * the outputs.
 */
#include "engine/Polyphase.h"

#include <algorithm>
#include <functional>

namespace t519::core
{
namespace
{
std::vector<double> everySecondTap (const std::vector<double>& taps, std::size_t first, double gain)
{
    std::vector<double> result;

    for (auto i = first; i < taps.size(); i += 2)
        result.push_back (gain * taps[i]);

    return result;
}
} // namespace

void PolyphaseInterpolator::setKernel (const std::vector<double>& taps)
{
    // Restores the level lost to the zeros that would stand between the inputs.
    constexpr double gain = 2.0;

    // Of a half-band kernel this half keeps only the centre tap, as its other taps are 0 and
    // FirFilter trims them.
    phase0.setKernel (everySecondTap (taps, 0, gain));
    phase1.setKernel (everySecondTap (taps, 1, gain));
}

void PolyphaseInterpolator::clear() noexcept
{
    phase0.clear();
    phase1.clear();
}

void PolyphaseInterpolator::process (const double* input, double* output, int numInputs) noexcept
{
    // Both copies are made before any output is written, which lets a caller pass one buffer for
    // both.
    std::copy_n (input, numInputs, phase0.input());
    std::copy_n (input, numInputs, phase1.input());

    RunBuffer even, odd;
    phase0.process (numInputs, even);
    phase1.process (numInputs, odd);

    for (std::size_t i = 0; i < static_cast<std::size_t> (numInputs); ++i)
    {
        output[2 * i] = even[i];
        output[2 * i + 1] = odd[i];
    }
}

void PolyphaseDecimator::setKernel (const std::vector<double>& taps)
{
    // An output falls on the first input of a pair, so the second counts only from the next pair on.
    auto delayedOddTaps = everySecondTap (taps, 1, 1.0);
    // Output n needs taps[1] times input 2n - 1, which is the odd input of pair n - 1. The zero in
    // front supplies that delay of one pair.
    delayedOddTaps.insert (delayedOddTaps.begin(), 0.0);

    phase0.setKernel (everySecondTap (taps, 0, 1.0));
    phase1.setKernel (delayedOddTaps);
}

void PolyphaseDecimator::clear() noexcept
{
    phase0.clear();
    phase1.clear();
}

void PolyphaseDecimator::process (const double* input, double* output, int numOutputs) noexcept
{
    auto* const evenInputs = phase0.input();
    auto* const oddInputs = phase1.input();

    for (int i = 0; i < numOutputs; ++i)
    {
        evenInputs[i] = input[2 * i];
        oddInputs[i] = input[2 * i + 1];
    }

    RunBuffer even, odd;
    phase0.process (numOutputs, even);
    phase1.process (numOutputs, odd);
    std::transform (even.begin(), even.begin() + numOutputs, odd.begin(), output, std::plus {});
}
} // namespace t519::core
