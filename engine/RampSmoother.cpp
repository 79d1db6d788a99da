/*
 * Turns each new target into a ramp length and a step per sample, which next() in the header then
 * walks, so reset() has to come first for the lengths to fit the sample rate.
 */
#include "engine/RampSmoother.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace t519::core
{
namespace
{
constexpr double shortestRampMs = 5.0;
constexpr double fullRangeRampMs = 80.0;
constexpr double windowMs = 100.0;
} // namespace

void RampSmoother::reset (double newSampleRate, double defaultRampMs) noexcept
{
    sampleRate = newSampleRate;
    defaultRamp = samplesIn (defaultRampMs);
    window = samplesIn (windowMs);
    snap();
}

void RampSmoother::setTarget (double newTarget) noexcept
{
    // Compares bits, so even a NaN sent again counts as no change and leaves a running ramp alone.
    if (std::bit_cast<std::uint64_t> (newTarget) == std::bit_cast<std::uint64_t> (target))
        return;

    remaining = defaultRamp;

    if (range > 0.0)
    {
        // Half the range gives 40 ms; a hundredth gives 0.8 ms, which is raised to 5.
        const auto share = std::min (1.0, std::abs (newTarget - target) / range);
        remaining = samplesIn (std::max (shortestRampMs, fullRangeRampMs * share));
    }

    if (samplesSinceChange <= window)
        remaining = std::max (remaining, samplesSinceChange);

    target = newTarget;
    step = (target - value) / remaining;
    samplesSinceChange = 0;
}

void RampSmoother::snap() noexcept
{
    value = target;
    remaining = 0;
}

int RampSmoother::samplesIn (double ms) const noexcept
{
    // At least 1, because setTarget() divides by the length.
    return std::max (1, static_cast<int> (std::lround (ms * 0.001 * sampleRate)));
}
} // namespace t519::core
