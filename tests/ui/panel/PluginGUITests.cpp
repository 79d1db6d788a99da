/*
 * Shows the panel in a test window, works it with a simulated pointer and keys, and checks the
 * parameter values, the gestures the host sees and the pixels drawn. The Panel fixture builds it
 * with its pictures or without them, as the two looks differ in drag reach, captions and click
 * zones. Tests put a parameter at a known value with automate, which also empties the host's log,
 * then act on the window and read the log with take.
 */
#include "processor/PluginProcessor.h"
#include "tests/support/HostLog.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Sandbox.h"
#include "tests/ui/panel/Looks.h"
#include "ui/panel/PluginGUI.h"

namespace
{
using Modifiers = juce::ModifierKeys;

std::string oneGestureOn (const std::string& name)
{
    return "begin " + name + ", set " + name + ", end " + name;
}

// The members' order matters: inLook precedes gui because pictures are withheld only from what is
// built during its life, and gui needs the processor. On the way out the window goes before the
// panel it shows.
template <Look look>
class Panel : public test::SandboxTest
{
protected:
    Panel() { gui.setSize (910, 505); }

    float valueOf (const char* id) const { return processor.getParameterValue (id); }

    std::string nameOf (const char* id) const { return processor.apvts.getParameter (id)->name.toStdString(); }

    // Takes the value in the parameter's own units and converts it to the 0 to 1 range of JUCE's
    // parameters. The log is emptied so that the next take holds only what the test does
    // afterwards.
    void automate (const char* id, float value)
    {
        auto& parameter = *processor.apvts.getParameter (id);
        parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
        host.take();
    }

    /** Lets every read-out finish its fade. */
    void settleReadOuts()
    {
        const auto later = juce::Time::getMillisecondCounter() + 1000;
        gui.updateValuePopups (later);
        gui.updateValuePopups (later + 1000);
    }

    /** Hovers the knob until its read-out shows, and clicks the read-out. */
    void clickReadOut (T519Slider& knob)
    {
        window.moveTo (knob);

        // The pointer's events fade the read-out in on the millisecond counter: until that has moved on since the
        // pointer arrived, the read-out is not there to be clicked.
        ASSERT_TRUE (test::pumpUntil (
            [&knob]
            {
                knob.updateValueLabel();
                return knob.getValueLabel().isVisible();
            }));

        settleReadOuts();
        window.click (knob.getValueLabel());
    }

    void typeInto (T519Slider& knob, const juce::String& text, int lastKey = juce::KeyPress::returnKey)
    {
        clickReadOut (knob);
        ASSERT_TRUE (knob.getValueLabel().isBeingEdited());
        // JUCE's label selects its whole text when editing starts, so one delete empties it, and
        // an empty text really is entered as empty.
        window.pressKey (juce::KeyPress::deleteKey);
        window.type (text);
        window.pressKey (lastKey);
    }

    InLook inLook { look };
    PluginProcessor processor;
    PluginGUI gui { processor };
    T519Slider& sag = gui.getKnob (ParamIDs::sag);
    test::HostLog host { processor };
    TestWindow window { gui };
};

using PicturePanel = Panel<Look::picture>;
using VectorPanel = Panel<Look::vector>;
} // namespace

TEST_F (PicturePanel, EveryKnobSendsADragAsOneGestureAndFollowsAutomation)
{
    for (auto* knob : findChildren<T519Slider> (gui))
    {
        const auto id = knob->getName().toStdString();
        SCOPED_TRACE (id);

        automate (id.c_str(), (float) knob->getMinimum());
        const auto atStart = window.snapshot();
        automate (id.c_str(), (float) knob->getMaximum());
        EXPECT_NEAR (knob->getValue(), knob->getMaximum(), 1.0e-4);
        EXPECT_GT (countDifferentPixels (atStart, window.snapshot()), 50);

        window.dragBy (*knob, 0, 200);
        EXPECT_NEAR (valueOf (id.c_str()), knob->getMinimum(), 1.0e-4);
        EXPECT_EQ (host.take(), oneGestureOn (nameOf (id.c_str())));
    }
}

