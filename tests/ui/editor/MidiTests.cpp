/*
 * Tests how MIDI controllers are learned, listed, saved, loaded and cleared, by clicking in the
 * editor and by feeding controller values straight into the processor's map. A controller takes
 * the control that was armed before it, and direct calls to save and load stand for what a file
 * dialog would hand back. Results are read from the map in memory, from the messages on the strip
 * or in the manager, and from a newly built processor, which shows what reached the shared current
 * file. The second fixture extends the first and starts with the manager open on four known
 * mappings. One test needs no editor and checks how the remove question is broken into lines.
 */
#include "platform/JuceCompat.h"
#include "tests/support/DrawnText.h"
#include "tests/support/FileHelpers.h"
#include "tests/ui/editor/EditorTest.h"
#include "ui/editor/MidiMapConfirmOverlay.h"

namespace test
{
namespace
{
using Panel = t519p::MidiMapManagePanel;
using testing::ElementsAre;
using testing::IsEmpty;

// Expected wherever a change took effect in this instance but could not be written: after
// forgetting, after learning and after clearing all.
constexpr auto notYetSaved =
    "MIDI - could not save the mappings. T519 tries again with the next change and as it closes; until then only "
    "this instance has the change.";

class MidiLearn : public EditorTest
{
protected:
    /** Drive on CC 1 and CC 70, Sag on CC 7, Bias on CC 12. */
    void loadFourMappings()
    {
        // The file stays in scratch(), so "Four.t519midi" turns up in the folder listings that
        // tests compare. Loading goes through the editor and therefore shows a message too.
        const auto file = scratch().getChildFile ("Four.t519midi");
        file.replaceWithText (R"(<T519MIDIMAP><map cc="1" param="kv_t519_drive_s"/><map cc="7" param="kv_t519_sag_s"/>
            <map cc="12" param="kv_t519_bias_s"/><map cc="70" param="kv_t519_drive_s"/></T519MIDIMAP>)");
        editor->loadMidiMappings (file);
    }

    // Builds a second processor that reads the current file, so the count tells what is on disk,
    // whatever the map of this instance holds.
    static size_t countMappingsOfANewInstance() { return PluginProcessor().midiLearnMap.getMappings().size(); }

