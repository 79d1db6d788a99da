/*
 * Steps the editor's refresh by hand and checks what reaches its needles, lamps, the host and the
 * screen. A test either sends audio through the processor and then calls refreshTick, or writes
 * meter values and flags straight into the processor. The times passed in can run ahead of the
 * clock, so fades and delays need no real waiting. What the host sees is read from a HostLog as
 * one line of gestures.
 */
#include "tests/ui/editor/EditorTest.h"

namespace test
{
namespace
{
class Tick : public EditorTest
{
protected:
    /** Plays the signal a tick's worth at a time. */
    void play (const juce::AudioBuffer<double>& signal, int numTicks)
    {
        for (int i = 0; i < numTicks; ++i)
        {
            process (processor, signal);
            editor->refreshTick (now());
        }
    }

    // Lets 33 ms pass per tick without any audio. The offset is kept in elapsedMs, so a second
    // call in the same test goes on where the first stopped instead of starting again from the
    // clock.
    void settle (int numTicks)
    {
        for (int i = 0; i < numTicks; ++i)
            editor->refreshTick (now() + (juce::uint32) (elapsedMs += 33));
    }

    // One character per lamp in index order, so "..*." means that only the third is lit.
    std::string litLamps() const
    {
        std::string lit;

        for (size_t lamp = 0; lamp < LimitLamps::numLamps; ++lamp)
            lit += child<LimitLamps>().isLit (lamp) ? '*' : '.';

        return lit;
    }

