/*
 * Checks the trace analysis on its own, then the whole scope through screenshots in both looks.
 * The fixture owns the ring of sample pairs: play fills it, moves the write index and calls
 * update, the scope fetches the pairs through its callbacks, and findTrace turns the green pixels
 * back into bounds in trace radii. The view and the kind of pairs have to change together, because
 * pairs meant for another view are not drawn. Zoom and correlation carry over from tick to tick,
 * so what was played before affects what a later tick shows.
 */
#include "processor/DisplaySettings.h"
#include "tests/ui/panel/Looks.h"
#include "ui/panel/gauges/Goniometer.h"

#include <gmock/gmock.h>

using testing::EndsWith;
using testing::StartsWith;

namespace
{
constexpr int numPairs = ScopeTrace::numPairs;

// Zooming in closes 3 % of the gap a tick.
constexpr int zoomSettlingTicks = 150;

// One cycle takes 128 pairs and touches its full gain at i = 32, so the farthest pair is exactly
// (firstGain, secondGain). Equal gains make a mono signal, gains of opposite sign a pure side
// signal.
void writeSine (float* ring, float firstGain, float secondGain)
{
    for (int i = 0; i < numPairs; ++i)
    {
        const auto sine = std::sin (juce::MathConstants<float>::twoPi * (float) (i % 128) / 128.0f);
        ring[2 * i] = firstGain * sine;
        ring[2 * i + 1] = secondGain * sine;
    }
}
} // namespace

// Each zoom puts the farthest point of the trace, sqrt (a^2 + b^2) from the centre in every view, at 0.8 trace radii;
// full-scale material, at most sqrt 2 out, still gets there. Zooming out takes one tick, zooming in 3 % of the gap.
TEST (ScopeTrace, ZoomsOutAtOnceAndInSlowlyAndHoldsItsReadingsInSilence)
{
    // The rows run in order on one trace. Correlation moves 30 % of the way each tick: 0.3, then
    // 0.3 + 0.3 x 0.7 = 0.51, then 0.51 + 0.3 x (-1 - 0.51) = 0.057. Silence holds it, and so does
    // one silent channel, as in the last row. At 0.01 the zoom heads for 40, not for 0.8 / 0.0141
    // = 56.6: 0.566 + 0.03 x (40 - 0.566) = 1.749.
    const struct
    {
        float left, right, zoom, correlation;
    } ticks[] {
        { 0.1f, 0.1f, 5.657f, 0.3f },      { 1.0f, 1.0f, 0.566f, 0.51f },     { 0.0f, 0.0f, 0.566f, 0.51f },
        { 0.01f, -0.01f, 1.749f, 0.057f }, { 0.01f, -0.01f, 2.896f, -0.26f }, { 4.0f, 0.0f, 0.566f, -0.26f },
    };

    ScopeTrace trace;

    for (const auto& tick : ticks)
    {
        writeSine (trace.getRing(), tick.left, tick.right);
        trace.analyse (0, numPairs);
        EXPECT_NEAR (trace.getZoom(), tick.zoom, 0.001f);
        EXPECT_NEAR (trace.getCorrelation(), tick.correlation, 0.001f);
    }
}

TEST (ScopeTrace, ReadsOnlyTheValidPairsBeforeTheWriteIndex)
{
    ScopeTrace trace;
    // The 9.0 marks pairs that must not be read. With the write index at 5 and ten valid pairs,
    // the reading has to wrap: the last five pairs of the ring, then pairs 0 to 4. One stray pair
    // would lift the peak to 12.7.
    std::fill_n (trace.getRing(), 2 * numPairs, 9.0f);
    std::fill_n (trace.getRing(), 2 * 5, 0.5f);
    std::fill_n (trace.getRing() + 2 * (numPairs - 5), 2 * 5, 0.5f);
    trace.analyse (5, 10);

    // For a pair (0.5, 0.5) both the distance from the centre and the mid, (0.5 + 0.5) / sqrt 2,
    // are 0.7071, and the side is zero.
    EXPECT_NEAR (trace.getPeak(), 0.7071f, 1.0e-4f);
    EXPECT_NEAR (trace.getMidRms(), 0.7071f, 1.0e-4f);
    EXPECT_EQ (trace.getSideRms(), 0.0f);
}

