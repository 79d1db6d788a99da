/*
 * Times a left press with a one-shot timer and, if it is neither released nor dragged away first,
 * passes a copy marked as a right click to onHold. The time of the press identifies it afterwards,
 * so its release can be told from an ordinary click.
 */
#include "ui/bank/HoldToMenu.h"

namespace
{
constexpr int holdMs = 2000;
constexpr int dragDistance = 7;

bool isOnScrollBar (const juce::Component& component)
{
    return dynamic_cast<const juce::ScrollBar*> (&component) != nullptr
           || component.findParentComponentOfClass<juce::ScrollBar>() != nullptr;
}

juce::MouseEvent withRightButton (const juce::MouseEvent& e)
{
    const auto mods = e.mods.withFlags (juce::ModifierKeys::rightButtonModifier);

    return juce::MouseEvent (e.source, e.position, mods, e.pressure, e.orientation, e.rotation, e.tiltX, e.tiltY,
                             e.eventComponent, e.originalComponent, e.eventTime, e.mouseDownPosition, e.mouseDownTime,
                             e.getNumberOfClicks(), false);
}
} // namespace

bool HoldToMenu::endsLongPress (const juce::MouseEvent& e) const
{
    // The synthetic right click has the same press time as the real one, so the button is what
    // keeps it from being taken for the release.
    return firedPressTime == e.mouseDownTime && ! e.mods.isRightButtonDown();
}

bool HoldToMenu::hasTravelled (const juce::MouseEvent& e)
{
    return e.getDistanceFromDragStart() >= dragDistance;
}

void HoldToMenu::mouseDown (const juce::MouseEvent& e)
{
    disarm();
    resting = true;

    if (e.mods.isLeftButtonDown() && ! e.mods.isRightButtonDown() && ! isOnScrollBar (*e.eventComponent))
    {
        pressEvent.emplace (e);
        pressedComponent = e.eventComponent;
        startTimer (holdMs);
    }
}

void HoldToMenu::mouseDrag (const juce::MouseEvent& e)
{
    // Once the long press has fired, movement no longer disarms it, so isResting() stays true
    // until the release and no drag starts from under the menu.
    if (hasTravelled (e) && ! endsLongPress (e))
        disarm();
}

void HoldToMenu::mouseUp (const juce::MouseEvent&)
{
    disarm();
}

void HoldToMenu::disarm()
{
    stopTimer();
    pressEvent.reset();
    resting = false;
}

void HoldToMenu::timerCallback()
{
    // A JUCE timer repeats until it is stopped, and a press may fire only once.
    stopTimer();

    if (! pressEvent.has_value() || pressedComponent == nullptr)
        return;

    const auto rightClick = withRightButton (*pressEvent);
    // The stored press is cleared before the callback, which works on its own copy.
    pressEvent.reset();
    firedPressTime = rightClick.mouseDownTime;
    juce::NullCheckedInvocation::invoke (onHold, rightClick);
}
