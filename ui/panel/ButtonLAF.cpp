/*
 * Draws a toggle button from a two-frame picture, or as a rounded body with a dot and a label when
 * the picture did not load. The vector form takes its colours through the button, so the defaults
 * set in the constructor give way to any that the button sets itself.
 */
#include "ui/panel/ButtonLAF.h"

#include "platform/JuceCompat.h"
#include "ui/common/Pictures.h"
#include "ui/panel/DimmedWhileDisabled.h"

namespace LAFs
{
ButtonLAF::ButtonLAF() : frames (loadFilmstrip (Picture::powerButton))
{
    setColour (juce::TextButton::buttonColourId, juce::Colour (0xff23201c));
    setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffc79a3b));
    setColour (juce::ComboBox::outlineColourId, juce::Colour (0xff6d6758));
    setColour (juce::TextButton::textColourOnId, juce::Colour (0xff17150f));
    setColour (juce::TextButton::textColourOffId, juce::Colour (0xffd8d2c0));
    setColour (juce::ToggleButton::tickDisabledColourId, juce::Colour (0xff35322c));
}

void ButtonLAF::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool highlighted, bool down)
{
    const auto bounds = button.getLocalBounds().toFloat();
    const auto on = button.getToggleState();

    if (! frames.isEmpty())
    {
        // Frame 0 stands for on and frame 1 for off. Hover, press and the disabled state change
        // nothing on this path.
        frames.drawFitted (g, on ? 0 : 1, bounds);
        return;
    }

    if (bounds.isEmpty())
        return;

    // This has to be a named local: its destructor closes the transparency layer, so it must
    // outlive all the drawing below.
    const DimmedWhileDisabled dimmed (g, button);
    const auto h = bounds.getHeight();
    const auto corner = 0.3f * h;
    const auto body = button.findColour (on ? juce::TextButton::buttonOnColourId : juce::TextButton::buttonColourId);
    const auto textOn = button.findColour (juce::TextButton::textColourOnId);

    g.setColour (down ? body.darker (0.15f) : highlighted ? body.brighter (0.1f) : body);
    g.fillRoundedRectangle (bounds, corner);

    g.setColour (button.findColour (juce::ComboBox::outlineColourId));
    g.drawRoundedRectangle (bounds.reduced (0.5f), corner, std::max (0.06f * h, 1.0f));

    g.setColour (on ? textOn : button.findColour (juce::ToggleButton::tickDisabledColourId));
    g.fillEllipse (0.3f * h, 0.3f * h, 0.4f * h, 0.4f * h);

    // With a height of 48 and a width of 192, the text starts at 53.76 and is 132.48 wide. The
    // lower limit of 0 keeps the width from turning negative on a button narrower than 1.24 times
    // its height.
    const juce::Rectangle<float> textArea (1.12f * h, 0.0f, std::max (0.0f, bounds.getWidth() - 1.24f * h), h);
    g.setColour (on ? textOn : button.findColour (juce::TextButton::textColourOffId).withAlpha (0.85f));
    g.setFont (compat::font (0.55f * h));
    g.drawFittedText (button.getButtonText(), textArea.toNearestInt(), juce::Justification::centredLeft, 1, 0.6f);
}
} // namespace LAFs