class Scope : public BothLooks
{
protected:
    Scope()
    {
        scope.loadImages();
        scope.setSize (byLook (425, 400), byLook (465, 400));
        // Reports the whole ring as valid and says which kind of pairs it holds. Tests set mode
        // apart from the view when they want the two to disagree.
        scope.freshFrames = [this] (int& count)
        {
            count = numPairs;
            return mode;
        };
    }

    void showView (int view)
    {
        // The mode has to follow the view, or the scope would stay empty. Both view flags are set
        // each time, so nothing is left over from the view before.
        mode = view == ScopeView::transfer ? ScopeMode::midInOut : ScopeMode::outputLeftRight;
        scope.setTransferView (view == ScopeView::transfer);
        scope.setLineView (view == ScopeView::line);
    }

    /** As the processor does, it moves the write index on whatever the sound. */
    void play (float firstGain, float secondGain, int ticks = 1)
    {
        writeSine (ring.data(), firstGain, secondGain);

        while (--ticks >= 0)
        {
            writeIndex = (writeIndex + 198) % numPairs;
            scope.update();
        }
    }

    /** The bounds of what is green above the correlation meter, about the screen's centre and in trace radii. */
    juce::Rectangle<float> findTrace (bool transfer = false)
    {
        const auto centre = byLook (juce::Point (212.0f, 207.0f), juce::Point (200.0f, transfer ? 200.0f : 180.0f));
        const auto radius = byLook (162.0f, transfer ? 165.4f : 146.6f);
        const auto shown = window.snapshot();
        const juce::Image::BitmapData pixels (shown, juce::Image::BitmapData::readOnly);
        // A union with an empty rectangle gives the other one, so the first green pixel sets the
        // bounds and they do not stretch to the corner of the image. Without a green pixel the
        // result stays empty.
        juce::Rectangle<int> bounds;

        // The rows stop above the correlation meter, whose own green would otherwise widen the
        // bounds.
        for (int y = 0; y < byLook (390, 350); ++y)
            for (int x = 0; x < pixels.width; ++x)
                if (const auto colour = pixels.getPixelColour (x, y); colour.getGreen() > colour.getRed() + 30)
                    bounds = bounds.getUnion ({ x, y, 1, 1 });

        return (bounds.toFloat() - centre) / radius;
    }

    // The ring and the write index come before the scope, whose callback reads them, and the
    // window comes last because it is built from the scope.
    std::vector<float> ring = std::vector<float> (2 * numPairs);
    int writeIndex = 0, mode = ScopeMode::outputLeftRight;
    Goniometer scope { [this] (float* copy)
                       {
                           std::ranges::copy (ring, copy);
                           return writeIndex;
                       } };
    TestWindow window { scope };
};

INSTANTIATE_IN_BOTH_LOOKS (Scope);

TEST_P (Scope, EachViewDrawsASignalWhereItBelongs)
{
    // Sizes are half the bounds in trace radii. In the X-Y views mono stands upright and opposite
    // polarity lies flat; in the transfer view the first gain runs across and the second up. For
    // (1, 0.5) the length is sqrt 1.25 = 1.118, so the end lies at 0.8 / 1.118 = 0.716 across and
    // 0.358 up.
    const struct
    {
        int view;
        float first, second;
        float halfWidth, halfHeight;
    } cases[] {
        // Beyond full scale, beyond the rim, and pulled back onto it.
        { ScopeView::dots, 4.0f, 4.0f, 0.0f, 1.0f },

        // Else the farthest point goes to 0.8 trace radii.
        { ScopeView::dots, 0.5f, 0.5f, 0.0f, 0.8f },
        { ScopeView::line, 1.0f, 1.0f, 0.0f, 0.8f },
        { ScopeView::line, 1.0f, -1.0f, 0.8f, 0.0f },
        { ScopeView::dots, 0.5f, -0.5f, 0.8f, 0.0f },
        { ScopeView::transfer, 0.5f, 0.5f, 0.8f / std::sqrt (2.0f), 0.8f / std::sqrt (2.0f) },
        { ScopeView::transfer, 1.0f, 0.5f, 0.8f / std::sqrt (1.25f), 0.4f / std::sqrt (1.25f) },
    };

    for (const auto& [view, first, second, halfWidth, halfHeight] : cases)
    {
        SCOPED_TRACE (testing::Message() << view << ": " << first << ", " << second);
        showView (view);
        // After 150 ticks 0.97^150, about 1 %, of the zoom's gap is left, which fits within the
        // tolerance below.
        play (first, second, zoomSettlingTicks);
        const auto trace = findTrace (view == ScopeView::transfer);

        EXPECT_NEAR (trace.getWidth() / 2.0f, halfWidth, 0.04f);
        EXPECT_NEAR (trace.getHeight() / 2.0f, halfHeight, 0.04f);
        EXPECT_LT (trace.getCentre().getDistanceFromOrigin(), 0.01f);
    }

    // More in gives more out: the line rises to the right, to its end.
    const auto pixel = byLook (juce::Point (327, 149), juce::Point (318, 140));
    // The bounds would be the same for a falling line, so one pixel decides. The last case is
    // still on the screen, and its right end in the vector look is near 200 + 0.716 x 165.4 = 318
    // and 200 - 0.358 x 165.4 = 141.
    EXPECT_GT (window.snapshot().getPixelAt (pixel.x, pixel.y).getGreen(), 150);
}

