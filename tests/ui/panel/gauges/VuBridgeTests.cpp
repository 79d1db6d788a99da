/*
 * Checks the needle's movement and the peak readings by themselves, then the assembled bridge in
 * both looks. The fixture supplies levels, peaks and the cal level through callbacks, and its tick
 * moves the clock on by 33 ms. The needle counts ticks while the peak readings go by the clock as
 * well, so the tests choose both. Mouse tests check the value and also that the window has been
 * repainted to match.
 */
#include "tests/ui/panel/Looks.h"
#include "ui/panel/gauges/VuBridge.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace
{
float rmsOfSine (float peakDb)
{
    // The needle is fed RMS while its levels are named by peak: a sine at -18 dB peaks at 0.126
    // and has an RMS of 0.089.
    return std::pow (10.0f, peakDb / 20.0f) / std::sqrt (2.0f);
}
} // namespace

TEST (VuNeedle, SettlesAtZeroVuForASineAtTheCalLevelAndStaysOnItsStops)
{
    VuNeedle needle;

    // The position is the level relative to 3 dB above cal. At cal that is 10^(-3 / 20) = 0.708,
    // and 6 dB lower 10^(-9 / 20) = 0.355. The last two rows run into the stops.
    for (const auto& [peakDb, calDb, position] : { std::tuple { -18.0f, -18.0f, 0.708f },
                                                   { -16.0f, -10.0f, 0.355f },
                                                   { 20.0f, -6.0f, 1.0f },
                                                   { -200.0f, -6.0f, 0.0f } })
    {
        for (int tick = 0; tick < 40; ++tick)
        {
            needle.step (rmsOfSine (peakDb), calDb);
            // Checked on every tick, because an overshoot could pass a stop on the way and be back
            // by the end.
            ASSERT_TRUE (needle.getPosition() >= 0.0f && needle.getPosition() <= 1.0f);
        }

        EXPECT_NEAR (needle.getPosition(), position, 0.001f);
    }
}

TEST (VuNeedle, OvershootsALittleOnTheEighthTick)
{
    VuNeedle needle;

    for (int tick = 0; tick < 8; ++tick)
        needle.step (rmsOfSine (-15.0f) / 2.0f, -18.0f);

    EXPECT_NEAR (needle.getPosition(), 0.517f, 0.001f);
}

TEST (PeakTracker, TheColumnFallsAtOnceTheHoldLaterAndTheNumberLast)
{
    PeakTracker peaks;
    peaks.step (1.0f, 0);
    juce::uint32 tick = 0;

    // All three start at 0 dB and then get -40 dB. The column falls by 2 dB every three ticks: 30
    // dB by tick 45. The hold waits until then and follows at the same pace, so at tick 48 it has
    // lost 2 dB. The number is still at 0 at tick 90 and at -40 by tick 120, too quick for that
    // pace, which would only reach -20.
    for (const auto& [lastTick, column, hold, number] : { std::tuple { 45u, -30.0f, 0.0f, 0.0f },
                                                          { 48u, -32.0f, -2.0f, 0.0f },
                                                          { 90u, -40.0f, -30.0f, 0.0f },
                                                          { 120u, -40.0f, -40.0f, -40.0f } })
    {
        while (tick < lastTick)
            peaks.step (0.01f, 33 * ++tick);

        EXPECT_NEAR (peaks.getColumn(), column, 0.01f) << tick;
        EXPECT_NEAR (peaks.getHold(), hold, 0.01f) << tick;
        EXPECT_NEAR (peaks.getNumber(), number, 0.01f) << tick;
    }
}

class Vu : public BothLooks
{
protected:
    Vu()
    {
        bridge.loadImages();
        bridge.setSize (byLook (440, 196), byLook (290, 114));
    }

    void tick (int times = 1)
    {
        while (--times >= 0)
            bridge.tick (now += 33);
    }

    TestWindow::Spot inputColumn() const { return { bridge, 8, 50 }; }
    TestWindow::Spot outputColumn() const { return { bridge, byLook (405, 188), 50 }; }

    juce::uint32 now = 0;
    float level = 0.0f, peak = 0.0f, cal = -18.0f;
    VuBridge bridge { { .levelIn = [this] { return level; },
                        .levelOut = [this] { return level / 2.0f; },
                        .getCal = [this] { return cal; },
                        .setCal = [this] (float db) { cal = db; },
                        .peakIn = [this] { return peak; },
                        .peakOut = [this] { return peak; } } };
    TestWindow window { bridge };
};