    int elapsedMs = 0;
};

TEST_F (Tick, EachNeedleShowsItsOwnValue)
{
    set (ParamIDs::depth, 0.6f);
    set (ParamIDs::mismatch, 70.0f);
    processor.stage.sagMeter = 0.05f;
    processor.stage.modulationPeak = 0.85f;
    settle (60);

    const auto needles = findChildren<NeedleGauge> (*editor);
    // Asserted because the indices below would otherwise read past the end; they also rely on the
    // order in which the gauges are found.
    ASSERT_EQ (needles.size(), 4u);
    EXPECT_NEAR (needles[0]->getShown(), 0.6f, 0.001f);
    EXPECT_NEAR (needles[1]->getShown(), 70.0f, 0.01f);
    EXPECT_NEAR (needles[2]->getShown(), 11.4f, 0.001f);
    EXPECT_NEAR (needles[3]->getShown(), 85.0f, 0.01f);
}

TEST_F (Tick, ASineAtTheCalLevelReadsZeroVu)
{
    processor.vuCalDb = -14.0f;
    set (ParamIDs::mix, 100.0f);
    set (ParamIDs::outputTrim, -6.0f);
    prepare (processor);
    play (makeSine (2, 480, -14.0), 70);

    // 0 VU reads 0.708, which is 3 dB below 1, and the trim of -6 dB brings the output to 0.708 *
    // 0.501 = 0.355.
    EXPECT_NEAR (child<VuBridge>().getInput().needle.getPosition(), 0.708f, 0.005f);
    EXPECT_NEAR (child<VuBridge>().getOutput().needle.getPosition(), 0.355f, 0.005f);
}

TEST_F (Tick, EachEventLightsItsOwnLampOnce)
{
    auto& engine = processor.engine;
    auto& stage = processor.stage;

    // Three flags share the second lamp, and raising all of them at once still lights just that
    // one.
    const std::pair<std::vector<std::atomic<bool>*>, const char*> cases[] {
        { { &stage.negativeWarnFlag }, "*..." },
        { { &engine.carrierCutoffFlag }, ".*.." },
        { { &engine.negativeLimitFlag }, ".*.." },
        { { &stage.negativeClipFlag }, ".*.." },
        { { &engine.carrierCutoffFlag, &engine.negativeLimitFlag, &stage.negativeClipFlag }, ".*.." },
        { { &stage.positivePeakFlag }, "..*." },
        { { &engine.stereoOverloadFlag }, "...*" },
    };

    for (const auto& [flags, expected] : cases)
    {
        for (auto* flag : flags)
            *flag = true;

        editor->refreshTick (1000);
        EXPECT_EQ (litLamps(), expected);
        // By 93 ms later the lamp is dark, which also shows that the first refresh used the flag
        // up: one still raised would light it again.
        editor->refreshTick (1093);
        EXPECT_EQ (litLamps(), "....");
    }

    // Prepared with one channel, the stereo lamp ignores its flag.
    prepare (processor, 1);
    engine.stereoOverloadFlag = true;
    tick();
    EXPECT_EQ (litLamps(), "....");
}

TEST_F (Tick, SettingsOutsideTheParametersMakeTheHostSeeAChange)
{
    HostLog host (processor);

    const std::function<void()> changes[] {
        [this] {
            window->dragBy ({ child<LimitLamps>(), 15, 25 }, 0, 20);
        },
        [this] {
            window->click ({ child<VuBridge>(), 152, 126 });
        },
        [this] { window->click (child<Goniometer>()); },
    };

    for (const auto& change : changes)
    {
        change();
        // The log is read after both ticks and holds a single gesture, so the second tick must not
        // repeat the announcement.
        tick();
        tick();
        EXPECT_EQ (host.take(), "begin Dump Info, set Dump Info, end Dump Info");
        EXPECT_FALSE (bar().isModified());
    }

    EXPECT_FLOAT_EQ (processor.negWarnPercent, 90.0f);
    EXPECT_FLOAT_EQ (processor.vuCalDb, -14.0f);
}

TEST_F (Tick, AResizeMakesTheHostSeeOneChangeOnceTheWidthHasSettled)
{
    HostLog host (processor);
    reopen();
    const auto announced = [&]
    {
        pumpMessages();
        return host.take();
    };

    // Tick time alone, so that a slow machine sees the same moments.
    const auto start = now();
    juce::uint32 elapsed = 0;
    const auto ticks = [&] (int count)
    {
        for (int i = 0; i < count; ++i)
            editor->refreshTick (start + (elapsed += 33));
    };

    ticks (20);
    EXPECT_EQ (announced(), "");

    // The host sizes the window a step a tick, and no button of ours is down.
    for (int width = 1000; width <= 1400; width += 50)
    {
        setWidth (width);
        ticks (1);
    }

    // Counted from the tick that saw the last width, nine more reach 297 ms and the tenth 330 ms,
    // so the delay ends between the two.
    ticks (9);
    EXPECT_EQ (announced(), "");
    ticks (1);
    EXPECT_EQ (announced(), "begin Dump Info, set Dump Info, end Dump Info");
    ticks (20);
    EXPECT_EQ (announced(), "");

    // A drag of the corner waits for the release, however long the pointer rests on the way.
    window->press ({ child<juce::ResizableCornerComponent>(), 14, 14 });

    // Each rest lasts 20 * 33 = 660 ms, twice what was enough above, so it is the held button that
    // keeps the host from hearing.
    for (int step = 0; step < 3; ++step)
    {
        window->moveBy (-30, -17);
        ticks (20);
    }

    EXPECT_EQ (announced(), "");
    window->release();
    ticks (1);
    EXPECT_EQ (announced(), "begin Dump Info, set Dump Info, end Dump Info");
    ticks (20);
    EXPECT_EQ (announced(), "");
    EXPECT_FALSE (bar().isModified());
}

TEST_F (Tick, InSilenceNothingIsRepaintedOnceTheNeedlesHaveSettled)
{
    tooltipsOn = 1;
    processor.midiLearnMap.learnEnabled = true;

    for (auto withPictures : { true, false })
    {
        withPictures ? reopen() : reopenWithoutPictures();
        prepare (processor);
        play (makeNoise (2, 480), 5);
        processor.reset();
        play (juce::AudioBuffer<double> (makeSine (2, 4800, -200.0)), 12);
        settle (400);

        // Drops whatever was recorded while the needles fell, so that the check sees just the last
        // 30 ticks.
        window->takeRepaints();
        settle (30);
        EXPECT_EQ (window->takeRepaints().getBounds().toString(), "0 0 0 0");
    }
}

TEST_F (Tick, SilenceThatKeepsPlayingRepaintsOnlyWhatVisiblyChanges)
{
    const juce::AudioBuffer<double> silence (makeSine (2, 1584, -400.0));
    set (ParamIDs::sag, 50.0f);
    prepare (processor);
    reopen();

    for (const auto view : { ScopeView::dots, ScopeView::line, ScopeView::transfer })
    {
        processor.scopeView = view;
        play (makeNoise (2, 1584), 3);
        play (silence, 45);
        settle (200);

        // The plate voltage wanders with the mains, so its needle may move on by a frame.
        for (int i = 0; i < 10; ++i)
        {
            const auto before = window->snapshot();
            window->takeRepaints();
            play (silence, 1);

            // A repaint that left its area looking the same was wasted, so each one has to change
            // at least a pixel. No repaint at all passes too.
            for (const auto area : window->takeRepaints())
                EXPECT_GT (
                    countDifferentPixels (before.getClippedImage (area), window->snapshot().getClippedImage (area)), 0)
                    << view << ": " << area.toString();
        }
    }
}

TEST_F (Tick, ChangesFromOutsideReachTheScreen)
{
    // The order counts, since nothing is undone in between: learn mode is on before a parameter is
    // armed, and armed before the controller arrives.
    const std::function<void()> changes[] {
        [this] { set (ParamIDs::bypass, 1.0f); },
        [] { tooltipsOn = 1; },
        [this] { processor.midiLearnMap.learnEnabled = true; },
        [this] { processor.midiLearnMap.arm (ParamIDs::sag); },
        [this] { processor.midiLearnMap.handleController (7, 0); },
        [this] { processor.scopeView = ScopeView::transfer; },
        [this] { prepare (processor, 1); },
    };

    for (const auto& change : changes)
    {
        const auto before = window->snapshot();
        change();
        tick();
        EXPECT_GT (countDifferentPixels (before, window->snapshot()), 0) << &change - changes;
        expectScreenIsCurrent();
    }
}
} // namespace
} // namespace test
