/*
 * Wraps text into glyph lines and draws it, with one layout routine, wrapText, behind both
 * measuring and drawing so that a line count matches what is painted. drawWrapped tests the
 * finished layout against the area and either moves those glyphs into place or falls back to
 * JUCE's fitted text.
 */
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

namespace
{
int countLinesOf (juce::GlyphArrangement& lines, float lineHeight)
{
    const auto numGlyphs = lines.getNumGlyphs();

    if (numGlyphs == 0)
        return 0;

    const auto firstToLast = lines.getGlyph (numGlyphs - 1).getBaselineY() - lines.getGlyph (0).getBaselineY();
    return 1 + juce::roundToInt (firstToLast / lineHeight);
}
} // namespace

juce::GlyphArrangement wrapText (const juce::String& text, const juce::Font& font, float width, float lineHeight,
                                 juce::Justification justification)
{
    juce::GlyphArrangement lines;
    lines.addJustifiedText (font, text, 0, font.getAscent(), width, justification, lineHeight - font.getHeight());
    return lines;
}

int countLines (const juce::String& text, const juce::Font& font, float width, float lineHeight)
{
    auto lines = wrapText (text, font, width, lineHeight);
    return countLinesOf (lines, lineHeight);
}

bool drawWrapped (juce::Graphics& g, const juce::String& text, const juce::Font& font, juce::Rectangle<int> area,
                  float lineHeight, juce::Justification justification)
{
    const auto width = (float) area.getWidth();
    auto lines = wrapText (text, font, width, lineHeight, justification);
    const auto height = (float) std::max (0, countLinesOf (lines, lineHeight) - 1) * lineHeight + font.getHeight();

    // Half a pixel is allowed for rounding. The right edge is tested too, because a single word
    // wider than the area cannot be wrapped.
    if (height > (float) area.getHeight() + 0.5f || lines.getBoundingBox (0, -1, false).getRight() > width + 0.5f)
    {
        g.setFont (font);
        g.drawFittedText (text, area, justification.getOnlyHorizontalFlags() | juce::Justification::top,
                          std::max (1, (int) ((float) area.getHeight() / lineHeight)));
        // Empty text loses nothing, even in an area lower than one line.
        return text.isEmpty();
    }

    lines.moveRangeOfGlyphs (0, -1, (float) area.getX(), (float) area.getY());
    lines.draw (g);
    return true;
}

void scaleTextField (juce::TextEditor& field, Scale scale, float fontHeight)
{
    constexpr float leftMargin = 4, topMargin = 3;

    field.setJustification (field.isMultiLine() ? juce::Justification::topLeft : juce::Justification::centredLeft);
    // A single line is centred vertically, so it gets no top indent.
    field.setIndents (scale (leftMargin), field.isMultiLine() ? scale (topMargin) : 0);
    field.applyFontToAllText (compat::font (scale.exact (fontHeight)));
}
} // namespace bank
