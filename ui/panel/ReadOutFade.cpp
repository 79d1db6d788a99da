/*
 * Moves the read-out's opacity towards 1 while it is in use or freshly changed and towards 0
 * afterwards, measured from the last switch between the two.
 */
#include "ui/panel/ReadOutFade.h"

#include <algorithm>

namespace
{
constexpr std::uint32_t changeShowsMs = 50;
constexpr float fadeInMs = 125.0f;
constexpr float holdMs = 50.0f;
constexpr float fadeOutMs = 500.0f;
} // namespace

float ReadOutFade::update (bool inUse, std::uint32_t now) noexcept
{
    const auto justChanged = lastChangeMs.has_value() && now - *lastChangeMs < changeShowsMs;

    if (active != (inUse || justChanged))
    {
        active = ! active;
        fadeStartMs = now;
        // Starting from the opacity reached so far keeps a switch in mid-fade from jumping.
        fadeStartAlpha = alpha;
    }

    const auto elapsed = (float) (now - fadeStartMs);

    // From full opacity, 300 ms after the switch gives 1 - (300 - 50) / 500 = 0.5.
    alpha = active ? std::min (1.0f, fadeStartAlpha + elapsed / fadeInMs)
                   : std::max (0.0f, fadeStartAlpha - std::max (0.0f, elapsed - holdMs) / fadeOutMs);
    return alpha;
}
