#include "ui/common/ClickGesture.h"

#include "platform/Pointer.h"

namespace
{
juce::Time pressElsewhere;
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

void ClickGesture::notePressElsewhere (juce::Time when)
{
    pressElsewhere = when;
}

juce::Time ClickGesture::latestPress()
{
    return std::max (juce::Desktop::getInstance().getMainMouseSource().getLastMouseDownTime(), pressElsewhere);
}

void ClickGesture::follow (juce::Time press)
{
    lastPress = press;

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
        return true;
    }

    stop();
    return false;
}

bool ClickGesture::wouldContinue (juce::Time moment) const
{
    return following && moment < end();
}
