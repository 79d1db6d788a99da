/*
 * Draws the menu button from its pictures or, while the strip is empty, as a rounded box with
 * three bars whose measures follow the box height.
 */
#include "ui/editor/HamburgerButton.h"

namespace
{
const juce::Colour restingFill { 0xff23201c };
const juce::Colour highlightedFill { 0xff373430 };
const juce::Colour downFill { 0xff1e1b18 };
const juce::Colour rim { 0xff6d6758 };
const juce::Colour bars { 0xd9d8d2c0 };
} // namespace

HamburgerButton::HamburgerButton() : Button ("MENU")
{
    setTitle ("Menu");
    setWantsKeyboardFocus (false);
}

void HamburgerButton::setImages (Filmstrip newImages)
{
    images = std::move (newImages);
    repaint();
}

void HamburgerButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    if (! images.isEmpty())
    {
        // Hovering and pressing share the second frame; only the drawn box tells them apart.
        images.drawFitted (g, highlighted || down ? 1 : 0, getLocalBounds().toFloat());
        return;
    }

    const auto box = getLocalBounds().toFloat().reduced (1.0f);

    if (box.isEmpty())
        return;

    const auto height = box.getHeight();
    const auto corner = 0.3f * height;
    g.setColour (down ? downFill : (highlighted ? highlightedFill : restingFill));
    g.fillRoundedRectangle (box, corner);
    g.setColour (rim);
    // Pulled in by half a pixel, so that a rim one pixel thick stays within the filled box.
    g.drawRoundedRectangle (box.reduced (0.5f), corner, std::max (1.0f, 0.06f * height));

    // A box 30 high gives bars 2.7 thick, and the lower limit keeps them from thinning below 1.
    const juce::Rectangle bar (box.getWidth() / 2.0f, std::max (1.0f, 0.09f * height));
    g.setColour (bars);

    for (auto centreY : { 0.32f, 0.5f, 0.68f })
        g.fillRoundedRectangle (bar.withCentre (box.getRelativePoint (0.5f, centreY)), 0.4f * bar.getHeight());
}
