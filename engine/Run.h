#pragma once

#include <array>

namespace t519::core
{
/** The chain works through a block in runs of at most this many oversampled samples, one pass after another, so that
    what one pass leaves for the next is still in the processor's nearest cache.
*/
constexpr int maxRunLength = 256;

/** One value for each sample of a run. */
using RunBuffer = std::array<double, maxRunLength>;
} // namespace t519::core