TEST_F (PicturePanel, ADragsReachFollowsTheKnobsWidthAndAltAloneMakesItFine)
{
    // Sag moves 28 of its 140 pixels, a fifth of the sweep, so 20 units. Alt makes that an eighth,
    // 20 / 8 = 2.5, but together with ctrl it has no effect.
    const struct
    {
        const char* id;
        int modifiers;
        float value;
    } drags[] {
        { ParamIDs::sag, 0, 20.0f }, // 70 pixels wide, so 140 for the sweep
        { ParamIDs::sag, Modifiers::altModifier, 2.5f },
        { ParamIDs::sag, Modifiers::altModifier | Modifiers::ctrlModifier, 20.0f },
        { ParamIDs::bias, 0, 27.7f }, // 101 pixels wide
    };

    for (const auto& drag : drags)
    {
        automate (drag.id, 10.0f);
        window.holdModifiers (drag.modifiers);
        window.dragBy (gui.getKnob (drag.id), 0, -28);
        EXPECT_NEAR (valueOf (drag.id), 10.0f + drag.value, 0.06f) << drag.modifiers;
    }
}

TEST_F (PicturePanel, OnlyTheRoundPartsAndTheReadOutsTakeClicks)
{
    // Sag is at (617, 264), 70 by 92, with its picture's centre 35 down.
    EXPECT_EQ (gui.getComponentAt (652, 271), &sag);
    // The centre is (652, 299), so 28 above it hits and 32 above misses. (628, 275) is 24 off both
    // ways, 34 in a straight line, and misses too. Below the circle comes a gap at 332, then the
    // read-out at 346, which counts as the knob.
    EXPECT_EQ (gui.getComponentAt (652, 267), &gui);
    EXPECT_EQ (gui.getComponentAt (628, 275), &gui);
    EXPECT_EQ (gui.getComponentAt (652, 332), &gui);
    EXPECT_EQ (gui.getComponentAt (652, 346), &sag);

    for (auto* lamp : std::array<juce::Component*, 2> { &gui.getBypassSwitch(), &gui.getMatchLamp() })
    {
        EXPECT_EQ (gui.getComponentAt (lamp->getBounds().getCentre().translated (11, 0)), lamp);
        EXPECT_EQ (gui.getComponentAt (lamp->getBounds().getCentre().translated (9, 9)), &gui);
    }
}

TEST_F (PicturePanel, NoReadOutRunsIntoTheHelpBand)
{
    for (auto* knob : findChildren<T519Slider> (gui))
    {
        const auto& readOut = knob->getValueLabel();
        EXPECT_LE (knob->getY() + readOut.getBottom(), 481);
        EXPECT_GT ((float) readOut.getHeight(), readOut.getFont().getHeight());
    }
}

TEST_F (PicturePanel, TheZonesUnderMixSendItToItsEnds)
{
    // The order matters: Mix starts at 0, so a click on the lower zone first would show no change.
    window.click ({ gui, 694, 460 });
    EXPECT_EQ (valueOf (ParamIDs::mix), 100.0f);
    EXPECT_EQ (host.take(), oneGestureOn ("Mix"));
    EXPECT_TRUE (gui.getMouseCursor() == juce::MouseCursor::PointingHandCursor);

    window.click ({ gui, 610, 440 });
    EXPECT_EQ (host.take(), "");
    EXPECT_TRUE (gui.getMouseCursor() == juce::MouseCursor::NormalCursor);

    window.click ({ gui, 610, 460 });
    EXPECT_EQ (valueOf (ParamIDs::mix), 0.0f);
}

TEST_F (PicturePanel, MonoLeavesOutOnlyTheStereoLegend)
{
    const auto stereo = window.snapshot();
    gui.setMono (true);
    const auto mono = window.snapshot();
    const juce::Rectangle<int> lamps (190, 150, 120, 68);

    EXPECT_GT (countDifferentPixels (stereo, mono), 20);
    // As many pixels differ in the whole panel as within the lamps' area, so none differ outside
    // it.
    EXPECT_EQ (countDifferentPixels (stereo, mono),
               countDifferentPixels (stereo.getClippedImage (lamps), mono.getClippedImage (lamps)));
}

