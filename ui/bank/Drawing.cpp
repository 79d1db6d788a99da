#include "ui/bank/Drawing.h"

#include "platform/JuceCompat.h"

namespace bank
{
void paintBox (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour fill, juce::Colour outline,
               float cornerRadius, float thickness)
{
    g.setColour (fill);
    g.fillRoundedRectangle (area, cornerRadius);
    g.setColour (outline);
    g.drawRoundedRectangle (area, cornerRadius, thickness);
}

void scaleTextField (juce::TextEditor& field, Scale scale, float fontHeight)
{
    constexpr float leftMargin = 4, topMargin = 3;

    field.setJustification (field.isMultiLine() ? juce::Justification::topLeft : juce::Justification::centredLeft);
    field.setIndents (scale (leftMargin), field.isMultiLine() ? scale (topMargin) : 0);
    field.applyFontToAllText (compat::font (scale.exact (fontHeight)));
}
} // namespace bank