    // Refers to the processor's own map, so it can still be used after reopen() has given the test
    // a new editor.
    MidiLearnMap& map = processor.midiLearnMap;
};

TEST_F (MidiLearn, AClickArmsAControlWithoutMovingItAndTheNextControllerTakesIt)
{
    HostLog host (processor);
    set (ParamIDs::sag, 30.0f);
    // Throws away the record of the move made by set, so the later check for an empty record
    // covers the clicks and drags alone.
    host.take();
    window->click (button ("MIDI LEARN"));

    window->click (child (ParamIDs::bypass));
    EXPECT_TRUE (map.isArmed (ParamIDs::bypass));
    // The drag would turn the knob and the double-click could reset it, but in learn mode both may
    // do no more than arm it. Sag is armed after bypass, so the controller goes to Sag.
    window->dragBy (child (ParamIDs::sag), 0, -30);
    window->doubleClick (child (ParamIDs::sag));
    EXPECT_EQ (host.take(), "");

    map.handleController (20, 127);
    EXPECT_EQ (map.getControllerFor (ParamIDs::sag), 20);
    // The top controller value 127 must land on the top of the knob's range, 100, up from the 30
    // set at the start.
    EXPECT_NEAR (child<T519Slider> (ParamIDs::sag).getValue(), 100.0, 0.001);
}

TEST_F (MidiLearn, LearnModeOutlivesTheEditorButClosingItOrSwitchingItOffDisarms)
{
    const auto plain = window->snapshot();
    window->click (button ("MIDI LEARN"));
    window->click (child (ParamIDs::sag));
    // Learn mode survives this, as the button shows, but the armed control does not: the
    // controller that follows finds nothing to take.
    reopen();
    EXPECT_TRUE (button ("MIDI LEARN").getToggleState());
    map.handleController (20, 127);
    EXPECT_THAT (map.getMappings(), IsEmpty());

    window->click (child (ParamIDs::sag));
    // Draws the editor once with the control armed. The last comparison with the plain picture
    // then shows that switching learn mode off also removes the marks.
    window->snapshot();
    window->click (button ("MIDI LEARN"));
    map.handleController (20, 127);
    EXPECT_THAT (map.getMappings(), IsEmpty());
    EXPECT_EQ (countDifferentPixels (plain, window->snapshot()), 0);
}

TEST_F (MidiLearn, TheMarksStayBehindTheBrowser)
{
    window->click (bar());
    // Takes just the part of the window that the browser covers, since the marks may well show
    // beside it.
    const auto browser = [this] { return window->snapshot().getClippedImage (child<KVBankBrowser>().getBounds()); };
    const auto plain = browser();

    map.learnEnabled = true;
    tick();
    EXPECT_EQ (countDifferentPixels (plain, browser()), 0);
}

TEST_F (MidiLearn, ARightClickForgetsEveryControllerOfAMappedControl)
{
    reopenWithoutPictures();
    loadFourMappings();

    // Mix has no controller in the four mappings, so there is nothing to forget and no menu opens.
    window->rightClick (child (ParamIDs::mix));
    EXPECT_FALSE (child<InlineMenu>().isVisible());

    window->rightClick (child (ParamIDs::drive));
    // The item names the first controller alone, but Drive is also on CC 70. Both must go, which
    // leaves 2 of the 4 mappings, on disk as well.
    window->click (findMenuItem (*editor, "MIDI Forget (CC 1)"));
    EXPECT_EQ (map.getControllerFor (ParamIDs::drive), -1);
    EXPECT_EQ (countMappingsOfANewInstance(), 2u);
}

TEST_F (MidiLearn, SavingAddsTheExtensionAndKeepsTheRestOfTheName)
{
    loadFourMappings();

    // The ".2" of the second name looks like an extension but belongs to the name, so the real
    // extension is added after it and must not replace it.
    for (auto* name : { "Set 1", "Set 1.2", "Set 2.t519midi" })
        editor->saveMidiMappings (scratch().getChildFile (name));

    EXPECT_EQ (stripText(), "MIDI - saved 4 mappings to \"Set 2.t519midi\".");

    for (auto* name : { "Set 1.t519midi", "Set 1.2.t519midi", "Set 2.t519midi" })
    {
        // Loading adds to what the map holds, so without this the count of 4 would prove nothing
        // about the file.
        map.clearAll();
        editor->loadMidiMappings (scratch().getChildFile (name));
        EXPECT_EQ (map.getMappings().size(), 4u) << name;
    }

    // Without its spaces, nothing is left of this name.
    expectMessage ("MIDI - a mapping file needs a name. Nothing was saved.", 4000,
                   [this] { editor->saveMidiMappings (scratch().getChildFile ("  .t519midi")); });
    EXPECT_EQ (listing (scratch()), "Four.t519midi|Set 1.2.t519midi|Set 1.t519midi|Set 2.t519midi");
}

// Every instance shares the current file, which changes only under its lock; the file window opens beside it.
TEST_F (MidiLearn, SavingUnderTheNameOfTheCurrentFileIsRefused)
{
    loadFourMappings();
    const auto current = MidiLearnMap::getCurrentFile();
    const auto before = bytesOf (current);

    // With the extension added and the spaces round the name removed, all three come down to the
    // current file. The path is compared as it would be written, not as it was typed.
    for (auto* name : { "Current.t519midi", "Current", " Current.t519midi " })
        expectMessage ("MIDI - \"Current.t519midi\" holds the mappings in use, which T519 keeps up to date itself. "
                       "Save under another name. Nothing was saved.",
                       4000, [&] { editor->saveMidiMappings (current.getSiblingFile (name)); });

    EXPECT_EQ (bytesOf (current), before);
    EXPECT_EQ (countMappingsOfANewInstance(), 4u);
}

TEST_F (MidiLearn, TheRestOfTheDoubleClickThatClosedTheFileDialogLeavesItsQuestionOpen)
{
    const auto file = scratch().getChildFile ("Sag on seven.t519midi");
    // Makes a file with a single mapping. Loading the four afterwards ensures that replacing the
    // file would change its text, so the comparison below can notice it.
    map.arm (ParamIDs::sag);
    map.handleController (7, 0);
    editor->saveMidiMappings (file);
    const auto sagOnSeven = file.loadFileAsString();
    loadFourMappings();

    // The dialog is a window of its own, on whose Save button the first click of the double-click lands.
    juce::Component dialog;
    dialog.setSize (300, 200);
    TestWindow dialogWindow (dialog);

    // Functions instead of fixed spots, because the rows exist only once the question is open.
    const std::pair<const char*, std::function<TestWindow::Spot()>> secondPresses[] {
        { "Replace It", [this] { return findMenuItem (*editor, "Replace It"); } },
        { "Cancel", [this] { return findMenuItem (*editor, "Cancel"); } },
        { "beside the question", [this] { return TestWindow::Spot (*editor, 5, 400); } },
    };

    for (const auto& [where, spot] : secondPresses)
    {
        // The first press lands in the dialog's window and the second in the editor's, so the
        // editor has to ignore a press that follows one it did not receive itself.
        dialogWindow.click (dialog);
        editor->saveMidiMappings (scratch().getChildFile ("Sag on seven"));
        window->clickSoon (spot());

        EXPECT_TRUE (child<InlineMenu>().isVisible()) << where;
        EXPECT_EQ (file.loadFileAsString(), sagOnSeven) << where;
        // A click that is not part of the double-click must be taken. It also closes the question
        // for the next round.
        window->click (findMenuItem (*editor, "Cancel"));
    }
}

TEST_F (MidiLearn, SavingOverAFileAsksFirstHoweverItsNameWasTyped)
{
    const auto file = scratch().getChildFile ("Sag on seven.t519midi");
    map.arm (ParamIDs::sag);
    map.handleController (7, 0);
    editor->saveMidiMappings (scratch().getChildFile ("Sag on seven"));
    // No file has this name yet, so the first save asks nothing.
    EXPECT_FALSE (child<InlineMenu>().isVisible());

    const auto sagOnSeven = file.loadFileAsString();
    loadFourMappings();

    // Reads every row of the menu, including the two that form the question and are not answers.
    const auto question = [this]
    {
        std::vector<std::string> rows;

        for (const auto& item : child<InlineMenu>().getItems())
            rows.push_back (item.text.toStdString());

        return rows;
    };

    // Spaces round the name would make a file beside it that looks the same.
    for (auto* typed :
         { "Sag on seven", "Sag on seven.t519midi", "Sag on seven  ", "  Sag on seven", " Sag on seven .t519midi" })
    {
        editor->saveMidiMappings (scratch().getChildFile (typed));
        EXPECT_THAT (question(), ElementsAre ("This mapping file already exists:", "\"Sag on seven.t519midi\"",
                                              "Replace It", "Cancel"))
            << typed;
        // Asking must leave the file alone, and so must Cancel, which is checked separately below.
        EXPECT_EQ (file.loadFileAsString(), sagOnSeven) << typed;

        window->click (findMenuItem (*editor, "Cancel"));
        EXPECT_EQ (file.loadFileAsString(), sagOnSeven) << typed;
    }

    EXPECT_EQ (listing (scratch()), "Four.t519midi|Sag on seven.t519midi");

    // Also over the manager, from whose Save... button the dialog was opened.
    choose ({ "MIDI", "Manage MIDI Mappings..." });
    editor->saveMidiMappings (scratch().getChildFile ("Sag on seven"));
    window->click (findMenuItem (*editor, "Replace It"));
    EXPECT_TRUE (child<Panel>().isShowing());

    // The map is emptied first, so the 4 mappings counted can come only from the file. Before it
    // was replaced it held one.
    map.clearAll();
    editor->loadMidiMappings (file);
    EXPECT_EQ (map.getMappings().size(), 4u);
}

TEST_F (MidiLearn, AQuestionOfTheEditorSaysItsAnswersAsLargeAsItsQuestion)
{
    loadFourMappings();
    ASSERT_TRUE (map.saveAsDefault());
    choose ({ "MIDI", "Clear Default MIDI Mappings" });

    // The question first, then the captions of its buttons.
    const auto heights = test::fontHeightsDrawnBy (*button ("Delete").getParentComponent());
    ASSERT_EQ (heights.size(), 2u);
    EXPECT_GT (heights[1], 0.75f * heights[0]);
}

TEST_F (MidiLearn, TheMenuSetsTheDefaultMappingsAndClearsThemOnlyOnceConfirmed)
{
    loadFourMappings();
    // There is no default file yet, so the click does nothing and the menu stays open. The next
    // step uses that open menu.
    choose ({ "MIDI", "Clear Default MIDI Mappings" });
    EXPECT_TRUE (child<InlineMenu>().isVisible());

    expectMessage ("MIDI - saved 4 mappings as the default.", HoldMs::brief,
                   [this] { window->click (findMenuItem (*editor, "Set Current MIDI Mappings As Default")); });
    EXPECT_TRUE (MidiLearnMap::getDefaultFile().existsAsFile());

    // The second press of a double-click on the item, too.
    const std::function<void()> keepings[] {
        [this] { window->click (button ("Cancel")); },
        [this] { EXPECT_TRUE (window->pressKey (juce::KeyPress::escapeKey)); },
        [this]
        {
            window->clickSoon (button ("Delete"));
            window->click (button ("Cancel"));
        },
    };

    for (const auto& keep : keepings)
    {
        choose ({ "MIDI", "Clear Default MIDI Mappings" });
        EXPECT_EQ (button ("Delete").getParentComponent()->getDescription(),
                   "Delete the default MIDI mappings for good?");
        keep();
        // Looking up a button that is not showing throws, which is how these tests check that a
        // question has closed.
        EXPECT_ANY_THROW (button ("Delete"));
        EXPECT_TRUE (MidiLearnMap::getDefaultFile().existsAsFile());
        EXPECT_TRUE (child (ParamIDs::drive).isShowing());
        EXPECT_EQ (stripText(), "");
    }

    choose ({ "MIDI", "Clear Default MIDI Mappings" });
    expectMessage ("MIDI - deleted the default mappings.", HoldMs::brief,
                   [this] { window->click (button ("Delete")); });
    EXPECT_FALSE (MidiLearnMap::getDefaultFile().exists());
    EXPECT_TRUE (child (ParamIDs::drive).isShowing());
}

TEST_F (MidiLearn, EveryFileOperationThatFailsSaysSo)
{
    loadFourMappings();
    ASSERT_TRUE (map.saveAsDefault());

    // The default file goes, and something that cannot be deleted takes its place, while the menu offers to clear it.
    choose ({ "MIDI" });
    MidiLearnMap::getDefaultFile().deleteFile();
    // Creating the file also creates its parent folders, so the path of the default file is now a
    // folder. File::deleteFile does not remove a folder that has something in it.
    MidiLearnMap::getDefaultFile().getChildFile ("inside").create();
    expectMessage ("MIDI - could not delete the default mapping file. The default was NOT cleared.", 4000,
                   [this]
                   {
                       window->click (findMenuItem (*editor, "Clear Default MIDI Mappings"));
                       window->click (button ("Delete"));
                   });

    // Comes after the steps above, which still need to work inside this folder. From here on each
    // attempt to read or write a mapping file there has to fail.
    blockFolder (MidiLearnMap::getMapFolder());
    const auto unreachable = MidiLearnMap::getMapFolder().getChildFile ("Mine.t519midi");

    expectMessage ("MIDI - could not write that mapping file. Nothing was saved.", 4000,
                   [&] { editor->saveMidiMappings (unreachable); });
    expectMessage ("MIDI - could not read that mapping file. The mappings were NOT changed.", 4000,
                   [&] { editor->loadMidiMappings (unreachable); });
    expectMessage ("MIDI - could not write the default mapping file. The default was NOT changed.", 4000,
                   [this] {
                       choose ({ "MIDI", "Set Current MIDI Mappings As Default" });
                   });

    window->rightClick (child (ParamIDs::sag));
    // The mapping is forgotten in memory although the current file cannot be written, so the
    // message says that the change holds for this instance.
    expectMessage (notYetSaved, 4000, [this] { window->click (findMenuItem (*editor, "MIDI Forget (CC 7)")); });
}

TEST_F (MidiLearn, SaysHowManyEntriesOfALoadedFileWereLeftOut)
{
    const auto file = scratch().getChildFile ("Odd.t519midi");
    // CC 300 is above the MIDI limit of 127 and the third entry names no known parameter. That
    // leaves Sag on CC 7 as the one mapping loaded and 2 entries left out.
    file.replaceWithText (R"(<T519MIDIMAP><map cc="300" param="kv_t519_drive_s"/><map cc="7" param="kv_t519_sag_s"/>
        <map cc="9" param="kv_t519_unknown"/></T519MIDIMAP>)");

    expectMessage ("MIDI - loaded 1 mapping from \"Odd.t519midi\", but 2 entries of that file could not be used and "
                   "were left out.",
                   4000, [&] { editor->loadMidiMappings (file); });
    EXPECT_EQ (map.getControllerFor (ParamIDs::sag), 7);

    // A file that is used in full gets the short sentence, which is also shown for a shorter time.
    expectMessage ("MIDI - loaded 4 mappings from \"Four.t519midi\".", 1500, [&] { loadFourMappings(); });
}

TEST_F (MidiLearn, SaysOnceThatALearnedMappingCouldNotBeSaved)
{
    // A file that holds mappings, for an empty one may be one that another program is writing.
    MidiLearnMap::getCurrentFile().create();
    MidiLearnMap::getCurrentFile().replaceWithText ("<T519MIDIMAP/>");
    lockFile (MidiLearnMap::getCurrentFile());
    map.arm (ParamIDs::sag);
    map.handleController (20, 0);

    expectMessage (notYetSaved, 4000,
                   [this]
                   {
                       // As the processor's timer does.
                       map.saveCurrentWhenDue();
                       tick();
                   });

    // The change is still unsaved, but further calls of the timer must not bring the message back.
    for (int i = 0; i < 200; ++i)
        map.saveCurrentWhenDue();

    tick();
    EXPECT_EQ (stripText(), "");
}

TEST_F (MidiLearn, ThePictureBehindTheMappingsShowsThemAsTheyNowAre)
{
    map.learnEnabled = true;
    map.arm (ParamIDs::bypass);
    loadFourMappings();
    tick();

    const auto openManager = [this] { choose ({ "MIDI", "Manage MIDI Mappings..." }); };
    const auto behindManager = [this]
    {
        tick();
        auto picture = window->snapshot();
        // Blanks the manager itself, whose rows are expected to change. What remains is the
        // picture of the editor round it.
        picture.clear (child<Panel>().getBounds());
        return picture;
    };
    // Gives the reference: a manager closed and opened again has to draw the editor behind it from
    // the current mappings. It leaves the manager open for the next step.
    const auto asFreshlyOpened = [&]
    {
        // Not by a click on Close, which lies over the Mix knob: its read-out would fade in the picture.
        child<Panel>().onClose();
        tick();
        openManager();
        return behindManager();
    };

    openManager();
    const auto withFour = behindManager();

    // The controller arrives for the switch armed before the manager opened, and leaves it as it was.
    map.handleController (3, 0);
    const auto withFive = behindManager();
    // The first check proves that the new mapping is visible at all, the second that the picture
    // behind the open manager shows it correctly. Either alone could pass with a stale or wrong
    // picture.
    EXPECT_GT (countDifferentPixels (withFour, withFive), 0);
    EXPECT_EQ (countDifferentPixels (withFive, asFreshlyOpened()), 0);

    window->click (button ("Clear All"));
    window->click (button ("Delete"));
    const auto withNone = behindManager();
    EXPECT_GT (countDifferentPixels (withFive, withNone), 0);
    EXPECT_EQ (countDifferentPixels (withNone, asFreshlyOpened()), 0);
}

// Inherits the helpers and the map of MidiLearn, not its tests. The constructor loads first, so
// the manager opens with rows for CC 1, 7, 12 and 70.
class MappingManager : public MidiLearn
{
protected:
    MappingManager()
    {
        loadFourMappings();
        choose ({ "MIDI", "Manage MIDI Mappings..." });
    }

