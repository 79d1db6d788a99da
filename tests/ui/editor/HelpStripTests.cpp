/*
 * Checks the one-line help strip: which text it shows for the control under the pointer, how it is
 * switched on and off, how long its messages stand, and whether its texts fit. A test points at
 * something, ticks the editor and reads the strip, because the text is brought up to date by the
 * tick. Where timing matters, refreshTick() is given a computed time, so nothing has to wait for
 * real. Tests of messages turn the tooltips off first, which leaves the strip empty unless a
 * message is showing.
 */
#include "tests/support/FileHelpers.h"
#include "tests/ui/editor/EditorTest.h"
#include "ui/common/HelpSwitch.h"
#include "ui/editor/HelpTexts.h"

#include <set>

namespace test
{
namespace
{
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class HelpStrip : public EditorTest
{
protected:
    HelpStrip() { tooltipsOn = 1; }

    std::string hover (TestWindow::Spot spot)
    {
        window->moveTo (spot);
        tick (HoldMs::startup);
        return stripText();
    }

    // Asks the gauge for its help on a grid of 3 pixels, without moving the pointer. A zone at
    // least 3 pixels wide and high is always hit, and the set drops the repeats.
    template <typename Gauge>
    void collectZoneTexts (std::set<juce::String>& texts) const
    {
        const auto& gauge = child<Gauge>();

        for (int y = 0; y < gauge.getHeight(); y += 3)
            for (int x = 0; x < gauge.getWidth(); x += 3)
                texts.insert (gauge.helpAt ({ x, y }));
    }
};

TEST_F (HelpStrip, ExplainsWhateverIsUnderThePointer)
{
    const auto faces = findChildren<ToleranceFace> (*editor);

    const std::pair<TestWindow::Spot, const char*> cases[] {
        { child (ParamIDs::depth), "How far the signal swings" },
        { child (ParamIDs::drive), "How hard the signal hits" },
        { child<T519Slider> (ParamIDs::drive).getValueLabel(), "How hard the signal hits" },
        { child (ParamIDs::sag), "How soft the power supply" },
        { child (ParamIDs::mismatch), "How unequal" },
        { child (ParamIDs::inputTrim), "The level into" },
        { child (ParamIDs::outputTrim), "The final level" },
        { child (ParamIDs::mix), "Dry/wet blend" },
        { child (ParamIDs::bypass), "Switches the processing out" },
        { *faces[0], "Where Depth is set" },
        { *faces[1], "Where Tube Mismatch is set" },
        { child<SagMeter>(), "The power-supply voltage" },
        { child<ModulationMeter>(), "How hard the signal works" },
        { { child<LimitLamps>(), 84, 18 }, "Positive peaks are reaching" },
        { { child<VuBridge>(), 8, 40 }, "The highest peaks of your input" },
        { child<Goniometer>(), "X-Y LINE" },
        { child ("Bypass"), "Red while T519 is bypassed" },
        { child ("Previous preset"), "Previous preset" },
        { bar(), "Click the name to browse" },
        { child ("Next preset"), "Next preset" },
        { button ("MIDI LEARN"), "Click a knob or the POWER lamp" },
        { child ("Help"), "Switches this help line" },
        { child ("A/B"), "Two complete settings" },
        { child ("Copy"), "Makes B match" },
        { button ("MENU"), "About, the manuals" },
        { { *editor, 455, 35 }, "T519 DUNMERE. Hover over any knob" },
    };

    // The cases run one after another on the same editor, so each text also has to replace the one
    // before it.
    for (const auto& [spot, beginning] : cases)
        EXPECT_THAT (hover (spot), StartsWith (beginning));
}

TEST_F (HelpStrip, TextsFollowTheStateTheyDescribe)
{
    EXPECT_THAT (hover (child (ParamIDs::bias)), EndsWith ("level. The stereo sides stay clean."));
    // The same knob gets a different ending with one channel, where there are no stereo sides to
    // speak of.
    prepare (processor, 1);
    EXPECT_THAT (hover (child (ParamIDs::bias)), EndsWith ("level - the sound of a 1930s transmitter."));

    processor.matchDb = 1.5f;
    EXPECT_THAT (hover (child<LampButton>()), HasSubstr ("Right now: +1.5 dB. Lights"));

    // Switching to the other setting turns the copy direction round: "Makes B match" becomes
    // "Makes A match".
    window->click (child ("A/B"));
    EXPECT_THAT (hover (child ("Copy")), StartsWith ("Makes A match"));
}

TEST_F (HelpStrip, KeepsExplainingAKnobWhileItIsDragged)
{
    window->press (child (ParamIDs::drive));
    tick();
    // The button is still down, so the pointer passes over the meter while Drive keeps the strip.
    // After the release the same spot explains itself.
    EXPECT_THAT (hover (child<SagMeter>()), StartsWith ("How hard the signal hits"));

    window->release();
    EXPECT_THAT (hover (child<SagMeter>()), StartsWith ("The power-supply voltage"));
}

TEST_F (HelpStrip, ExplainsNothingThatAnOverlayCovers)
{
    window->click (bar());
    // The scope is still there beneath the browser, so the idle text shows that the covered
    // control is not the one explained.
    EXPECT_EQ (hover (child<Goniometer>()), kIdleHelpText);
    window->click (button ("CLOSE"));

    choose ({ "MIDI", "Manage MIDI Mappings..." });
    EXPECT_EQ (hover (child<SagMeter>()), kIdleHelpText);
}

TEST_F (HelpStrip, IsSwitchedByItsIconTheMenuOrAClickOnItself)
{
    // The actions build on each other, starting from on. A right click and a drag off the icon
    // change nothing. The double click goes from off to on, so it counts as one switch; two would
    // end at off again.
    const std::pair<std::function<void()>, bool> actions[] {
        { [this] { window->click (child ("Help")); }, false },
        { [this] { choose ({ "Tooltip is OFF" }); }, true },
        { [this] { window->rightClick (strip()); }, true },
        { [this] { window->click (strip()); }, false },
        { [this] { window->doubleClick (strip()); }, true },
        { [this] { window->drag (child ("Help"), child ("A/B")); }, true },
        { [this] { choose ({ "Tooltip is ON" }); }, false },
    };

    for (const auto& [action, expectedOn] : actions)
    {
        action();
        tick();
        EXPECT_EQ (SettingsFile::getValue ("tooltip_on"), expectedOn ? "1" : "0");
        EXPECT_EQ (stripText().empty(), ! expectedOn);
        EXPECT_EQ (shouldShowHelpHints(), expectedOn);
    }

    close();
    EXPECT_FALSE (shouldShowHelpHints());
}

TEST_F (HelpStrip, SaysItIsOnForAsLongAsAnyBriefMessage)
{
    tooltipsOn = 0;
    // Taken before the click, so that the last millisecond of the hold, counted from here, cannot
    // fall after the message has run out.
    const auto before = now();
    window->click (child ("Help"));

    editor->refreshTick (before + HoldMs::brief - 1);
    EXPECT_EQ (stripText(), kHelpSwitchedOnText);
    tick (HoldMs::brief);
    EXPECT_THAT (stripText(), StartsWith ("Switches this help line"));
}

TEST_F (HelpStrip, TheFirstEditorSaysWhyTheDefaultPresetCouldNotBeWritten)
{
    tooltipsOn = 0;
    // Has to come before the processor is constructed, so that its attempt to write the preset
    // fails.
    blockFolder (bank());
    PluginProcessor unlucky;

    const auto before = now();
    PluginEditor first (unlucky);
    const auto& label = findChild<juce::Label> (first, "Help strip");
    first.refreshTick (before + 7999);
    EXPECT_THAT (label.getText().toStdString(), StartsWith ("The startup Default could not be written: "));
    // Counted from a later now() than the first check, so the eight seconds are over however long
    // the lines between took.
    first.refreshTick (now() + 8000);
    EXPECT_EQ (label.getText(), "");

    // The first editor has used up the message, so another one on the same processor stays silent.
    const PluginEditor second (unlucky);
    EXPECT_EQ (findChild<juce::Label> (second, "Help strip").getText(), "");
}

// A damaged Default would otherwise give factory values without a word.
TEST_F (HelpStrip, TheFirstEditorSaysThatTheDefaultPresetCouldNotBeRead)
{
    tooltipsOn = 0;
    // The file exists but breaks off inside a tag, so it cannot be parsed. It must be in place
    // before the processor is constructed.
    putFile (PresetFile::getDefaultPresetFile(), "<T519PRESET><broken");
    PluginProcessor fresh;
    PluginEditor first (fresh);
    first.refreshTick (now());
    EXPECT_EQ (findChild<juce::Label> (first, "Help strip").getText(),
               "PRESETS - could not read the startup Default \"Default.T519Preset\", so this instance starts from the "
               "factory settings.");
}

// Whatever read the settings first, the next sentence says so, and only once.
TEST_F (HelpStrip, SaysOnceWhereSettingsThatCouldNotBeReadWereKept)
{
    tooltipsOn = 0;
    // Matches the whole sentence by its start, its end and the quoted name of the file that the
    // unreadable settings were kept as.
    const auto says = [] (const char* keptAs)
    {
        return AllOf (StartsWith ("SETTINGS - could not read them"), HasSubstr ("\"" + std::string (keptAs) + "\""),
                      EndsWith ("The favorites start again."));
    };

    // The byte \xe9 followed by a slash is not valid UTF-8, so the file cannot be read although
    // its tags are complete.
    putFile (SettingsFile::getFile(), "<PROPERTIES><VALUE name='favourites' val='Caf\xe9/Pad'/></PROPERTIES>");
    readGlobalSettings(); // as the first instance in a process does
    tick();
    EXPECT_THAT (stripText(), says ("T519 Dunmere_Globals.settings.unreadable"));

    for (auto width : { 910, 1820 })
    {
        setWidth (width);
        // The text has to fit inside the strip's border, so the border is taken off before
        // comparing.
        const auto room = strip().getBorderSize().subtractedFrom (strip().getLocalBounds());
        EXPECT_LT (compat::textWidth (strip().getFont(), strip().getText()), (float) room.getWidth()) << width;
    }

    {
        // Gone before the browser opens, so that its own tick cannot take the next sentence.
        PluginEditor second (processor);
        second.refreshTick (now());
        EXPECT_EQ (findChild<juce::Label> (second, "Help strip").getText(), "");
    }

    // It stands until the user has acted in the editor, and for ten seconds at least.
    tick (3 * StandingNotice::minimumMs);
    EXPECT_THAT (stripText(), says ("T519 Dunmere_Globals.settings.unreadable"));

    // Opening the browser reads the stars.
    putFile (SettingsFile::getFile(), std::string (100, '\x01'));
    window->click (bar());
    tick();
    const auto& browser = child<KVBankBrowser>();
    EXPECT_THAT (browser.getStripText().toStdString(), says ("T519 Dunmere_Globals.settings.unreadable"));

    // The click on the bar was the user's act, so by this time the first sentence may go and the
    // second takes its place. Its file is numbered (2) because the first kept file already has the
    // plain name.
    const auto secondShownAt = now() + 3 * StandingNotice::minimumMs;
    editor->refreshTick (secondShownAt);
    EXPECT_THAT (browser.getStripText().toStdString(), says ("T519 Dunmere_Globals.settings (2).unreadable"));
    // With the browser open the sentence stands in the browser's strip and not in this one as
    // well.
    EXPECT_EQ (stripText(), "");

    // A key is an act too.
    editor->keyStateChanged (true);
    editor->refreshTick (secondShownAt + StandingNotice::minimumMs - 1);
    EXPECT_THAT (browser.getStripText().toStdString(), says ("T519 Dunmere_Globals.settings (2).unreadable"));

    // The key press and the full minimum time have now both been met. The browser's strip is then
    // ticked past a hold of its own before the sentence has to be gone.
    editor->refreshTick (secondShownAt + StandingNotice::minimumMs);
    child<KVBankBrowser>().tick (secondShownAt + StandingNotice::minimumMs + HoldMs::important + 1);
    EXPECT_THAT (browser.getStripText().toStdString(), Not (HasSubstr ("SETTINGS")));
}

TEST_F (HelpStrip, EveryTextOfThePictureLayoutFitsWholeAtEverySize)
{
    std::set<juce::String> texts { kHelpSwitchedOnText };
    // A negative value with two digits makes the sentence with the suggested gain longer than 1.5
    // would.
    processor.matchDb = -12.0f;

    for (auto numChannels : { 2, 1 })
    {
        prepare (processor, numChannels);
        // One click in each round, so the texts for both settings are collected.
        window->click (child ("A/B"));

        for (auto* component : findChildren<juce::Component> (*editor))
            if (component->isShowing())
                texts.insert (hover (*component));

        // The view is set directly, because clicks on the scope do not step it in mono.
        for (auto view : { ScopeView::dots, ScopeView::transfer, ScopeView::line })
        {
            processor.scopeView = view;
            tick();
            collectZoneTexts<Goniometer> (texts);
        }

        collectZoneTexts<ModulationMeter> (texts);
        collectZoneTexts<LimitLamps> (texts);
        collectZoneTexts<VuBridge> (texts);
    }

    // Guards the collecting itself: if the loops above found too few texts, the fitting below
    // would pass without having tested much.
    ASSERT_GE (texts.size(), 43u);

    // Steps by single pixels from 910 to 940, where the room is tightest, then by 89. Since 940 +
    // 15 * 89 is 2275, the last round lands exactly on the largest width.
    for (int width = 910; width <= 2275; width += width < 940 ? 1 : 89)
    {
        setWidth (width);
        const auto room = strip().getBorderSize().subtractedFrom (strip().getLocalBounds());
        ASSERT_LE (strip().getFont().getHeight(), (float) room.getHeight());

        for (const auto& text : texts)
            ASSERT_LT (compat::textWidth (strip().getFont(), text), (float) room.getWidth()) << width << ": " << text;
    }
}
} // namespace
} // namespace test