TEST_F (PicturePanel, ThePowerLampIsBrightUntilBypassed)
{
    auto& power = gui.getBypassSwitch();
    const auto brightness = [&]
    {
        const auto centre = power.getBounds().getCentre();
        return window.snapshot().getPixelAt (centre.x, centre.y).getPerceivedBrightness();
    };

    const auto running = brightness();
    window.click (power);

    EXPECT_EQ (valueOf (ParamIDs::bypass), 1.0f);
    EXPECT_EQ (host.take(), oneGestureOn ("Bypass"));
    EXPECT_LT (brightness(), running - 0.1f);
}

TEST_F (PicturePanel, MatchLightsWithHysteresis)
{
    auto suggestion = 0.0f;
    gui.setMatchCallbacks ([&] { return suggestion; }, {});
    const auto dark = window.snapshot();

    // The lamp goes by size, not sign, and by what came before: 0.3 leaves it dark on the way up
    // but lit on the way down from 0.35, until 0.25 puts it out.
    for (const auto& [db, lit] :
         { std::pair { 0.3f, false }, { 0.35f, true }, { 0.3f, true }, { 0.25f, false }, { -2.0f, true } })
    {
        suggestion = db;
        gui.updateMatchLamp();
        EXPECT_EQ (countDifferentPixels (dark, window.snapshot()) > 0, lit) << db;
    }

    // Everything below repeats the state the panel is already in, so nothing may ask for a
    // repaint.
    window.takeRepaints();
    gui.updateMatchLamp();
    gui.updateValuePopups();
    gui.setDefeatedKnobs (0);
    gui.setMono (false);
    EXPECT_TRUE (window.takeRepaints().isEmpty());
}

TEST_F (VectorPanel, MatchMovesOutputTrimWithinItsRangeInOneGesture)
{
    auto timesApplied = 0;
    gui.setMatchCallbacks ([] { return 3.0f; }, [&] { ++timesApplied; });

    // -5 + 3 = -2 fits the range, while 11 + 3 = 14 stops at the trim's maximum of 12; the
    // callback still runs for both clicks.
    for (const auto& [before, after] : { std::pair { -5.0f, -2.0f }, { 11.0f, 12.0f } })
    {
        automate (ParamIDs::outputTrim, before);
        window.click (gui.getMatchLamp());
        EXPECT_NEAR (valueOf (ParamIDs::outputTrim), after, 1.0e-4f);
        EXPECT_EQ (host.take(), oneGestureOn ("Output Trim"));
    }

    EXPECT_EQ (timesApplied, 2);
}

TEST (MatchLamp, FlashesTwiceFromTheLastClick)
{
    LampButton lamp;
    lamp.startFlash (800);
    lamp.startFlash (1000);

    // Counted from 1000, the lamp is lit, dark and lit for 150 ms each and then stays dark. At
    // 1150 a flash begun at 800 would be 350 ms old and in its second lit stretch, so the dark
    // lamp there proves that the later click restarts the count.
    for (const auto& [now, lit] :
         { std::pair { 1149u, true }, { 1150u, false }, { 1300u, true }, { 1450u, false }, { 1600u, false } })
    {
        lamp.update (0.0f, now);
        EXPECT_EQ (lamp.isLit(), lit) << now;
    }
}

TEST_F (VectorPanel, HasCaptionsAFixedDragAndNoZones)
{
    EXPECT_EQ (std::ranges::count_if (findChildren<juce::Label> (gui), &juce::Label::isVisible), 8);

    // This corner lies outside the round part that takes clicks in the picture look, and a
    // sideways drag turns the knob as well.
    window.dragBy ({ sag, 1, 1 }, 50, 0);
    EXPECT_NEAR (valueOf (ParamIDs::sag), 20.0f, 0.06f);

    window.click ({ gui, 694, 460 });
    EXPECT_EQ (valueOf (ParamIDs::mix), 0.0f);
}

TEST_F (VectorPanel, TheReadOutShowsWhileHoveredAndThenGoes)
{
    automate (ParamIDs::sag, 42.0f);
    window.moveTo (sag);
    settleReadOuts();
    EXPECT_TRUE (sag.getValueLabel().isVisible());
    EXPECT_EQ (sag.getValueLabel().getText(), "42.0");

    window.moveAway();
    settleReadOuts();
    EXPECT_FALSE (sag.getValueLabel().isVisible());
}

