#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace bank
{
/** Turns design units into pixels, for a component that is `designSize` units and `actualSize` pixels across. */
class Scale
{
public:
    Scale (int actualSize, int designSize) : factor ((float) actualSize / (float) designSize) {}

    int operator() (float units) const { return juce::roundToInt (exact (units)); }
    float exact (float units) const { return units * factor; }

private:
    float factor;
};

/** For measures that are given as shares of a list row's height. */
inline Scale rowScale (int rowHeight)
{
    return { rowHeight, 1 };
}

/** A filled and outlined rectangle with round corners. */
void paintBox (juce::Graphics&, juce::Rectangle<float> area, juce::Colour fill, juce::Colour outline,
               float cornerRadius, float thickness);

/** Lays the text out in lines no wider than `width`, broken between words and `lineHeight` apart, with the top of the
    first line at 0. */
juce::GlyphArrangement wrapText (const juce::String&, const juce::Font&, float width, float lineHeight,
                                 juce::Justification = juce::Justification::left);

/** How many lines wrapText makes of the text; 0 for none. */
int countLines (const juce::String&, const juce::Font&, float width, float lineHeight);

/** Draws the text as wrapText lays it out, from the top of the area. When it needs more room than the area has, it is
    fitted into the area instead, squeezed or cut, and the result is false. */
bool drawWrapped (juce::Graphics&, const juce::String&, const juce::Font&, juce::Rectangle<int> area, float lineHeight,
                  juce::Justification = juce::Justification::left);

/** Sets a field's text in a font of this many units, with margins to match. */
void scaleTextField (juce::TextEditor&, Scale, float fontHeight);
} // namespace bank