INSTANTIATE_IN_BOTH_LOOKS (Vu);

TEST_P (Vu, ComesBackToRestAfterAnOverAndThenRepaintsNothing)
{
    const auto atRest = window.snapshot();
    level = 0.1f;
    peak = 1.0f;
    tick (5);
    EXPECT_GT (countDifferentPixels (atRest, window.snapshot()), 200);

    // The column and the hold are still falling far below the scale when the number lets go.
    level = peak = 0.0f;

    // The 95 ticks last 3.1 seconds, long enough for the number to let go as well.
    for (int i = 0; i < 95; ++i)
    {
        tick();
        window.snapshot();
    }

    EXPECT_EQ (countDifferentPixels (atRest, window.snapshot()), 0);
    window.takeRepaints();
    tick (200);
    EXPECT_TRUE (window.takeRepaints().isEmpty());
}

TEST_P (Vu, OnlyTheVectorLookBlinksDuringAnOver)
{
    // The peak stays at full scale, so the columns do not move between the two pictures and any
    // difference is the blinking.
    peak = 1.0f;
    bridge.tick (0);
    const auto first = window.snapshot();
    bridge.tick (200);

    EXPECT_EQ (countDifferentPixels (first, window.snapshot()) > 0, byLook (false, true));
}

TEST_P (Vu, AClickOnAColumnClearsThatSidesHold)
{
    peak = 0.9f;
    tick();
    peak = 0.0f;
    // Ten ticks take the column from -0.9 dB to about -7.6 dB, still above the -10 checked below,
    // while the hold has not started to fall. This tells a cleared hold from one that has merely
    // dropped.
    tick (10);
    window.snapshot();

    window.click (inputColumn());
    // -120 dB is the reading of a cleared hold. The click leaves the column and the other side
    // alone.
    EXPECT_EQ (bridge.getInput().peaks.getHold(), -120.0f);
    EXPECT_EQ (bridge.getInput().peaks.getNumber(), -120.0f);
    EXPECT_GT (bridge.getInput().peaks.getColumn(), -10.0f);
    EXPECT_GT (bridge.getOutput().peaks.getHold(), -1.0f);
    EXPECT_TRUE (isUpToDate (window, bridge));

    window.click (outputColumn());
    EXPECT_EQ (bridge.getOutput().peaks.getHold(), -120.0f);
}

TEST_P (Vu, ClicksChooseTheCalLevel)
{
    struct Click
    {
        int x, y, button;
        float cal;
    };

    constexpr auto left = TestWindow::leftButton, right = TestWindow::rightButton;
    window.snapshot();

    // Each click starts from the level the one before left, and the first from -18. In the picture
    // look a click on a lamp picks its level, and one beside the lamps changes nothing. In the
    // vector look a left click steps on, from -6 round to -18 and then to -14, and a right click
    // steps back, from -18 to -6.
    for (const auto& click : byLook<std::vector<Click>> ({ { 403, 252, left, -6.0f },
                                                           { 328, 252, left, -6.0f },
                                                           { 304, 252, left, -14.0f },
                                                           { 254, 230, left, -14.0f } },
                                                         { { 20, 106, right, -6.0f },
                                                           { 20, 106, left, -18.0f },
                                                           { 20, 106, left, -14.0f },
                                                           { 98, 50, left, -14.0f } }))
    {
        window.click ({ bridge, click.x, click.y }, click.button);
        EXPECT_EQ (cal, click.cal);
        EXPECT_TRUE (isUpToDate (window, bridge));
    }
}

TEST_P (Vu, ExplainsThePartUnderThePointer)
{
    const auto helpAt = [this] (TestWindow::Spot spot) { return bridge.helpAt (spot.position).toStdString(); };

    EXPECT_THAT (helpAt (inputColumn()), HasSubstr (byLook ("peaks of your input", "IN PEAK")));
    EXPECT_THAT (helpAt (outputColumn()), HasSubstr (byLook ("peaks of the output", "OUT PEAK")));
    EXPECT_THAT (helpAt ({ bridge, byLook (328, 20), byLook (225, 106) }), HasSubstr ("input level reads 0 VU"));
    EXPECT_THAT (helpAt (bridge), HasSubstr ("the black needle"));
}
