/*
 * Drives the limit lamps with one-shot events and a clock chosen by the test, and checks lamps,
 * help and threshold wheel in both looks. The fixture stands in for the processor: tick takes
 * events through the latches and reads the stored threshold, and the wheel writes the threshold
 * back.
 */
#include "tests/ui/panel/Looks.h"
#include "ui/panel/gauges/LimitLamps.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::StartsWith;

class Lamps : public BothLooks
{
protected:
    Lamps()
    {
        lamps.loadImages();
        lamps.setSize (byLook (128, 34), byLook (37, 200));
        lamps.onLampLit = [this] (int lamp) { announced.push_back (lamp); };
    }

    std::function<bool()> latch (size_t lamp)
    {
        // Reading an event clears it, so one event can light its lamp only once. An event that is
        // still true afterwards was never asked for.
        return [this, lamp] { return std::exchange (events[lamp], false); };
    }

    TestWindow::Spot wheel() const { return { lamps, byLook (12, 18), 25 }; }
    juce::Point<int> lampCentre (int lamp) const
    {
        // The lamps stand side by side in the picture look and below each other in the vector
        // look: lamp 3 is at (117, 10) or (17, 98).
        return byLook (juce::Point (42 + 25 * lamp, 10), juce::Point (17, 14 + 28 * lamp));
    }

    std::array<bool, 4> events {};
    std::vector<int> announced;
    float stored = 95.0f;
    LimitLamps lamps { { { latch (0), latch (1), latch (2), latch (3) },
                         [this] { return stored; },
                         [this] (float percent) { stored = percent; } } };
    TestWindow window { lamps };
};

INSTANTIATE_IN_BOTH_LOOKS (Lamps);

TEST_P (Lamps, OneEventLightsItsLampThroughTheNextTwoTicks)
{
    const auto dark = window.snapshot();

    // The last hold crosses the counter's wrap.
    for (const auto& [lamp, now] : { std::pair { 0u, 1000u }, { 1u, 2000u }, { 2u, 3000u }, { 3u, 0xffffffd0u } })
    {
        events[lamp] = true;
        lamps.tick (now);
        // Drops the repaint that lit the lamp, so the check below sees only what the two holding
        // ticks cause.
        window.takeRepaints();
        lamps.tick (now + 33);
        lamps.tick (now + 66);
        EXPECT_TRUE (lamps.isLit (lamp));
        EXPECT_TRUE (window.takeRepaints().isEmpty());
        EXPECT_GT (countDifferentPixels (dark, window.snapshot()), 20);

        lamps.tick (now + 99);
        EXPECT_EQ (countDifferentPixels (dark, window.snapshot()), 0);
    }

    // Each lamp was lit for three ticks but announced once.
    EXPECT_THAT (announced, ElementsAre (0, 1, 2, 3));
}

TEST_P (Lamps, MonoHasNoStereoLamp)
{
    EXPECT_THAT (lamps.helpAt (lampCentre (3)).toStdString(), StartsWith ("The stereo side signal"));
    const auto stereo = window.snapshot();
    events[3] = true;
    lamps.tick (0);

    lamps.setMono (true);
    events[3] = true;
    lamps.tick (33);

    EXPECT_FALSE (lamps.isLit (3));
    // Mono does not read the fourth latch at all, so the event is still waiting. The lamp lit at 0
    // also goes dark at 33, inside its usual hold.
    EXPECT_TRUE (events[3]);
    EXPECT_GT (countDifferentPixels (stereo, window.snapshot()), 20);
    EXPECT_EQ (lamps.helpAt (lampCentre (3)), "");
    EXPECT_THAT (lamps.helpAt (lampCentre (2)).toStdString(), StartsWith ("Positive peaks"));
    EXPECT_THAT (lamps.helpAt (wheel().position).toStdString(), StartsWith ("Warns that"));
}

TEST_P (Lamps, TheWheelTurnsOnePercentForFourPixels)
{
    window.snapshot();

    // Each drag starts from the value the one before left: 3 pixels are too few for a step, 21
    // down take off 5, 8 up add 2, and the ends stop at 95 and 80.
    for (const auto& [down, percent] :
         { std::pair { -20, 95.0f }, { 3, 95.0f }, { 21, 90.0f }, { -8, 92.0f }, { 200, 80.0f } })
    {
        window.dragBy (wheel(), 0, down);
        EXPECT_EQ (stored, percent) << down;
        EXPECT_TRUE (isUpToDate (window, lamps));
    }

    window.dragBy ({ lamps, lampCentre (2) }, 0, -20);
    window.doubleClick ({ lamps, lampCentre (2) });
    EXPECT_EQ (stored, 80.0f);

    window.doubleClick (wheel());
    EXPECT_EQ (stored, 95.0f);
}

TEST_P (Lamps, TheWheelFollowsARestoredState)
{
    const auto before = window.snapshot();
    // Changes the value behind the wheel's back, as loading a state would. The next tick has to
    // pick it up.
    stored = 83.0f;
    lamps.tick (0);

    EXPECT_EQ (lamps.getThreshold(), 83);
    EXPECT_GT (countDifferentPixels (before, window.snapshot()), 0);
}
