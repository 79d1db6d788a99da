/*
 * Tests the plugin editor as a window: the width it opens at, what it keeps between openings,
 * which keys it leaves to the host, and what closing it does to open popups, a running drag or a
 * busy audio thread. Apart from the plain width calculation, the tests share a fixture whose
 * processor outlives the editor, so reopen() builds a new editor on the same state. Controls
 * therefore have to be looked up again after a reopen().
 */
#include "tests/support/HandWritten.h"
#include "tests/ui/editor/EditorTest.h"
#include "ui/editor/EditorSize.h"

#include <thread>

namespace test
{
namespace
{
using Editor = EditorTest;

// The display limit in the expected widths works out at 90 percent of each side, converted at the
// 910 by 505 proportion. On 1920 by 1040 the height allows 936, and 936 * 910 / 505 is 1687, less
// than the 1728 that the width allows. On 800 by 600 the result is 720, so the display wins even
// over the 910 minimum. An empty display sets no limit.
TEST (EditorSizing, TheFirstWidthIsTheStoredOrTheDefaultOneWithinWhatTheDisplayAllows)
{
    const struct
    {
        // A stored width of zero or less counts as none; the preferred one is used next, and 910
        // if that is zero too.
        int stored, preferred;
        juce::Rectangle<int> display;
        int expected;
    } cases[] {
        { 1500, 1200, { 1920, 1040 }, 1500 }, { 0, 1200, { 1920, 1040 }, 1200 }, { -5, 0, { 1920, 1040 }, 910 },
        { 400, 0, { 1920, 1040 }, 910 },      { 2275, 0, { 1920, 1040 }, 1687 }, { 2275, 0, { 1200, 1920 }, 1080 },
        { 9000, 0, { 3840, 2160 }, 2275 },    { 1500, 0, { 800, 600 }, 720 },    { 1500, 0, {}, 1500 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (EditorSize::initialWidth (c.stored, c.preferred, c.display), c.expected)
            << c.stored << " on " << c.display.toString();
}

#if JUCE_LINUX
TEST_F (Editor, OpensWithTheDesktopsDoubleClickTimeAndKnobsUseItToo)
{
    const auto desktopSettings = ProcessSandbox::applicationData().getChildFile ("gtk-3.0/settings.ini");
    // Finds the knob anew on each call, because reopen() replaces the one from the round before.
    const auto drive = [this]() -> TestWindow::Spot { return child (ParamIDs::drive); };
    const auto defaultDrive = get (ParamIDs::drive);

    for (const auto systemMs : { 800, 400 })
    {
        ASSERT_TRUE (desktopSettings.getParentDirectory().createDirectory());
        ASSERT_TRUE (
            desktopSettings.replaceWithText ("[Settings]\ngtk-double-click-time = " + juce::String (systemMs)));
        reopen();
        EXPECT_EQ (juce::MouseEvent::getDoubleClickTimeout(), systemMs);

        // Presses 450 ms apart.
        set (ParamIDs::drive, 12.0f);
        window->click (drive());
        window->wait (420);
        window->clickSoon (drive());
        // At 800 ms the second press completes a double click, which puts the knob back to its
        // default. At 400 ms the presses are two single clicks and 12 stays.
        EXPECT_EQ (get (ParamIDs::drive), systemMs > 450 ? defaultDrive : 12.0f) << systemMs;
    }
}
#endif

TEST_F (Editor, KeepsItsWidthAcrossReopeningAndInTheHostsState)
{
    EXPECT_EQ (editor->getLocalBounds().toString(), "0 0 910 505");

    // This takes 910 by 505 to 1001 by 555. The proportion gives 555.5 for that width, hence the
    // tolerance of one pixel.
    window->dragBy ({ child<juce::ResizableCornerComponent>(), 14, 14 }, 91, 50);
    const auto size = editor->getLocalBounds();
    EXPECT_NEAR (size.getWidth(), 1001, 1);
    EXPECT_NEAR (size.getHeight(), 555, 1);

    reopen();
    EXPECT_EQ (editor->getWidth(), size.getWidth());

    const auto state = saveState();
    PluginProcessor copy;
    copy.setStateInformation (state.getData(), (int) state.getSize());
    EXPECT_EQ (PluginEditor (copy).getWidth(), size.getWidth());

    // 1001 - 600 would be 401, so the drag has to stop at the smallest size.
    window->dragBy ({ child<juce::ResizableCornerComponent>(), 14, 14 }, -600, -300);
    EXPECT_EQ (editor->getLocalBounds().toString(), "0 0 910 505");
}

TEST_F (Editor, ARestoreWhileOpenLeavesTheWindowsOwnWidthInTheState)
{
    // The editor is open at 910 when a state with 1400 arrives, and the width in use has to win.
    restoreState (wrapXml (R"(<T519 kv_t519_wwidth="1400"/>)"));
    tick();
    reopen();
    EXPECT_EQ (editor->getWidth(), 910);
}

TEST_F (Editor, UnderAaxOnlyAFreshInstanceGetsTheDefaultPresetFromItsEditor)
{
    // Sag marks the preset: its factory value is 0, so a reading of 40 further down means that the
    // preset was applied.
    set (ParamIDs::sag, 40.0f);
    ASSERT_TRUE (PresetFile::write (PresetFile::getDefaultPresetFile(), processor.capturePreset ("Default", {})));

    // JUCE gives this type to processors as they are constructed, so it is put back right after
    // these four.
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_AAX);
    PluginProcessor fresh, restored, restoredBeforeAnyEditor, handedItsOwnState;
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);

    const auto state = wrapXml (R"(<T519 kv_t519_wwidth="910"/>)");
    restored.setStateInformation (state.getData(), (int) state.getSize());
    EXPECT_NEAR (fresh.getParameterValue (ParamIDs::sag), 0.0f, 0.01f);

    // Only an editor stores a width, so a project saved before one was opened has none.
    const auto noWidth = wrapXml (R"(<T519><PARAM id="kv_t519_sag_s" value="5"/></T519>)");
    restoredBeforeAnyEditor.setStateInformation (noWidth.getData(), (int) noWidth.getSize());

    // As some hosts do before the first editor opens.
    juce::MemoryBlock own;
    // The state goes back unchanged, so this instance must still count as fresh and get the preset
    // with its editor.
    handedItsOwnState.getStateInformation (own);
    handedItsOwnState.setStateInformation (own.getData(), (int) own.getSize());

    // Constructing the editors is enough to apply the preset; no tick comes before the checks.
    const PluginEditor first (fresh), second (restored), third (restoredBeforeAnyEditor), fourth (handedItsOwnState);
    EXPECT_NEAR (fresh.getParameterValue (ParamIDs::sag), 40.0f, 0.01f);
    EXPECT_NEAR (restored.getParameterValue (ParamIDs::sag), 0.0f, 0.01f);
    EXPECT_NEAR (restoredBeforeAnyEditor.getParameterValue (ParamIDs::sag), 5.0f, 0.01f);
    EXPECT_NEAR (handedItsOwnState.getParameterValue (ParamIDs::sag), 40.0f, 0.01f);
}

TEST_F (Editor, TellsTheHostWhichParameterAControlBelongsTo)
{
    EXPECT_EQ (editor->getControlParameterIndex (child (ParamIDs::drive)), 1);
    EXPECT_EQ (editor->getControlParameterIndex (child (ParamIDs::bypass)), 8);
    EXPECT_EQ (editor->getControlParameterIndex (child<VuBridge>()), -1);
}

TEST_F (Editor, LeavesKeysToTheHostWhateverWasClickedLast)
{
    const auto expectKeysPassThrough = [this] (const juce::String& after)
    {
        // False means that nothing in the editor used the key, which leaves it to the host.
        for (auto key : { juce::KeyPress::spaceKey, juce::KeyPress::returnKey, juce::KeyPress::leftKey, (int) 'R' })
            EXPECT_FALSE (window->pressKey (key)) << key << " after " << after;
    };

    for (auto* name : { ParamIDs::drive, ParamIDs::bypass, "MATCH", "A/B", "Help", "MIDI LEARN", "Product surface" })
    {
        window->click (child (name));
        expectKeysPassThrough (name);
    }

    choose ({ "About" });
    expectKeysPassThrough ("opening About");
    window->click (*editor);
    tick();
    expectKeysPassThrough ("closing About");

    choose ({ "MIDI", "Manage MIDI Mappings..." });
    expectKeysPassThrough ("opening the mapping manager");
    window->click (button ("Close"));
    expectKeysPassThrough ("closing the mapping manager");

    window->click (bar());
    EXPECT_FALSE (window->pressKey (juce::KeyPress::spaceKey));
    window->click (button ("CLOSE"));
    expectKeysPassThrough ("the browser");
}

TEST_F (Editor, CanBeClosedWithAnythingOpen)
{
    const std::function<void()> openers[] {
        [this] { choose ({ "MIDI" }); },
        [this] { choose ({ "About" }); },
        [this] {
            choose ({ "MIDI", "Manage MIDI Mappings..." });
        },
        [this] { window->click (bar()); },
        [this]
        {
            // A label is modal while its text is being edited, so closing has a modal component to
            // clear here.
            auto& readOut = child<T519Slider> (ParamIDs::drive).getValueLabel();
            readOut.setVisible (true);
            readOut.showEditor();
        },
    };

    for (const auto& open : openers)
    {
        open();
        reopen();
        tick();
        EXPECT_TRUE (child<PluginGUI>().isShowing());
        EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
    }
}

TEST_F (Editor, ClosingInTheMiddleOfADragEndsTheHostsGesture)
{
    HostLog host (processor);
    window->press (child (ParamIDs::drive));
    window->moveBy (0, -20);
    close();
    // The button is never released, so the end has to come from the closing editor. Without it the
    // host would go on treating the parameter as held.
    EXPECT_EQ (host.take(), "begin Drive, set Drive, end Drive");
}

TEST_F (Editor, OpensAndClosesBesideAnotherWhileAudioRuns)
{
    prepare (processor);
    std::atomic<bool> stop { false };

    std::thread audio (
        [&]
        {
            while (! stop)
                process (processor, makeNoise<float> (2, 256));
        });

    PluginProcessor otherInstance;
    // Declared after its processor so that it is destroyed first, as JUCE requires of an editor.
    const std::unique_ptr<juce::AudioProcessorEditor> otherEditor (otherInstance.createEditor());

    for (int round = 0; round < 4; ++round)
    {
        reopen();
        editor->startTimer (PluginEditor::tickTimerId, 1);
        // A needle above zero proves that the other thread's audio has reached this new editor's
        // meter.
        EXPECT_TRUE (pumpUntil ([this] { return child<VuBridge>().getOutput().needle.getPosition() > 0.0f; }));
        window->snapshot();
    }

    // The checks in the loop do not return on failure, so the thread is joined either way.
    // Destroying it unjoined would end the process.
    stop = true;
    audio.join();
}
} // namespace
} // namespace test