TEST_P (Scope, DrawsLoudMaterialAfterQuietWithinItsReachAtOnce)
{
    for (const auto view : { ScopeView::dots, ScopeView::line, ScopeView::transfer })
    {
        showView (view);

        // Three seconds at -40 dBFS, then full scale.
        play (0.01f, 0.01f, 90);
        // A single tick has to be enough. If the zoom were still far in, the trace would be
        // pressed against the rim and measure about 1.0 instead of 0.8.
        play (1.0f, 1.0f);
        const auto trace = findTrace (view == ScopeView::transfer);

        // Half the diagonal of the bounds is the distance to the farthest point whichever way the
        // line leans, so one number serves all three views.
        EXPECT_NEAR (std::hypot (trace.getWidth(), trace.getHeight()) / 2.0f, 0.8f, 0.04f) << view;
    }
}

TEST (VectorScope, TheGridsDiagonalsReachSevenTenthsOfTheTraceRadius)
{
    const InLook vector (Look::vector);
    Goniometer scope ([] (float*) { return 0; });
    scope.setSize (400, 400);
    TestWindow window (scope);
    const auto shown = window.snapshot();

    // The screen's centre and trace radius in pixels: (100, 90) and 0.94 x 78 units, two pixels a unit.
    const juce::Point centre (200.0f, 180.0f);
    const auto reach = 2.0f * 0.94f * 78.0f;
    const auto discRed = 0x14;

    const auto isLit = [&] (juce::Point<float> direction, float share)
    {
        // The directions are sqrt 2 long, so the division makes share a fraction of the trace
        // radius. A share of 0.67 lands about 69 pixels from the centre on each axis.
        const auto point = (centre + direction * (share * reach / std::sqrt (2.0f))).roundToInt();
        auto brightest = 0;

        // The brightest of nine pixels counts, so a thin line is still found when rounding puts
        // the point beside it.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                brightest = std::max (brightest, (int) shown.getPixelAt (point.x + dx, point.y + dy).getRed());

        return brightest > discRed + 10;
    };

    for (const auto direction :
         { juce::Point (1.0f, 1.0f), juce::Point (-1.0f, 1.0f), juce::Point (1.0f, -1.0f), juce::Point (-1.0f, -1.0f) })
    {
        SCOPED_TRACE (testing::Message() << direction.x << ", " << direction.y);

        for (const auto share : { 0.6f, 0.67f })
            EXPECT_TRUE (isLit (direction, share)) << share;

        // The shares leave a gap between 0.67 and 0.8, so the test does not depend on how the
        // line's end is smoothed.
        for (const auto share : { 0.8f, 0.85f, 0.9f, 0.95f })
            EXPECT_FALSE (isLit (direction, share)) << share;
    }
}

TEST_P (Scope, TheCorrelationMeterGoesRightForMonoAndLeftForOppositePolarity)
{
    const auto brightnessAt = [this] (int x)
    {
        // Each sample is 120 pixels wide, so x = 70 covers 70 to 189 and x = 230 covers 230 to
        // 349: one strip on either side of the meter's middle.
        const auto half = window.snapshot().getClippedImage ({ x, byLook (395, 360), 120, byLook (67, 20) });
        auto sum = 0.0f;

        for (int i = 0; i < half.getWidth() * half.getHeight(); ++i)
            sum += half.getPixelAt (i % half.getWidth(), i / half.getWidth()).getPerceivedBrightness();

        return sum;
    };

    // Twenty ticks at 30 % each leave 0.7^20, less than 0.1 %, of the way to go, even when the
    // meter has to cross from one end to the other.
    play (0.5f, 0.5f, 20);
    EXPECT_GT (brightnessAt (230), brightnessAt (70) + 50.0f);

    play (0.5f, -0.5f, 20);
    EXPECT_GT (brightnessAt (70), brightnessAt (230) + 50.0f);
}