TEST_F (VectorPanel, TypingSetsAValueInOneGestureAndAnythingElseChangesNothing)
{
    // Each row starts from the value the row before it left. Text without a number, nothing, nan
    // and 1e999, which overflows, are refused and leave -3.46 standing. 100 is held to the maximum
    // of 24, and entering it again opens no gesture since the value is already there. A decimal
    // comma counts as a point.
    const struct
    {
        const char* id;
        const char* typed;
        const char* shown;
        bool changes;
    } cases[] {
        { ParamIDs::drive, "-3.456", "-3.46", true }, { ParamIDs::drive, "abc", "-3.46", false },
        { ParamIDs::drive, "", "-3.46", false },      { ParamIDs::drive, "nan", "-3.46", false },
        { ParamIDs::drive, "1e999", "-3.46", false }, { ParamIDs::drive, "+100 dB", "24.00", true },
        { ParamIDs::drive, "100", "24.00", false },   { ParamIDs::bias, "-6", "-6.0 V", true },
        { ParamIDs::bias, "V", "-6.0 V", false },     { ParamIDs::mix, "30", "30% D", true },
        { ParamIDs::mix, "30,5", "30.5% D", true },
    };

    for (const auto& [id, typed, shown, changes] : cases)
    {
        SCOPED_TRACE (typed);
        typeInto (gui.getKnob (id), typed);
        EXPECT_EQ (gui.getKnob (id).getValueLabel().getText(), shown);
        EXPECT_EQ (processor.apvts.getParameter (id)->getCurrentValueAsText(), shown);
        EXPECT_EQ (host.take(), changes ? oneGestureOn (nameOf (id)) : "");
    }

    typeInto (sag, "50", juce::KeyPress::escapeKey);
    EXPECT_EQ (host.take(), "");
}

TEST_F (VectorPanel, AReadOutThatWasOpenDuringAutomationCatchesUp)
{
    clickReadOut (sag);
    automate (ParamIDs::sag, 70.0f);
    // Escape gives up the edit, which must bring in the automated 70 and not write back the value
    // from when the read-out was opened.
    window.pressKey (juce::KeyPress::escapeKey);
    settleReadOuts();

    EXPECT_EQ (sag.getValueLabel().getText(), "70.0");
    EXPECT_EQ (valueOf (ParamIDs::sag), 70.0f);
}

TEST_F (VectorPanel, ADoubleClickResetsAndWithShiftAlsoTellsTheTrimsOwner)
{
    auto shiftDoubleClicks = 0;
    gui.wireTrimGestures ([] (juce::Slider*) {}, [&] { ++shiftDoubleClicks; });

    automate (ParamIDs::depth, 0.6f);
    window.doubleClick (gui.getKnob (ParamIDs::depth));
    EXPECT_NEAR (valueOf (ParamIDs::depth), 0.95f, 1.0e-4f);

    window.doubleClick (gui.getKnob (ParamIDs::inputTrim));
    EXPECT_EQ (shiftDoubleClicks, 0);

    window.holdModifiers (Modifiers::shiftModifier);
    window.doubleClick (gui.getKnob (ParamIDs::inputTrim));
    EXPECT_EQ (shiftDoubleClicks, 1);
}

TEST_F (VectorPanel, AHookTakesTheWholeClickEvenAfterAnEarlierDrag)
{
    window.dragBy (sag, 0, -50);
    host.take();
    auto intercepted = 0;

    for (const auto& target : gui.getLearnTargets())
    {
        target.hooks->shouldInterceptLeftClick = [] { return true; };
        target.hooks->onLeftClickIntercepted = [&] { ++intercepted; };
        target.hooks->onRightClick = [] { return true; };
    }

    window.dragBy (sag, 0, -80);
    window.doubleClick (sag);
    window.click (gui.getBypassSwitch());
    window.press (sag, TestWindow::rightButton);
    window.moveBy (0, -80);
    window.release();

    // The drag counts once, the double click once for each press, and the switch once: 1 + 2 + 1 =
    // 4. The right press goes to onRightClick and adds nothing.
    EXPECT_EQ (intercepted, 4);
    EXPECT_EQ (host.take(), "");
}