    Panel& panel() const { return child<Panel>(); }
    juce::TableListBox& table() const { return child<juce::TableListBox>(); }

    // Returns the controllers in the order in which the table shows them, so the same helper
    // checks searching as well as sorting.
    std::vector<int> listedControllers() const
    {
        std::vector<int> controllers;

        for (const auto& row : panel().getVisibleRows())
            controllers.push_back (row.cc);

        return controllers;
    }

    void clickHeader (int column)
    {
        // Column ids start at 1 and header positions at 0. Taking one from the other holds as long
        // as all columns are visible and stand in the order of their ids.
        window->click ({ table().getHeader(), table().getHeader().getColumnPosition (column - 1).getCentre() });
    }

    void clickCell (int column, int row)
    {
        // With true, the cell's position is relative to the table component and not to its
        // scrolled content, which is what the spot needs.
        window->click ({ table(), table().getCellPosition (column, row, true).getCentre() });
    }
};

TEST_F (MappingManager, SearchFindsNamesIdentifiersAndControllerNumbers)
{
    const std::pair<const char*, std::vector<int>> cases[] {
        { "cc7", { 7, 70 } }, { " DRIVE ", { 1, 70 } },  { "t519_bias", { 12 } },
        { "nothing", {} },    { " ", { 1, 7, 12, 70 } },
    };

    auto& search = findChild<juce::TextEditor> (panel());
    window->click (search);

    for (const auto& [text, expected] : cases)
    {
        // Typing replaces the selected text, so each search starts without the one before it.
        search.selectAll();
        window->type (text);
        EXPECT_EQ (listedControllers(), expected) << text;
    }
}

TEST_F (MappingManager, SortsByNameOrControllerWithTiesInControllerOrder)
{
    // The clicks build on one another. The table opens sorted by controller, so the first click
    // reverses it. By name the order is Bias, Drive, Sag, and reversed Sag, Drive, Bias, but Drive
    // keeps CC 1 before CC 70 both times. The channel column changes nothing.
    const std::pair<int, std::vector<int>> clicks[] {
        { Panel::controllerColumn, { 70, 12, 7, 1 } },
        { Panel::parameterColumn, { 12, 1, 70, 7 } },
        { Panel::parameterColumn, { 7, 1, 70, 12 } },
        { Panel::channelColumn, { 7, 1, 70, 12 } },
    };

    for (const auto& [column, expected] : clicks)
    {
        clickHeader (column);
        EXPECT_EQ (listedControllers(), expected);
    }
}

TEST_F (MappingManager, ClearsOneParameterOrAllOnlyOnceConfirmed)
{
    clickCell (Panel::modeColumn, 0);
    EXPECT_ANY_THROW (button ("Delete"));

    clickCell (Panel::clearColumn, 0);
    // The manager's Close lies behind the open question and must not react. The Cancel that
    // follows works only if the question is still there.
    window->click (button ("Close"));
    window->click (button ("Cancel"));
    EXPECT_THAT (listedControllers(), ElementsAre (1, 7, 12, 70));

    clickCell (Panel::clearColumn, 1);
    EXPECT_EQ (button ("Delete").getParentComponent()->getDescription(), "Remove this MIDI mapping?\n\nSag   CC 7");
    window->click (button ("Cancel"));

    // Drive also has CC 1, which goes too.
    clickCell (Panel::clearColumn, 3);
    EXPECT_EQ (button ("Delete").getParentComponent()->getDescription(),
               "Remove these MIDI mappings?\n\nDrive   CC 1 and CC 70");
    window->click (button ("Delete"));
    EXPECT_THAT (listedControllers(), ElementsAre (7, 12));

    // Meanwhile another instance learns a controller that this one never shows.
    {
        // The block ends the life of the other instance after it has saved. The file now holds CC
        // 9 while the table here still shows 7 and 12.
        PluginProcessor other;
        other.midiLearnMap.arm (ParamIDs::mix);
        other.midiLearnMap.handleController (9, 0);
        ASSERT_TRUE (other.midiLearnMap.saveCurrentIfDirty());
    }

    window->click (button ("Clear All"));
    EXPECT_EQ (button ("Delete").getParentComponent()->getDescription(),
               "Remove ALL 2 MIDI mappings shown here?\n\nCC 7 and CC 12");
    window->click (button ("Delete"));
    // The question named two controllers, so exactly those two leave the file. CC 9 was not shown
    // and has to survive.
    EXPECT_EQ (countMappingsOfANewInstance(), 1u);

    // The write shows what the file holds, the other instance's learn among it, which a second Clear All offers.
    EXPECT_THAT (listedControllers(), ElementsAre (9));
    window->click (button ("Clear All"));
    EXPECT_EQ (button ("Delete").getParentComponent()->getDescription(),
               "Remove ALL 1 MIDI mappings shown here?\n\nCC 9");
    window->click (button ("Delete"));
    EXPECT_THAT (listedControllers(), IsEmpty());
    EXPECT_EQ (countMappingsOfANewInstance(), 0u);

    // With an empty table the button asks no question, as there would be nothing to name in it.
    window->click (button ("Clear All"));
    EXPECT_ANY_THROW (button ("Delete"));
}

TEST_F (MappingManager, ClearAllIsOfferedOnlyWhileThereAreMappings)
{
    EXPECT_TRUE (button ("Clear All").isEnabled());
    window->click (button ("Clear All"));
    window->click (button ("Delete"));
    EXPECT_FALSE (button ("Clear All").isEnabled());

    map.arm (ParamIDs::mix);
    map.handleController (9, 0);
    // Calls the panel's periodic update directly, so the test need not wait for a timer to notice
    // the new mapping.
    panel().tick (now());
    EXPECT_TRUE (button ("Clear All").isEnabled());
}

TEST_F (MappingManager, TheRestOfTheDoubleClickThatOpenedItReachesNoneOfItsButtonsOrCells)
{
    // Each spot is worked out just before its press, after the manager has been opened again.
    const std::function<TestWindow::Spot()> secondPresses[] {
        [this]() -> TestWindow::Spot { return button ("Close"); },
        [this]() -> TestWindow::Spot { return button ("Clear All"); },
        [this]
        { return TestWindow::Spot (table(), table().getCellPosition (Panel::clearColumn, 0, true).getCentre()); },
    };

    for (const auto& spot : secondPresses)
    {
        // Closes the manager of the round before, so that the last click of choose is the one that
        // opens it and clickSoon is the rest of that double-click.
        window->click (button ("Close"));
        choose ({ "MIDI", "Manage MIDI Mappings..." });
        window->clickSoon (spot());

        EXPECT_TRUE (panel().isShowing());
        EXPECT_ANY_THROW (button ("Delete"));
        EXPECT_THAT (listedControllers(), ElementsAre (1, 7, 12, 70));
    }
}

TEST_F (MappingManager, AQuestionTakesNoClickWithinTheDoubleClickTimeOfThePressThatAskedIt)
{
    const std::function<void()> askings[] {
        [this] { clickCell (Panel::clearColumn, 1); },
        [this] { window->click (button ("Clear All")); },
    };

    for (const auto& ask : askings)
    {
        ask();
        window->clickSoon (button ("Delete"));
        // The early press must neither delete nor close the question. The ordinary click on Cancel
        // afterwards shows that it does take clicks later on.
        EXPECT_NO_THROW (button ("Delete"));
        EXPECT_THAT (listedControllers(), ElementsAre (1, 7, 12, 70));

        window->click (button ("Cancel"));
        EXPECT_ANY_THROW (button ("Delete"));
    }
}

TEST_F (MappingManager, TheRemoveQuestionFitsItsBoxAndNamesTheRest)
{
    juce::String xml;

    // Gives one parameter the 22 controllers from 20 to 41, too many for the question to name in a
    // small box.
    for (int cc = 20; cc < 42; ++cc)
        xml << R"(<map cc=")" << cc << R"(" param="kv_t519_depth_s"/>)";

    const auto file = scratch().getChildFile ("Depth.t519midi");
    file.replaceWithText ("<T519MIDIMAP>" + xml + "</T519MIDIMAP>");
    // These mappings join the four already there, so the rows run 1, 7, 12, 20 to 41 and then 70.
    // That is why Depth begins at row 3, counted from 0.
    editor->loadMidiMappings (file);
    panel().refresh();

    // In controller order, Depth's first row comes after CC 12.
    constexpr int depthRow = 3;
    ASSERT_EQ (panel().getVisibleRows().at (depthRow).displayName, "Depth");

    // Width of the border left out of the pixel comparison on each side.
    constexpr int rim = 4;
    const auto picture = [this] (const juce::Component& overlay)
    {
        // The pointer is taken away first, so that nothing is drawn highlighted under it in one
        // picture and not in the other.
        window->moveAway();
        return window->snapshot().getClippedImage (editor->getLocalArea (&overlay, overlay.getLocalBounds()));
    };

    for (const auto width : { 910, 1820 })
    {
        setWidth (width);

        // With the same row selected behind both questions.
        clickCell (Panel::clearColumn, depthRow);
        window->click (button ("Cancel"));
        window->click (button ("Clear All"));
        // The reference stays in use after Cancel and serves the long question too, so the panel
        // has to keep one overlay for both.
        const auto& overlay = *button ("Delete").getParentComponent();
        const auto shortQuestion = picture (overlay);
        window->click (button ("Cancel"));

        clickCell (Panel::clearColumn, depthRow);
        const auto longQuestion = picture (overlay);
        // The description names every controller, even where the drawn text has to cut the list
        // short.
        EXPECT_TRUE (overlay.getDescription().endsWith ("CC 39, CC 40 and CC 41"));

        // The box is centred, so its top lies as far above the middle as its bottom, below the buttons, lies below it.
        const auto deleteButton = button ("Delete").getBounds(), cancelButton = button ("Cancel").getBounds();
        // With an overlay 300 high and buttons that end at 220, the box begins at 300 - 220 = 80.
        // The text may use the space from there down to the top of the buttons, and from the left
        // edge of Delete to the right edge of Cancel.
        const auto textArea = juce::Rectangle<int>::leftTopRightBottom (deleteButton.getX(),
                                                                        overlay.getHeight() - deleteButton.getBottom(),
                                                                        cancelButton.getRight(), deleteButton.getY());

        // Its rim shows what is behind, which may have been painted afresh in between.
        juce::Rectangle<int> text;

        // Both pictures differ only where one of the questions is drawn, so the union of all
        // differing pixels is the smallest rectangle round both texts.
        for (int y = rim; y < longQuestion.getHeight() - rim; ++y)
            for (int x = rim; x < longQuestion.getWidth() - rim; ++x)
                if (longQuestion.getPixelAt (x, y) != shortQuestion.getPixelAt (x, y))
                    text = text.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : text.getUnion ({ x, y, 1, 1 });

        EXPECT_TRUE (textArea.contains (text)) << width << ": " << text.toString() << " in " << textArea.toString();
        window->click (button ("Cancel"));
    }
}

TEST (RemoveQuestion, NamesWhatFitsWithEachControllerWholeAndCountsTheRest)
{
    const auto font = compat::font (15.0f);

    // Every width is tried with every count, so the list is tested both where it fits whole and
    // where it has to be cut.
    for (const auto width : { 194.0f, 272.0f, 600.0f })
    {
        for (const auto count : { 1, 10, 22 })
        {
            juce::StringArray controllers;

            for (int cc = 20; cc < 20 + count; ++cc)
                controllers.add ("CC " + juce::String (cc));

            const auto lines =
                t519p::layOutQuestion ("Remove these MIDI mappings?\n\nDepth   ", controllers, font, width, 4);
            // The lines are joined with spaces, so a controller is found even if a break fell
            // between "CC" and its number. That break is what the last loop looks for.
            const auto all = lines.joinIntoString (" ");
            const auto label = juce::String (width) + " " + juce::String (count) + ": " + all;
            int named = 0;

            for (auto at = all.indexOf ("CC "); at >= 0; at = all.indexOf (at + 1, "CC "))
                ++named;

            const auto more =
                all.fromLastOccurrenceOf (" and ", false, false).upToFirstOccurrenceOf (" more", false, false);

            EXPECT_LE (lines.size(), 4) << label;
            // Nothing may be dropped silently. If 22 controllers are given and 7 are named, the
            // text has to end with "and 15 more", and 7 + 15 makes 22.
            EXPECT_EQ (named + (all.endsWith (" more") ? more.getIntValue() : 0), count) << label;

            for (const auto& line : lines)
                EXPECT_FALSE (line.endsWith ("CC")) << label;
        }
    }
}

TEST_F (MappingManager, FollowsMappingsLearnedWhileItIsOpen)
{
    map.arm (ParamIDs::mix);
    map.handleController (3, 0);
    // Waits for the panel's own timer. CC 3 has to appear in its sorted place between 1 and 7, not
    // at the end.
    EXPECT_TRUE (pumpUntil ([this] { return listedControllers() == std::vector { 1, 3, 7, 12, 70 }; }));
}

TEST_F (MappingManager, SaysWhatItsButtonsDidOrWhyNotSinceItCoversTheStrip)
{
    const auto& message = findChild<juce::Label> (panel(), "message");
    // Returns an empty string while the label is hidden, so text left over from an earlier message
    // cannot pass as a new one.
    const auto sentenceAfter = [&message] (const std::function<void()>& action)
    {
        action();
        return message.isShowing() ? message.getText() : juce::String();
    };

    // As its Load... dialog does with the file that was chosen.
    EXPECT_EQ (sentenceAfter ([this] { loadFourMappings(); }), "MIDI - loaded 4 mappings from \"Four.t519midi\".");

    EXPECT_EQ (sentenceAfter ([this] { window->click (button ("Set As Default")); }),
               "MIDI - saved 4 mappings as the default.");
    EXPECT_TRUE (MidiLearnMap::getDefaultFile().existsAsFile());

    // As its Save... dialog does with the name that was chosen.
    EXPECT_EQ (sentenceAfter ([this] { editor->saveMidiMappings (scratch().getChildFile ("Mine")); }),
               "MIDI - saved 4 mappings to \"Mine.t519midi\".");

    // Blocked only after the default was saved once. Both actions below now fail at writing the
    // default file, one from its button and one as a chosen name.
    blockFolder (MidiLearnMap::getMapFolder());
    const std::function<void()> failures[] {
        [this] { button ("Set As Default").onClick(); },
        [this] { editor->saveMidiMappings (MidiLearnMap::getDefaultFile()); },
    };

    for (const auto& fail : failures)
    {
        // Taken before the action, so at most 3999 has passed since the message appeared and it
        // must still show. In the second check at least 4000 has passed, counted from a later
        // now(), and it must be gone.
        const auto before = now();
        fail();
        panel().tick (before + 3999);
        EXPECT_TRUE (message.isShowing());
        EXPECT_TRUE (message.getText().startsWith ("MIDI - could not write"));

        panel().tick (now() + 4000);
        EXPECT_FALSE (message.isShowing());
    }
}

TEST_F (MappingManager, EscapeClosesItsQuestionAndThenTheManager)
{
    auto& search = findChild<juce::TextEditor> (panel());
    const auto escape = [this] { EXPECT_TRUE (window->pressKey (juce::KeyPress::escapeKey)); };

    // Whether the keys were in the search field before the question or not.
    const std::function<void()> beforeAsking[] { [] {}, [&] { window->click (search); } };

    for (const auto& before : beforeAsking)
    {
        before();
        clickCell (Panel::clearColumn, 1);
        // One Escape closes the question and nothing else. The manager stays, with all its rows,
        // until the second Escape.
        escape();
        EXPECT_ANY_THROW (button ("Delete"));
        EXPECT_TRUE (panel().isShowing());
        EXPECT_THAT (listedControllers(), ElementsAre (1, 7, 12, 70));

        escape();
        EXPECT_FALSE (panel().isVisible());
        EXPECT_TRUE (child (ParamIDs::drive).isShowing());
        choose ({ "MIDI", "Manage MIDI Mappings..." });
    }

    // The question whether to replace a file, when the file dialog gave the keys back to the manager.
    scratch().getChildFile ("Mine.t519midi").replaceWithText ("");
    editor->saveMidiMappings (scratch().getChildFile ("Mine"));
    ASSERT_TRUE (child<InlineMenu>().isVisible());
    search.grabKeyboardFocus();
    escape();
    EXPECT_FALSE (child<InlineMenu>().isVisible());
    EXPECT_TRUE (panel().isShowing());

    window->click (search);
    window->type ("drive");
    // Escape closes the manager even with text in the search field; it does not stop at clearing
    // the search.
    escape();
    EXPECT_FALSE (panel().isVisible());
}

TEST_F (MappingManager, AClearThatCannotBeSavedSaysThatItIsRetriedAndIs)
{
    const auto& message = findChild<juce::Label> (panel(), "message");
    // The file can still be read, so a new instance goes on seeing the four mappings while the
    // clearing waits to be saved.
    lockFile (MidiLearnMap::getCurrentFile());
    window->click (button ("Clear All"));
    window->click (button ("Delete"));
    EXPECT_TRUE (message.isShowing());
    EXPECT_EQ (message.getText().toStdString(), notYetSaved);

    // The file can be written again from here, but nothing tells the map so. The 200 timer calls
    // below must leave the file as it was.
    MidiLearnMap::getCurrentFile().setReadOnly (false);

    // The timer does not try a file that cannot be written again and again; the instance tries it when it closes.
    for (int i = 0; i < 200; ++i)
        map.saveCurrentWhenDue();

    EXPECT_EQ (countMappingsOfANewInstance(), 4u);
    // Makes the attempt that belongs to closing the instance. It succeeds now, and the count on
    // disk drops from 4 to 0.
    map.keepDueForLater();
    EXPECT_EQ (countMappingsOfANewInstance(), 0u);
}

TEST_F (MappingManager, StaysCentredAsTheWindowIsResizedAndGivesThePanelBack)
{
    // Centred means equal margins: 205 + 500 + 205 = 910, and after resizing 460 + 900 + 460 =
    // 1820. The height doubles from 303 to 606, while the width grows to 900 and not to 1000.
    EXPECT_EQ (panel().getBounds().toString(), "205 101 500 303");
    setWidth (1820);
    EXPECT_EQ (panel().getBounds().toString(), "460 202 900 606");

    window->click (button ("Close"));
    EXPECT_FALSE (panel().isVisible());
    EXPECT_FALSE (child<KVBankBrowser>().isVisible());
    EXPECT_TRUE (child (ParamIDs::drive).isShowing());
}
} // namespace
} // namespace test
