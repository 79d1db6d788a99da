/*
 * Paints a component into an off-screen image through a software renderer that looks at the
 * current font before each glyph is drawn. The renderer collects the heights, and the picture
 * itself is thrown away.
 */
#include "tests/support/DrawnText.h"

namespace test
{
namespace
{
/** Paints as ever, and notes the font of every glyph. */
class FontRecorder final : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    using LowLevelGraphicsSoftwareRenderer::LowLevelGraphicsSoftwareRenderer;

#if JUCE_MAJOR_VERSION >= 8
    void drawGlyphs (juce::Span<const juce::uint16> glyphs, juce::Span<const juce::Point<float>> positions,
                     const juce::AffineTransform& transform) override
    {
        noteFont();
        LowLevelGraphicsSoftwareRenderer::drawGlyphs (glyphs, positions, transform);
    }
#else
    void drawGlyph (int glyph, const juce::AffineTransform& transform) override
    {
        noteFont();
        LowLevelGraphicsSoftwareRenderer::drawGlyph (glyph, transform);
    }
#endif

    std::vector<float> heights;

private:
    void noteFont()
    {
        // Heights are compared exactly, and the search keeps the order of first use: glyphs at 14,
        // 12 and 14 leave { 14, 12 }.
        if (const auto height = getFont().getHeight(); std::ranges::find (heights, height) == heights.end())
            heights.push_back (height);
    }
};
} // namespace

std::vector<float> fontHeightsDrawnBy (juce::Component& component)
{
    // At least one pixel each way, so a component of 0 by 20 is painted on a 1 by 20 canvas.
    const juce::Image canvas (juce::Image::ARGB, std::max (1, component.getWidth()),
                              std::max (1, component.getHeight()), true);
    FontRecorder recorder (canvas);

    {
        juce::Graphics g (recorder);
        component.paintEntireComponent (g, false);
    }

    return recorder.heights;
}
} // namespace test
