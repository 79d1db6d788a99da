/*
 * Replaces JUCE's default look-and-feel with one that answers requests for the default sans-serif
 * name from font data compiled into the program. Requests for other names go on to JUCE. Each
 * typeface is created at its first request and kept in a member for later ones.
 */
#include "ui/common/Fonts.h"

#include <BinaryData.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
/** JUCE asks the default look for every typeface, and setDefaultSansSerifTypeface would give all styles the same. */
class EmbeddedFontLAF final : public juce::LookAndFeel_V4, private juce::DeletedAtShutdown
{
public:
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override
    {
        if (font.getTypefaceName() != juce::Font::getDefaultSansSerifFontName())
            return LookAndFeel_V4::getTypefaceForFont (font);

        // Italic is tested before bold, so a font that is italic alone also gets the bold italic
        // face.
        if (font.isItalic())
            return loadOnce (boldItalic, BinaryData::BoldItalic_ttf, BinaryData::BoldItalic_ttfSize);

        if (font.isBold())
            return loadOnce (bold, BinaryData::Bold_ttf, BinaryData::Bold_ttfSize);

        return loadOnce (regular, BinaryData::Regular_ttf, BinaryData::Regular_ttfSize);
    }

private:
    static juce::Typeface::Ptr loadOnce (juce::Typeface::Ptr& typeface, const char* data, int size)
    {
        if (typeface == nullptr)
            typeface = juce::Typeface::createSystemTypefaceFor (data, (size_t) size);

        return typeface;
    }

    juce::Typeface::Ptr regular, bold, boldItalic;
};
} // namespace

void installEmbeddedFont()
{
    if (dynamic_cast<EmbeddedFontLAF*> (&juce::LookAndFeel::getDefaultLookAndFeel()) != nullptr)
        return;

    juce::LookAndFeel::setDefaultLookAndFeel (new EmbeddedFontLAF);
    // Typefaces cached before the swap could otherwise still be served afterwards.
    juce::Typeface::clearTypefaceCache();
}
