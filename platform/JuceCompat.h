#pragma once

#include <juce_graphics/juce_graphics.h>

#if JUCE_MODULE_AVAILABLE_juce_audio_formats
#include <juce_audio_formats/juce_audio_formats.h>
#endif

#include <functional>

/** What differs between JUCE 7 and JUCE 8. No other file asks for JUCE's version. */
namespace compat
{

inline juce::Font namedFont (const juce::String& typefaceName, float height, int styleFlags)
{
#if JUCE_MAJOR_VERSION >= 8
    return juce::FontOptions (typefaceName, height, styleFlags).withMetricsKind (juce::TypefaceMetricsKind::legacy);
#else
    return { typefaceName, height, styleFlags };
#endif
}

/** The default sans-serif typeface. */
inline juce::Font font (float height, int styleFlags = juce::Font::plain)
{
    return namedFont (juce::Font::getDefaultSansSerifFontName(), height, styleFlags);
}

inline juce::Font monospacedFont (float height)
{
    return namedFont (juce::Font::getDefaultMonospacedFontName(), height, juce::Font::plain);
}

inline float textWidth (const juce::Font& textFont, const juce::String& text)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (textFont, text, 0.0f, 0.0f);
    return glyphs.getBoundingBox (0, -1, true).getWidth();
}

/** Whether the font's own typeface has a glyph for the character, without borrowing one from another typeface. */
inline bool hasGlyph (const juce::Font& textFont, juce::juce_wchar character)
{
#if JUCE_MAJOR_VERSION >= 8
    // JUCE 8 asserts when it lays out a character that no typeface has, so ask the typeface.
    return textFont.getTypefacePtr()->getNominalGlyphForCodepoint (character).has_value();
#else
    // JUCE 7 draws a missing character as it draws an unassigned code point.
    const auto outline = [&textFont] (juce::juce_wchar c)
    {
        juce::GlyphArrangement glyphs;
        glyphs.addLineOfText (textFont, juce::String::charToString (c), 0.0f, 0.0f);
        juce::Path path;
        glyphs.createPath (path);
        return path.toString();
    };

    constexpr juce::juce_wchar unassigned = 0x0378;
    return outline (character) != outline (unassigned);
#endif
}

/** `a == b` for floating point where that is really meant. */
template <typename Float>
constexpr bool exactlyEqual (Float a, Float b) noexcept
{
    return std::equal_to<Float>() (a, b);
}

#if JUCE_MODULE_AVAILABLE_juce_audio_formats
/** A writer of 32-bit floating-point WAV that owns the stream, or null. */
inline std::unique_ptr<juce::AudioFormatWriter> createWavWriter (std::unique_ptr<juce::OutputStream> stream,
                                                                 double sampleRate, int numChannels)
{
    constexpr int bitsPerSample = 32;
    juce::WavAudioFormat format;

    // The options came in the course of JUCE 8.
#if __has_include(<juce_audio_formats/format/juce_AudioFormatWriterOptions.h>)
    return format.createWriterFor (stream, juce::AudioFormatWriterOptions()
                                               .withSampleRate (sampleRate)
                                               .withNumChannels (numChannels)
                                               .withBitsPerSample (bitsPerSample));
#else
    std::unique_ptr<juce::AudioFormatWriter> writer (
        format.createWriterFor (stream.get(), sampleRate, (unsigned int) numChannels, bitsPerSample, {}, 0));

    if (writer != nullptr)
        stream.release();

    return writer;
#endif
}
#endif

} // namespace compat
