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
    lastPress = press;
    elsewhereAt = {};

    if (! std::exchange (following, true))
        juce::Desktop::getInstance().addGlobalMouseListener (this);
}

void ClickGesture::stop()
{
    if (std::exchange (following, false))
        juce::Desktop::getInstance().removeGlobalMouseListener (this);
}

bool ClickGesture::continues (juce::Time press)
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
        return true;
    }

    stop();
    return false;
}

bool ClickGesture::wouldContinue (juce::Time moment) const
{
    if (elsewhereAt != juce::Time())
        return following && juce::Time::getCurrentTime() < elsewhereAt + doubleClickTime();

    return following && moment < end();
}
