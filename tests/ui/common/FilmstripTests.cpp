/*
 * Checks how a picture of frames stacked from top to bottom is split and drawn at different sizes,
 * by reading back pixels. makeImage paints a source picture from a function of x and y, and render
 * draws one frame onto a transparent 200 by 200 screen. The tests go from the split itself to
 * frame edges, shrinking, scaled displays and positions between pixels.
 */
#include "ui/common/Filmstrip.h"

#include <gtest/gtest.h>

namespace
{
using juce::Colour;
using juce::Image;
namespace Colours = juce::Colours;

Image makeImage (int width, int height, const std::function<Colour (int, int)>& colourAt)
{
    Image image (Image::ARGB, width, height, true, juce::SoftwareImageType());

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelAt (x, y, colourAt (x, y));

    return image;
}

Image render (const Filmstrip& strip, int index, juce::Rectangle<float> area, float displayScale = 1.0f)
{
    Image screen (Image::ARGB, 200, 200, true, juce::SoftwareImageType());
    juce::Graphics g (screen);
    // Applied before drawing, so the area is in logical units and covers displayScale times as
    // many pixels, as on a dense display.
    g.addTransform (juce::AffineTransform::scale (displayScale));
    strip.draw (g, index, area);
    return screen;
}
} // namespace

TEST (Filmstrip, IsEmptyUnlessThePictureSplitsEvenly)
{
    const Image picture (Image::ARGB, 4, 282, true);

    // 282 rows make 141 frames of 2 rows; with 140 frames 2 rows would be left over, so the strip
    // is empty.
    EXPECT_EQ (Filmstrip (picture, 141).size(), 141);
    EXPECT_TRUE (Filmstrip (picture, 140).isEmpty());
    EXPECT_TRUE (Filmstrip (picture, 0).isEmpty());
    EXPECT_TRUE (Filmstrip ({}, 141).isEmpty());
    EXPECT_TRUE (render ({}, 0, { 50.0f, 50.0f }).getPixelAt (5, 5).isTransparent());
}

TEST (Filmstrip, DrawsTheFrameAskedForToItsEdgesWithNothingOfItsNeighbours)
{
    const std::array colours { Colours::red, Colours::lime, Colours::blue };
    const Filmstrip strip (makeImage (20, 60, [&] (int, int y) { return colours[(size_t) y / 20]; }), 3);

    // The frames are 20 pixels wide and high, so these sizes shrink, copy and enlarge them.
    for (const auto size : { 7, 20, 90 })
    {
        // Indexes outside the strip are held to its ends: -1 draws frame 0 and 3 draws frame 2.
        // The last 1 returns to an earlier frame.
        for (const auto index : { -1, 0, 1, 2, 3, 1 })
        {
            const auto screen = render (strip, index, juce::Rectangle<int> (3, 3, size, size).toFloat());
            const auto expected = colours[(size_t) std::clamp (index, 0, 2)];

            EXPECT_EQ (screen.getPixelAt (3, 3), expected);
            EXPECT_EQ (screen.getPixelAt (size + 2, size + 2), expected);
            EXPECT_TRUE (screen.getPixelAt (size + 3, size + 3).isTransparent());
        }
    }
}

TEST (Filmstrip, ShrinksFineLinesToAnEvenGrey)
{
    const Filmstrip lines (
        makeImage (200, 200, [] (int x, int) { return x % 2 == 0 ? Colours::white : Colours::black; }), 1);

    for (const auto size : { 100.0f, 93.0f, 67.0f, 41.0f })
    {
        const auto screen = render (lines, 0, { size, size });

        // Black and white columns average 127.5. Picking single source pixels would give 0 or 255
        // instead. The outer two columns are left out.
        for (int x = 2; x < (int) size - 2; ++x)
            ASSERT_NEAR (screen.getPixelAt (x, 10).getRed(), 128, 8) << size;
    }
}

TEST (Filmstrip, KeepsEveryPixelOnADisplayThatCanShowThem)
{
    const auto picture =
        makeImage (60, 60, [] (int x, int y) { return (x + y) % 2 == 0 ? Colours::white : Colours::black; });
    const Filmstrip strip (picture, 1);

    for (const auto displayScale : { 1.25f, 1.5f, 2.0f })
    {
        // At 1.25 the area is 48 units wide, which covers 60 screen pixels, so each source pixel
        // has exactly one to land on.
        const auto screen = render (strip, 0, juce::Rectangle<float> (60.0f, 60.0f) / displayScale, displayScale);

        for (int i = 0; i < 60; ++i)
            ASSERT_EQ (screen.getPixelAt (i, 59), picture.getPixelAt (i, 59)) << displayScale;
    }
}

TEST (Filmstrip, PutsADetailWhereItBelongsBetweenPixels)
{
    const auto isSpot = [] (int x, int y) { return juce::Rectangle<int> (60, 20, 8, 8).contains (x, y); };
    const Filmstrip spot (
        makeImage (100, 100, [&] (int x, int y) { return Colours::white.withAlpha (isSpot (x, y) ? 0.5f : 0.0f); }), 1);
    const auto screen = render (spot, 0, { 10.5f, 20.25f, 50.0f, 50.0f });

    juce::Point<float> moment;
    auto coverage = 0.0f;

    for (int y = 0; y < 100; ++y)
    {
        for (int x = 0; x < 100; ++x)
        {
            const auto alpha = screen.getPixelAt (x, y).getFloatAlpha();
            // Weights each pixel's centre by its alpha, so the sums give the spot's centre of mass
            // and total coverage.
            moment += juce::Point<int> (x, y).toFloat().translated (0.5f, 0.5f) * alpha;
            coverage += alpha;
        }
    }

    // The spot's centre (64, 24) is halved to (32, 12) and moved by (10.5, 20.25), giving (42.5,
    // 32.25). Its 64 pixels at half alpha add up to 32, and a quarter of the area leaves 8.
    EXPECT_NEAR (moment.x / coverage, 42.5f, 0.1f);
    EXPECT_NEAR (moment.y / coverage, 32.25f, 0.1f);
    EXPECT_NEAR (coverage, 8.0f, 0.8f);
}
