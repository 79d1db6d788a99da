/*
 * Checks the embedded font in three styles, first for coverage, then for being the typeface in
 * use. Both tests install it before asking for a font, and compare glyphs by the text of their
 * outlines, so no image is rendered.
 */
#include "platform/JuceCompat.h"
#include "ui/common/Fonts.h"

#include <BinaryData.h>
#include <gtest/gtest.h>

#include <set>

namespace
{
constexpr std::array<int, 3> styles { juce::Font::plain, juce::Font::bold, juce::Font::bold | juce::Font::italic };

juce::String outlineOf (juce::juce_wchar character, int style)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (compat::font (100.0f, style), juce::String::charToString (character), 0.0f, 0.0f);

    juce::Path path;
    glyphs.createPath (path);
    return path.toString();
}
} // namespace

TEST (EmbeddedFont, HasEveryGlyphThatTheInterfaceUses)
{
    installEmbeddedFont();
    auto characters = juce::String::fromUTF8 ("★☆‹›·—×→…•éßŒłž");

    // Adds the 94 printable ASCII characters after the space, which is left out because its
    // outline is the blank that the others must differ from.
    for (juce::juce_wchar character = '!'; character <= '~'; ++character)
        characters += character;

    for (const auto style : styles)
    {
        for (const auto character : characters)
        {
            SCOPED_TRACE (juce::String::toHexString ((int) character));
            EXPECT_TRUE (compat::hasGlyph (compat::font (100.0f, style), character));
            EXPECT_NE (outlineOf (character, style), outlineOf (' ', style));
        }
    }
}

TEST (EmbeddedFont, ReplacesTheSystemsAndShowsBoldAndItalic)
{
    installEmbeddedFont();
    const auto embedded =
        juce::Typeface::createSystemTypefaceFor (BinaryData::Regular_ttf, BinaryData::Regular_ttfSize);
    EXPECT_EQ (compat::font (12.0f).getTypefacePtr()->getName(), embedded->getName());

    std::set<juce::String> outlines;

    for (const auto style : styles)
        outlines.insert (outlineOf ('g', style));

    // The set merges equal outlines, so three remain only if each style draws its own "g".
    EXPECT_EQ (outlines.size(), styles.size());
}
