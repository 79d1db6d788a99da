/*
 * Compares where each gauge draws its needle with where the background picture has its print. A
 * gauge is placed at its position on the panel and ticked until it rests; the needle's tip is then
 * cut out of a snapshot and turned about the pivot in steps of a pixel until it covers the darkest
 * print. The shift this takes is the error, and one pixel is allowed.
 */
#include "ui/common/Pictures.h"
#include "ui/panel/DesignUnits.h"
#include "ui/panel/gauges/ModulationMeter.h"
#include "ui/panel/gauges/SagMeter.h"
#include "ui/panel/gauges/ToleranceFace.h"
#include "ui/panel/gauges/VuBridge.h"

#include <gtest/gtest.h>

// The needles are drawn by the gauges and the scales are printed on the background. These cases look at both.

namespace
{
using Point = juce::Point<float>;

constexpr float tipLength = 10.0f;
constexpr int searchDistance = 8;

/** The pixels of the needle's last stretch, on the panel. Its shadow is not opaque. */
std::vector<Point> findTip (juce::Component& gauge, juce::Rectangle<int> needleArea, Point pivot)
{
    const auto drawn = gauge.createComponentSnapshot (gauge.getLocalBounds());
    std::vector<Point> needle;
    auto length = 0.0f;

    for (auto y = needleArea.getY(); y < needleArea.getBottom(); ++y)
    {
        for (auto x = needleArea.getX(); x < needleArea.getRight(); ++x)
        {
            if (drawn.getPixelAt (x, y).getAlpha() > 160)
            {
                // Kept in panel coordinates, so the pixel can be compared directly with the
                // background.
                needle.push_back ((gauge.getPosition() + juce::Point (x, y)).toFloat());
                length = std::max (length, needle.back().getDistanceFrom (pivot));
            }
        }
    }

    // The needle's length is known only after the whole area has been scanned, so everything but
    // the last ten pixels is removed afterwards.
    std::erase_if (needle, [&] (Point pixel) { return pixel.getDistanceFrom (pivot) < length - tipLength; });
    return needle;
}

/** How many pixels sideways the needle's tip would have to move to cover the darkest print nearby. */
int distanceToMark (juce::Component& gauge, juce::Rectangle<int> needleArea, Point pivotInGauge)
{
    const auto background = std::ranges::find (getPictureFiles(), Picture::background, &PictureFile::picture)->decode();
    const auto pivot = pivotInGauge + gauge.getPosition().toFloat();
    const auto tip = findTip (gauge, needleArea, pivot);

    const auto brightnessAt = [&] (int shift)
    {
        auto sum = 0.0f;

        for (const auto pixel : tip)
        {
            const auto arm = pixel - pivot;
            // An angle of shift / length in radians moves a pixel sideways by shift pixels: 3
            // pixels at 100 from the pivot are 0.03 radians.
            const auto moved =
                (pivot + arm.rotatedAboutOrigin ((float) shift / arm.getDistanceFromOrigin())).roundToInt();
            sum += background.getPixelAt (moved.x, moved.y).getPerceivedBrightness();
        }

        return sum;
    };

    // The search starts at the far left and moves only for something strictly darker. If no needle
    // was found, every sum is zero and the result is 8, which fails the test.
    auto darkest = -searchDistance;

    for (auto shift = darkest; shift <= searchDistance; ++shift)
        if (brightnessAt (shift) < brightnessAt (darkest))
            darkest = shift;

    return std::abs (darkest);
}

template <typename Gauge>
void settle (Gauge& gauge, PanelGeometry::Rect place)
{
    // The position matters as well as the size, since it decides which part of the background lies
    // under the needle.
    gauge.setBounds (toRectangle (place).toNearestInt());
    gauge.loadImages();

    // The needles approach their value step by step, so they need many ticks to come to rest.
    for (int tick = 0; tick < 60; ++tick)
        gauge.tick();
}

template <typename Gauge>
void expectOnAMark (Gauge&& gauge, PanelGeometry::Rect place, Point pivot)
{
    settle (gauge, place);
    EXPECT_LE (distanceToMark (gauge, gauge.getLocalBounds(), pivot), 1) << gauge.getShown();
}

auto steady (float value)
{
    return [value] { return value; };
}
} // namespace

TEST (PrintedScales, TheSquareMetersPointAtEveryNumberedMark)
{
    using PanelGeometry::pictureEditor;
    // The pivots are in the gauge's own coordinates, and distanceToMark adds its place on the
    // panel.
    const Point lowerLeft (8.0f, 158.0f), lowerRight (158.0f, 158.0f);

    for (const auto depth : { 0.5f, 0.6f, 0.85f, 0.95f })
        expectOnAMark (ToleranceFace (ToleranceFace::Kind::depth, steady (depth)), pictureEditor.depthFace, lowerLeft);

    for (const auto percent : { 0.0f, 30.0f, 70.0f, 100.0f })
        expectOnAMark (ToleranceFace (ToleranceFace::Kind::mismatch, steady (percent)), pictureEditor.mismatchFace,
                       lowerRight);

    for (const auto peak : { 0.0f, 0.5f, 0.85f, 1.0f, 1.25f })
        expectOnAMark (ModulationMeter (steady (peak)), pictureEditor.modulationMeter, lowerRight);

    // The meter takes the sag as a share of 12 kV, so the mark at 11.2 needs 1 - 11.2 / 12 =
    // 0.067.
    for (const auto kilovolts : { 11.2f, 11.6f, 12.0f })
        expectOnAMark (SagMeter (steady (1.0f - kilovolts / 12.0f)), pictureEditor.sagMeter, lowerLeft);
}

TEST (PrintedScales, BothVuNeedlesPointAtTheMarkOfASinesLevelAboveCal)
{
    constexpr float calDb = -14.0f;

    // Above 0 VU the marks cannot be told from the red band that they stand on.
    for (const auto vu : { -20.0f, -10.0f, -7.0f, -5.0f, -3.0f, -2.0f, -1.0f, 0.0f })
    {
        // The level is given by the sine's peak, while the bridge takes its RMS, lower by sqrt 2.
        // At 0 VU the peak is -14 dB, or 0.2, and the RMS 0.141.
        const auto rms = steady (std::pow (10.0f, (calDb + vu) / 20.0f) / std::sqrt (2.0f));

        // Only one side gets a level, so the other needle stays at rest and only one can be in the
        // searched area.
        for (auto feeds : { VuBridge::Feeds { .levelIn = rms }, VuBridge::Feeds { .levelOut = rms } })
        {
            feeds.getCal = steady (calDb);
            VuBridge bridge (feeds);
            settle (bridge, PanelGeometry::pictureEditor.vuBridge);

            // The other needle rests to the left of this area.
            EXPECT_LE (distanceToMark (bridge, { 88, 6, 305, 188 }, { 211.0f, 244.0f }), 1) << vu;
        }
    }
}
