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

/** A sentence of the plug-in's own, such as a file that was set aside, which stays until the user has acted in the
    editor (a click or a key), and for `minimumMs` at least, so that it is seen however the editor was opened.
*/
class StandingNotice
{
public:
    static constexpr int minimumMs = 10000;

    void show (const juce::String& sentence, juce::uint32 now)
    {
        text = sentence;
        shownAt = now;
        acted = false;
    }

    void noteAct() noexcept { acted = true; }

    /** Ends the notice once the user has acted and its time is up, and returns whether this call did so. */
    bool expire (juce::uint32 now)
    {
        if (text.isEmpty() || ! acted || (juce::int32) (now - shownAt) < minimumMs)
            return false;

        text.clear();
        return true;
    }

    /** "" when none stands. */
    const juce::String& getText() const noexcept { return text; }

private:
    juce::String text;
    juce::uint32 shownAt = 0;
    bool acted = false;
};
