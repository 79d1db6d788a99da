#include "ui/common/ClickGesture.h"

#include "platform/Pointer.h"

namespace
{
/** The press of the plug-in's windows that JUCE saw last. */
juce::Time lastSeenPress()
{
    return juce::Desktop::getInstance().getMainMouseSource().getLastMouseDownTime();
}

/** A press that the plug-in's windows did not see. Its moment is on the system's clock, as no event carried it: the
    clock of the pointer's events may run apart from it by however late the first event was handled. */
struct
{
    juce::Time noted;
    juce::Time lastSeenBefore;
} pressElsewhere;
} // namespace

ClickGesture::~ClickGesture()
{
    onHoldEnded = nullptr;
    stop();
}

juce::RelativeTime ClickGesture::doubleClickTime()
{
    return juce::RelativeTime::milliseconds (juce::MouseEvent::getDoubleClickTimeout());
}

void ClickGesture::adoptSystemDoubleClickTime()
{
    juce::MouseEvent::setDoubleClickTimeout (platform::doubleClickTimeMs());
}

void ClickGesture::notePressElsewhere()
{
    pressElsewhere = { juce::Time::getCurrentTime(), lastSeenPress() };
}

void ClickGesture::followLatestPress()
{
    const auto seen = lastSeenPress();
    follow (seen);

    if (pressElsewhere.noted != juce::Time() && pressElsewhere.lastSeenBefore == seen)
        elsewhereAt = pressElsewhere.noted;
}

void ClickGesture::follow (juce::Time press)
{
    stopTimer();
    lastPress = press;
    elsewhereAt = {};

    if (! std::exchange (following, true))
        juce::Desktop::getInstance().addGlobalMouseListener (this);
}

void ClickGesture::hold (juce::Time press, juce::Time now)
{
    follow (press);

    if (now < end())
        startHoldTimer (now);
    else
        stop();
}

void ClickGesture::startHoldTimer (juce::Time now)
{
    startTimer (std::max (1, (int) (end() - now).inMilliseconds()));
}

void ClickGesture::endHoldIfOver (juce::Time moment)
{
    if (isHeld() && ! wouldContinue (moment))
        endHold();
}

void ClickGesture::endHold()
{
    const auto wasHeld = isHeld();
    stop();

    if (wasHeld)
        juce::NullCheckedInvocation::invoke (onHoldEnded);
}

void ClickGesture::stop()
{
    stopTimer();

    if (std::exchange (following, false))
        juce::Desktop::getInstance().removeGlobalMouseListener (this);
}

bool ClickGesture::extendWith (juce::Time press)
{
    if (! following)
        return false;

    // The press followed, or one that has already continued it: a component hears of a press before this does.
    if (press <= lastPress)
        return true;

    if (wouldContinue (press))
    {
        lastPress = press;
        elsewhereAt = {};

        // Each press of a held gesture carries it on.
        if (isHeld())
            startHoldTimer (press);

        return true;
    }

    endHold();
    return false;
}

bool ClickGesture::wouldContinue (juce::Time moment) const
{
    if (elsewhereAt != juce::Time())
        return following && juce::Time::getCurrentTime() < elsewhereAt + doubleClickTime();

    return following && moment < end();
}