TEST_F (VectorPanel, TheRightButtonLeavesNoGestureOpenAndFlipsNoSwitch)
{
    // With no hook set, the press opens a gesture and closes it again without setting a value; a
    // begin alone would leave it open in the host.
    window.rightClick (sag);
    EXPECT_EQ (host.take(), "begin Sag, end Sag");

    window.rightClick (gui.getBypassSwitch());
    EXPECT_EQ (host.take(), "");
}

TEST_F (VectorPanel, DefeatVeilsTheOneKnob)
{
    const auto plain = window.snapshot();

    for (const auto& [bit, id] : { std::pair { 1, ParamIDs::drive },
                                   { 2, ParamIDs::sag },
                                   { 4, ParamIDs::bias },
                                   { 16, ParamIDs::inputTrim },
                                   { 32, ParamIDs::outputTrim },
                                   { 64, ParamIDs::mix } })
    {
        gui.setDefeatedKnobs (bit);
        const auto veiled = window.snapshot();
        const auto area = gui.getKnob (id).getBounds();

        // Each pass replaces the whole mask, so the knob veiled before has to clear: any trace of
        // it would lie outside the current knob's area and upset the equal counts.
        EXPECT_GT (countDifferentPixels (plain, veiled), 1000);
        EXPECT_EQ (countDifferentPixels (plain, veiled),
                   countDifferentPixels (plain.getClippedImage (area), veiled.getClippedImage (area)));
    }

    // Bits 8 and 128 veil nothing on the panel.
    gui.setDefeatedKnobs (8 | 128);
    EXPECT_EQ (countDifferentPixels (plain, window.snapshot()), 0);
}

TEST_F (PicturePanel, AMissingPictureCostsOnlyItsOwnControlItsLook)
{
    // Has to exist before partial is built; the fixture's gui was built earlier and has all its
    // pictures.
    const WithheldPictures missing { Picture::sagKnob, Picture::matchButton, Picture::stereoOverlay };
    PluginGUI partial (processor);
    partial.setSize (910, 505);
    // Mono hides the stereo legend here, so partial, which lacks that picture, does not differ in
    // that place.
    gui.setMono (true);

    const auto differencesIn = [&] (juce::Rectangle<int> area)
    { return countDifferentPixels (gui.createComponentSnapshot (area), partial.createComponentSnapshot (area)); };

    EXPECT_GT (differencesIn (sag.getBounds()), 0);
    EXPECT_GT (differencesIn (gui.getMatchLamp().getBounds()), 0);
    // The two areas add up to the whole panel's count, so no other control changed its look.
    EXPECT_EQ (differencesIn (gui.getLocalBounds()),
               differencesIn (sag.getBounds()) + differencesIn (gui.getMatchLamp().getBounds()));
}

using PanelPictures = test::SandboxTest;

// Uses the bare sandbox, since the Panel fixture's own gui would stay open and keep the pictures
// decoded.
TEST_F (PanelPictures, AreLetGoOnlyOnceTheLastPanelIsGone)
{
    PluginProcessor processor;
    auto now = juce::Time::getMillisecondCounter();
    std::optional<PluginGUI> first (std::in_place, processor), second (std::in_place, processor);

    for (auto* panel : { &*first, &*second })
        panel->setSize (910, 505);

    const auto shown = first->createComponentSnapshot (first->getLocalBounds());
    first.reset();
    // The time jumps by ten times the linger period, so age alone would let the pictures go; the
    // second panel is what keeps them.
    releaseUnusedPictures (now += 10 * unusedPicturesLingerMs);
    EXPECT_TRUE (arePicturesDecoded()) << "while a panel is open";

    second.reset();
    releaseUnusedPictures (now += 10 * unusedPicturesLingerMs);
    EXPECT_FALSE (arePicturesDecoded()) << "held by something a panel left behind";

    // They are decoded again, to the same pixels.
    first.emplace (processor);
    first->setSize (910, 505);
    EXPECT_EQ (countDifferentPixels (shown, first->createComponentSnapshot (first->getLocalBounds())), 0);
}
