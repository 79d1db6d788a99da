#include "ui/panel/KSlider.h"

bool KSlider::hitTest (int x, int y)
{
    return ! hitCircle.has_value() || hitCircle->contains (*this, x, y);
}

void KSlider::mouseDown (const juce::MouseEvent& event)
{
    pressTakenByHook = offerPress (event);

    if (! pressTakenByHook)
        Slider::mouseDown (event);
}

void KSlider::mouseDrag (const juce::MouseEvent& event)
{
    // The base class would carry on from the last press that it saw.
    if (! pressTakenByHook)
        Slider::mouseDrag (event);
}

void KSlider::mouseUp (const juce::MouseEvent& event)
{
    // Whichever button began a drag, its release must end the host's gesture.
    if (! pressTakenByHook)
        Slider::mouseUp (event);
}
