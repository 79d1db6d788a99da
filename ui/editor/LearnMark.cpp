/*
 * Marks a control while controllers are being assigned: a filled frame when armed, otherwise an
 * outline whose colour tells whether a controller is mapped, with a badge giving its number.
 */
#include "ui/editor/LearnMark.h"

#include "platform/JuceCompat.h"

namespace
{
const juce::Colour armedOutline { 0xffffa500 };
const juce::Colour armedFill { 0x59ffa500 };
const juce::Colour unmappedOutline { 0x73ffffff };
const juce::Colour mappedCream { 0xffebe6d7 };

constexpr int clearance = 2;
constexpr float cornerRadius = 3.0f;
constexpr float armedThickness = 2.0f;
constexpr float restingThickness = 1.5f;

/** It straddles the top edge of the outline, at the right. */
void paintBadge (juce::Graphics& g, juce::Rectangle<float> outline, const juce::String& text)
{
    // For an outline 50 high the badge is 12 high, and \"CC74\" makes it 0.62 * 12 * 4 + 4, about
    // 34 wide. Half its height lies above the outline, so the drawing area needs room there.
    const auto height = std::max (11.0f, 0.24f * outline.getHeight());
    const auto width = 0.62f * height * (float) text.length() + 4.0f;
    const juce::Rectangle badge (outline.getRight() - width, outline.getY() - height / 2.0f, width, height);

    g.setColour (mappedCream);
    g.fillRoundedRectangle (badge, 0.3f * height);
    g.setColour (juce::Colours::black);
    g.setFont (compat::font (0.68f * height, juce::Font::bold));
    g.drawText (text, badge, juce::Justification::centred);
}
} // namespace

void LearnMark::paint (juce::Graphics& g, juce::Rectangle<int> controlBounds) const
{
    const auto outline = controlBounds.expanded (clearance).toFloat();

    // Armed takes precedence: an existing mapping shows no badge meanwhile.
    if (armed)
    {
        g.setColour (armedFill);
        g.fillRoundedRectangle (outline, cornerRadius);
        g.setColour (armedOutline);
        g.drawRoundedRectangle (outline, cornerRadius, armedThickness);
        return;
    }

    g.setColour (controller < 0 ? unmappedOutline : mappedCream);
    g.drawRoundedRectangle (outline, cornerRadius, restingThickness);

    // Controller 0 counts as mapped; only negative numbers stand for none.
    if (controller >= 0)
        paintBadge (g, outline, "CC" + juce::String (controller));
}
