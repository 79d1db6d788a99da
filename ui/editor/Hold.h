#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** How long a message stays, in milliseconds. */
namespace HoldMs
{
inline constexpr int brief = 1500;
inline constexpr int important = 4000;
inline constexpr int startup = 8000;
} // namespace HoldMs

/** A stretch of time on the millisecond counter, which may wrap around meanwhile. */
class Hold
{
public:
    void start (int lengthMs) { until = juce::Time::getMillisecondCounter() + (juce::uint32) lengthMs; }
    void cancel() noexcept { until.reset(); }

    /** True from start() until expire() has found the time to be up. */
    bool isRunning() const noexcept { return until.has_value(); }

    /** Ends the hold if its time is up, and returns whether this call did so. */
    bool expire (juce::uint32 now) noexcept
    {
        if (! until || (juce::int32) (now - *until) < 0)
            return false;

        cancel();
        return true;
    }

private:
    std::optional<juce::uint32> until;
};