TEST_P (Scope, ShowsNothingOfAnotherViewsPairs)
{
    play (1.0f, 0.5f);
    // Only the view changes here, not the mode. The old trace must go at once, and the next tick
    // must not bring it back, because the ring still delivers left and right pairs.
    scope.setTransferView (true);
    EXPECT_TRUE (findTrace().isEmpty());

    play (1.0f, 0.5f);
    EXPECT_TRUE (findTrace().isEmpty());

    scope.setMono (true);
    mode = ScopeMode::monoInOut;
    play (1.0f, 0.5f);
    EXPECT_FALSE (findTrace().isEmpty());
}

TEST_P (Scope, SilenceRepaintsNothingInAnyViewThoughTheRingMovesOn)
{
    for (const auto view : { ScopeView::dots, ScopeView::line, ScopeView::transfer })
    {
        showView (view);
        play (0.5f, 0.3f);
        window.snapshot();
        // The first silent tick may still repaint, since it takes the old trace away. Its repaints
        // are dropped below before the counting starts.
        play (0.0f, 0.0f);
        EXPECT_LT (findTrace().getWidth(), 0.1f);

        window.takeRepaints();
        play (0.0f, 0.0f, 5);
        // A level of 1.0e-7 counts as silence too, while 0.01 further down has to repaint again.
        play (1.0e-7f, -1.0e-7f, 5);
        EXPECT_TRUE (window.takeRepaints().isEmpty()) << view;

        play (0.01f, 0.0f);
        EXPECT_FALSE (window.takeRepaints().isEmpty()) << view;
    }
}

TEST_P (Scope, WildSamplesStayOnTheScreenAtAnySize)
{
    using Limits = std::numeric_limits<float>;
    const std::array wild { Limits::quiet_NaN(), Limits::infinity(), Limits::max(), -Limits::max(), -3.0f, 0.0f };
    // The fixed seed gives the same ring on every run, so a failure can be repeated.
    juce::Random random (519);

    for (auto& sample : ring)
        sample = wild[(size_t) random.nextInt ((int) wild.size())];

    for (const auto view : { ScopeView::dots, ScopeView::line })
    {
        showView (view);
        scope.update();
        EXPECT_NEAR (findTrace().getWidth(), 2.0f, 0.08f);
        // This also rules out NaN, since a comparison with NaN is false.
        EXPECT_LE (std::abs (scope.getTrace().getCorrelation()), 1.0f);

        // There is no expectation here: painting only has to get through, even at 0.01, where the
        // scope is about four pixels wide.
        for (const auto displayScale : { 0.01f, 0.37f, 1.25f })
            scope.createComponentSnapshot (scope.getLocalBounds(), true, displayScale);
    }
}

TEST_P (Scope, ExplainsTheViewAndKnowsItsScreen)
{
    const auto helpAt = [this] (int y) { return scope.helpAt ({ 200, y }).toStdString(); };
    const auto meterY = byLook (420, 370);

    // The two points stand on either side of the screen's edge, 172 pixels from the centre in the
    // picture look and 156 in the vector look. The screen is thus a little larger than the trace
    // radius.
    EXPECT_TRUE (scope.isOnScreen (byLook (juce::Point (41.0f, 207.0f), juce::Point (45.0f, 180.0f))));
    EXPECT_FALSE (scope.isOnScreen (byLook (juce::Point (39.0f, 207.0f), juce::Point (43.0f, 180.0f))));
    EXPECT_THAT (helpAt (200), StartsWith ("X-Y DOTS"));
    EXPECT_THAT (helpAt (meterY), StartsWith ("Mono compatibility"));

    showView (ScopeView::line);
    EXPECT_THAT (helpAt (200), StartsWith ("X-Y LINE"));

    showView (ScopeView::transfer);
    EXPECT_THAT (helpAt (meterY), EndsWith ("the more color. Click: X-Y DOTS."));

    scope.setMono (true);
    EXPECT_THAT (helpAt (200), EndsWith ("the more color."));
}
