/*
 * Paints a toggle button whose face colour follows its state, with a black socket on top that is
 * one path scaled to the button's height.
 */
#include "ui/editor/MidiLearnButton.h"

namespace
{
const juce::Colour frameFill { 0xff3b3b3b };
const juce::Colour onFill { 0xffebe6d7 };
const juce::Colour offFill { 0xff7e8c8e };

juce::Rectangle<float> squareAround (juce::Point<float> centre, float radius)
{
    return juce::Rectangle (2.0f * radius, 2.0f * radius).withCentre (centre);
}

juce::Path makeSocket (juce::Point<float> centre, float radius)
{
    juce::Path socket;
    // With even-odd filling, the pins and the part of the notch inside the disc become holes,
    // through which the face colour shows.
    socket.setUsingNonZeroWinding (false);
    socket.addEllipse (squareAround (centre, radius));

    const juce::Rectangle notch (0.42f * radius, 0.46f * radius);
    socket.addRectangle (notch + centre.translated (-notch.getWidth() / 2.0f, -radius - 0.12f * notch.getHeight()));

    // Clockwise from twelve o'clock.
    for (auto degrees : { 90.0f, 135.0f, 180.0f, 225.0f, 270.0f })
    {
        // A pin reaches out to 0.695 of the radius, inside the rim. Neighbours are about 0.42
        // apart and 0.29 wide; if they overlapped, the overlap would be filled again.
        const auto pin = centre.getPointOnCircumference (0.55f * radius, juce::degreesToRadians (degrees));
        socket.addEllipse (squareAround (pin, 0.145f * radius));
    }

    return socket;
}
} // namespace

MidiLearnButton::MidiLearnButton() : Button ("MIDI LEARN")
{
    setClickingTogglesState (true);
    setWantsKeyboardFocus (false);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void MidiLearnButton::paintButton (juce::Graphics& g, bool, bool)
{
    const auto bounds = getLocalBounds().toFloat();
    const auto height = bounds.getHeight();

    g.setColour (frameFill);
    g.fillRoundedRectangle (bounds, 0.13f * height);
    g.setColour (getToggleState() ? onFill : offFill);
    // The inset leaves a border in the frame colour, about 2 pixels at a height of 40.
    g.fillRoundedRectangle (bounds.reduced (0.053f * height), 0.09f * height);
    g.setColour (juce::Colours::black);
    g.fillPath (makeSocket (bounds.getCentre(), 0.3f * height));
}
