/*
 * Passes a press to the hooks first and to the base class only if they leave it, then treats the
 * drag and release like that press.
 */
#include "ui/panel/KToggleButton.h"

KToggleButton::KToggleButton (const juce::String& parameterId)
{
    setName (parameterId);
    setWantsKeyboardFocus (false);
}

bool KToggleButton::hitTest (int x, int y)
{
    return ! hitCircle.has_value() || hitCircle->contains (*this, x, y);
}

void KToggleButton::mouseDown (const juce::MouseEvent& event)
{
    // The hook must come first in this test, or a right press would never be offered to it.
    pressIgnored = offerPress (event) || event.mods.isRightButtonDown();

    if (! pressIgnored)
        ToggleButton::mouseDown (event);
}

void KToggleButton::mouseDrag (const juce::MouseEvent& event)
{
    if (! pressIgnored)
        ToggleButton::mouseDrag (event);
}

void KToggleButton::mouseUp (const juce::MouseEvent& event)
{
    if (! pressIgnored)
        ToggleButton::mouseUp (event);
}
