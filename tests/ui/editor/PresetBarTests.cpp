/*
 * Drives the plug-in editor with simulated clicks, drags and typing, then checks the preset bar,
 * the browser and the preset files on disk against each other. The fixture's helpers write presets
 * into the bank, work the browser and return the bar's name with a star when it is modified, so a
 * test can compare strings such as "Bass 02*". The main subject is the pair of A/B slots: which
 * preset each one names, whether it differs from that preset's file, and where the arrows step
 * from. Order matters: the browser has to finish its scan before a row is clicked, and the editor
 * has to tick before the bar is read.
 */
#include "processor/storage/PresetRules.h"
#include "tests/ui/editor/EditorTest.h"

#include <thread>

namespace test
{
namespace
{
// Helpers that change the slot, the open browser or the bank leave that state for the next call,
// so a test that loops has to bring it back to where a pass began.
class Compare : public EditorTest
{
protected:
    /** The path is below the bank's root, with "/" between folders. */
    void addPreset (const juce::String& path, float drive, const juce::String& note = {})
    {
        // The record is named after the last part of the path: "Bass/Bass 02" gives "Bass 02". A
        // path without "/" is kept whole, so "Echo" is a preset at the root.
        auto record = processor.capturePreset (path.fromLastOccurrenceOf ("/", false, false), note);
        // Only drive is replaced. The other values stay as capturePreset filled them.
        record.values[ParamIDs::drive] = drive;
        const auto file = bank().getChildFile (path + kPresetExtension);
        // createDirectory also succeeds for a folder that exists, so presets can share one. A
        // failed ASSERT leaves only this helper, and the test that called it runs on.
        ASSERT_TRUE (file.getParentDirectory().createDirectory());
        ASSERT_TRUE (PresetFile::write (file, record));
    }

    KVBankBrowser& browser() const { return child<KVBankBrowser>(); }

    // Needs the browser closed, since it clicks the bar to show it. The wait for the scan keeps a
    // later row lookup from reading a list that is still being filled.
    void openBrowser()
    {
        window->click (bar());
        ASSERT_TRUE (browser().isVisible());
        ASSERT_TRUE (pumpUntil ([this] { return ! browser().isScanning(); }));
        pumpMessages();
    }

    void clickInBrowser (const juce::String& buttonText)
    {
        window->click (findButton (browser(), buttonText));
        pumpMessages();
    }

    /** The first row of "files" or "cats" whose text starts with `start`. */
    TestWindow::Spot row (const juce::String& list, const juce::String& start)
    {
        // The first match wins, and a prefix is enough: "All" finds "All / root", and "Bass 02"
        // would also find "Bass 02x". The spot is 30 pixels in from the list's right edge, at the
        // middle of the row's height.
        auto& box = findChild<BrowserListBox> (browser(), list);

        for (int row = 0; row < box.getRows().getNumRows(); ++row)
            if (box.getRows().getNameForRow (row).startsWith (start))
                return { box, box.getWidth() - 30, box.getRowPosition (row, true).getCentreY() };

        // ADD_FAILURE does not leave the function, so a spot must still be returned. The click
        // that follows then lands in the list's top left corner, and later failures may only be
        // results of this one.
        ADD_FAILURE() << "no row " << start << " in " << list;
        return { box, 0, 0 };
    }

    void clickRow (const juce::String& list, const juce::String& start) { window->click (row (list, start)); }

    // Inserting at the caret replaces the selection, so selecting everything first clears a name
    // that the form filled in or a search left from before.
    void type (const juce::String& field, const juce::String& text)
    {
        auto& editor = findChild<juce::TextEditor> (browser(), field);
        window->click (editor);
        editor.selectAll();
        editor.insertTextAtCaret (text);
        pumpMessages();
    }

    juce::String searchText() const { return findChild<juce::TextEditor> (browser(), "search").getText(); }

    // Reads the file itself, so it shows what a save really wrote and not what the editor holds.
    float storedDrive (const juce::String& path)
    {
        PresetRecord record;
        EXPECT_TRUE (PresetFile::read (bank().getChildFile (path + kPresetExtension), record));
        return record.values[ParamIDs::drive];
    }

    /** The bar's name, with a star for its dot. */
    std::string barAfterTick()
    {
        // The tick has to come before the reading, so that the bar is judged after the editor's
        // periodic update. An edited Default reads "Default*", an unchanged one "Default".
        tick();
        return bar().getPresetName().toStdString() + (bar().isModified() ? "*" : "");
    }

    void switchSlot() { window->click (child ("A/B")); }

    // Makes "Bass 01" to "Bass 03" in Bass and "Noise 01" to "Noise 03" in Fx, all with drive 3.0.
    // The names differ by folder, so a row of the wrong folder cannot pass for the right one.
    void addBank()
    {
        for (const auto* folder : { "Bass", "Fx" })
            for (const auto* number : { "01", "02", "03" })
                addPreset (juce::String (folder) + "/" + (folder == juce::String ("Bass") ? "Bass " : "Noise ")
                               + number,
                           3.0f);
    }

    /** Loads it from the browser, which is left closed. */
    void load (const juce::String& folder, const juce::String& preset)
    {
        openBrowser();
        // The folder goes first because it decides which rows "files" holds. The click on the
        // file's row is itself what loads the preset.
        clickRow ("cats", folder);
        clickRow ("files", preset);
        clickInBrowser ("CLOSE");
    }

    // The folder selected here is the one that the new file goes into. The browser stays open, so
    // the caller has to close it before openBrowser is used again.
    void saveAs (const juce::String& folder, const juce::String& name)
    {
        openBrowser();
        clickRow ("cats", folder);
        clickInBrowser ("SAVE AS");
        type ("name", name);
        clickInBrowser ("OK");
    }

    /** Presses the header's previous (-1) or next (+1) arrow. */
    void step (int delta) { window->click (child (delta > 0 ? "Next preset" : "Previous preset")); }

    // The neighbours of Bass 02 within its folder. A "Zed" saved beside them sorts after Bass 03
    // and so changes neither answer.
    static std::string besideBass02 (int delta) { return delta > 0 ? "Bass 03" : "Bass 01"; }

    /** Loads Bass 02, switches to B and saves as a new preset there. The browser stays open. */
    void saveAsOnB (const juce::String& folder, const juce::String& name)
    {
        // An earlier pass of the caller's loop may have left this file behind. Without the delete,
        // SAVE AS would meet a name that is already taken.
        const auto file = bank().getChildFile (folder + "/" + name + kPresetExtension);
        ASSERT_TRUE (! file.exists() || file.deleteFile());

        // Expects slot A on show. Afterwards A names Bass 02 and B, now on show, names the new
        // preset, so a caller that loops must switch back to A before its next pass.
        load ("Bass", "Bass 02");
        switchSlot();
        saveAs (folder, name);
    }

    /** From its menu, so that it is not loaded first. */
    void deleteRow (const juce::String& preset)
    {
        // The browser must be open on the folder that holds the preset. A left click would load
        // the row and so change the slot on show; the right click only opens its menu, and OK then
        // confirms the deletion.
        window->rightClick (row ("files", preset));
        window->click (findMenuItem (*editor, "Delete"));
        clickInBrowser ("OK");
    }

    /** The selected folder and row, as "Folder/Row". */
    juce::String selectedInBrowser() const
    {
        const auto selected = [this] (const juce::String& list)
        {
            auto& box = findChild<BrowserListBox> (browser(), list);
            return box.getRows().getNameForRow (box.getSelectedRow());
        };

        return selected ("cats").trim() + "/" + selected ("files").trim();
    }

    /** After the bar's check of its file, which its timer makes once a second. */
    std::string barOnceChecked()
    {
        // Calling the callback directly runs the check now, so that no test has to wait a second
        // for it.
        bar().timerCallback();
        return barAfterTick();
    }
};

TEST_F (Compare, TheArrowsStepThroughTheBankInBothLayouts)
{
    addPreset ("Echo", 3.0f, "A description.");
    addPreset ("Foxtrot", 6.0f);

    // A new instance shows the root's Default, so the first step lands on Echo, the next name in
    // order.
    window->click (child ("Next preset"));
    EXPECT_THAT (stripText(), testing::HasSubstr ("A description."));
    EXPECT_EQ (barAfterTick(), "Echo");
    window->click (child ("Next preset"));
    window->click (child ("Previous preset"));
    EXPECT_EQ (barAfterTick(), "Echo");

    // Without pictures the bar has arrows of its own at its two ends, so the click goes 5 pixels
    // in from its right edge. The step goes on from Echo, which shows that the place outlives the
    // reopening.
    reopenWithoutPictures();
    window->click ({ bar(), bar().getWidth() - 5, 10 });
    EXPECT_EQ (barAfterTick(), "Foxtrot");
    EXPECT_NEAR (get (ParamIDs::drive), 6.0f, 0.001f);
}

TEST_F (Compare, WhileTheBrowserIsOpenTheArrowsStepThroughItsListAndLeaveItOpen)
{
    for (const auto* path : { "Bass/Deep 01", "Keys/Lead 01", "Keys/Lead 02", "Keys/Soft/Lead 03", "Pads/Deep 02" })
        addPreset (path, 3.0f);

    for (const auto withPictures : { true, false })
    {
        SCOPED_TRACE (withPictures ? "header icons" : "the bar's arrows");

        if (! withPictures)
            reopenWithoutPictures();

        // These spots refer to components of the current editor, so they can only be taken after
        // the reopening above, which replaces it.
        const auto previous =
            withPictures ? TestWindow::Spot (child ("Previous preset")) : TestWindow::Spot (bar(), 5, 10);
        const auto next = withPictures ? TestWindow::Spot (child ("Next preset"))
                                       : TestWindow::Spot (bar(), bar().getWidth() - 5, 10);

        openBrowser();
        type ("search", "Lead");
        clickRow ("files", "Lead 02");
        // An unsaved edit, to show that the step goes ahead all the same.
        set (ParamIDs::sag, 20.0f);

        window->click (next);
        EXPECT_EQ (barAfterTick(), "Lead 03");
        EXPECT_TRUE (browser().isVisible());
        EXPECT_EQ (searchText(), "Lead");

        // A double click counts as two presses, so it goes from Lead 03 through Lead 02 to Lead
        // 01.
        window->doubleClick (previous);
        EXPECT_EQ (barAfterTick(), "Lead 01");
        EXPECT_TRUE (browser().isVisible());

        // An open form holds settings that may not be saved yet: a click on an arrow only closes it.
        clickInBrowser ("SAVE");
        window->click (next);
        EXPECT_EQ (barAfterTick(), "Lead 01");
        EXPECT_FALSE (findChild (browser(), "savePanel").isVisible());
        EXPECT_TRUE (browser().isVisible());
    }
}

TEST_F (Compare, TheArrowsStepFromThePresetThatTheBarNamesForTheSlotOnShow)
{
    for (const auto* path : { "Bass/Bass 01", "Bass/Bass 02", "Bass/Bass 03" })
        addPreset (path, 3.0f);

    openBrowser();
    clickRow ("cats", "Bass");
    clickRow ("files", "Bass 02");
    clickInBrowser ("CLOSE");

    switchSlot();
    openBrowser();
    clickInBrowser ("SAVE AS");
    type ("name", "Zed");
    clickInBrowser ("OK");
    clickInBrowser ("CLOSE");
    EXPECT_EQ (barAfterTick(), "Zed");

    // The browser was last used for Zed, which sorts after Bass 03. A next step from there could
    // not give Bass 03, so the result shows that the step began at Bass 02, the preset that slot A
    // names.
    switchSlot();
    EXPECT_EQ (barAfterTick(), "Bass 02");
    window->click (child ("Next preset"));
    EXPECT_EQ (barAfterTick(), "Bass 03");
}

TEST_F (Compare, ASaveAsOnTheOtherSlotIntoAnotherFolderLeavesThisSlotsArrowsAndBrowserWhereTheyWere)
{
    addBank();

    for (const auto delta : { 1, -1 })
    {
        SCOPED_TRACE (delta);
        // The save moves B's browser to Fx. Slot A has to keep its own place in Bass, both for the
        // row that the browser selects and for the row that an arrow starts from.
        saveAsOnB ("Fx", "Zed2");
        clickInBrowser ("CLOSE");
        switchSlot();
        EXPECT_EQ (barAfterTick(), "Bass 02");

        openBrowser();
        EXPECT_EQ (selectedInBrowser(), "Bass/Bass 02");
        clickInBrowser ("CLOSE");

        step (delta);
        EXPECT_EQ (barAfterTick(), besideBass02 (delta));
    }
}

TEST_F (Compare, ASlotWhosePresetWasDeletedStepsFromWhereItStoodAndIsMarked)
{
    addBank();

    for (const auto delta : { 1, -1 })
    {
        SCOPED_TRACE (delta);
        // The pass before deleted this preset, so it is written anew for each direction.
        addPreset ("Bass/Bass 02", 3.0f);
        saveAsOnB ("Bass", "Zed");
        deleteRow ("Bass 02");
        clickInBrowser ("CLOSE");
        // B is on show and its own file is still there, so the loss of A's file must not mark it.
        EXPECT_EQ (barOnceChecked(), "Zed");

        switchSlot();
        // The settings have not changed, but no file holds them any more, and that alone earns the
        // star.
        EXPECT_EQ (barOnceChecked(), "Bass 02*");
        EXPECT_TRUE (bar().isFileGone());

        // The step starts from the gap that Bass 02 left: +1 gives Bass 03 and -1 gives Bass 01,
        // with neither skipped.
        step (delta);
        EXPECT_EQ (barOnceChecked(), besideBass02 (delta));
    }
}

TEST_F (Compare, TheOtherSlotFollowsARenameOrAMoveOfItsPreset)
{
    addBank();
    saveAsOnB ("Bass", "Zed");
    // B is on show while A's preset is renamed, so A has to learn of it without being the active
    // slot.
    window->rightClick (row ("files", "Bass 02"));
    window->click (findMenuItem (*editor, "Rename..."));
    type ("name", "Bass 02x");
    clickInBrowser ("OK");
    clickInBrowser ("CLOSE");
    EXPECT_EQ (barAfterTick(), "Zed");

    switchSlot();
    EXPECT_EQ (barAfterTick(), "Bass 02x");
    openBrowser();
    clickInBrowser ("SAVE");
    // The form's name field shows which preset SAVE would write over, so this checks the path that
    // the slot keeps as well as the text on the bar.
    EXPECT_EQ (findChild<juce::TextEditor> (browser(), "name").getText(), "Bass 02x");
    clickInBrowser ("CANCEL");

    window->drag (row ("files", "Bass 02x"), row ("cats", "Fx"));
    clickInBrowser ("CLOSE");
    // Two switches return to the same slot, so the browser's place now comes from what the slot
    // remembers and not from where the drag left it.
    switchSlot();
    switchSlot();
    openBrowser();
    EXPECT_EQ (selectedInBrowser(), "Fx/Bass 02x");
}

TEST_F (Compare, SaveWritesOverThePresetThatTheBarNamesAfterACopy)
{
    addBank();
    saveAsOnB ("Bass", "Zed");
    clickInBrowser ("CLOSE");

    switchSlot();
    // The copy gives B the name Bass 02 in place of Zed. A save from B must then write 5.0 into
    // Bass 02 and leave Zed at the 3.0 it was saved with.
    window->click (child ("Copy"));
    switchSlot();
    EXPECT_EQ (barAfterTick(), "Bass 02");
    set (ParamIDs::drive, 5.0f);

    openBrowser();
    clickInBrowser ("SAVE");
    EXPECT_EQ (findChild<juce::TextEditor> (browser(), "name").getText(), "Bass 02");
    clickInBrowser ("OK");
    EXPECT_NEAR (storedDrive ("Bass/Bass 02"), 5.0f, 0.001f);
    EXPECT_NEAR (storedDrive ("Bass/Zed"), 3.0f, 0.001f);
}

TEST_F (Compare, ADeletedPresetIsMarkedAndSaveSaysItIsGone)
{
    addBank();
    load ("Bass", "Bass 02");
    openBrowser();
    deleteRow ("Bass 02");
    clickInBrowser ("CLOSE");
    EXPECT_EQ (barOnceChecked(), "Bass 02*");
    EXPECT_TRUE (bar().isFileGone());

    openBrowser();
    clickInBrowser ("SAVE");
    const auto deleted = bank().getChildFile ("Bass/Bass 02" + juce::String (kPresetExtension));
    // The expected text comes from the same function that words the message, so a change of
    // wording does not break the test.
    EXPECT_EQ (browser().getStripText(), PresetRules::describeMissingLoaded (deleted, deleted));

    // Nor does SAVE AS take the name for that of the loaded preset, which is no longer there.
    clickInBrowser ("SAVE AS");
    type ("name", "Bass 02");
    clickInBrowser ("OK");
    // The file is back with the drive of 3.0 that the slot had kept from its load, so the star
    // goes as well.
    EXPECT_NEAR (storedDrive ("Bass/Bass 02"), 3.0f, 0.001f);
    clickInBrowser ("CLOSE");
    EXPECT_EQ (barOnceChecked(), "Bass 02");
}

TEST_F (Compare, SavingTheStartupDefaultFromARowsMenuMarksEachSlotAgainstWhatWasWritten)
{
    addBank();
    set (ParamIDs::drive, 10.0f);
    openBrowser();
    // The click lands near the top of the list, on its first row, and opens the menu that holds
    // the startup default's item.
    window->rightClick ({ findChild<BrowserListBox> (browser(), "files"), 40, 10 });
    window->click (findMenuItem (*editor, "Save these settings as the startup default"));
    clickInBrowser ("CLOSE");
    EXPECT_NEAR (storedDrive ("Default"), 10.0f, 0.001f);
    EXPECT_EQ (barAfterTick(), "Default");

    // Both slots name Default, but this one still has a drive of 0.0 while the file now holds
    // 10.0.
    switchSlot();
    EXPECT_EQ (barAfterTick(), "Default*");
    EXPECT_NEAR (get (ParamIDs::drive), 0.0f, 0.001f);
}

TEST_F (Compare, ARestoredSlotComparesWithWhatItsPresetFileHolds)
{
    addPreset ("Crunch/Crunch 07", 3.0f);
    load ("Crunch", "Crunch 07");
    set (ParamIDs::bias, 5.0f);
    EXPECT_EQ (barAfterTick(), "Crunch 07*");
    const auto state = saveState();

    // The state comes back once directly, with the editor open, and once from another thread, with
    // the editor reopened after it. The join makes sure that the restore has ended before the new
    // editor reads it.
    const std::function<void()> restores[] {
        [&] { restoreState (state); },
        [&] { std::thread ([&] { restoreState (state); }).join(), reopen(); },
    };

    for (const auto& restore : restores)
    {
        restore();
        EXPECT_EQ (barAfterTick(), "Crunch 07*");
        // The restore reaches the slot that is not on show too, and its bias of 5.0 also differs
        // from the file. The second switch puts the first slot back for the next pass.
        switchSlot();
        EXPECT_EQ (barAfterTick(), "Crunch 07*");
        switchSlot();
    }

    // Values that the knobs cannot hold exactly, loaded and restored unchanged.
    auto odd = processor.capturePreset ("Odd", {});
    odd.values = { { ParamIDs::depth, 0.731f }, { ParamIDs::drive, 3.7f },      { ParamIDs::sag, 33.3f },
                   { ParamIDs::bias, -1.37f },  { ParamIDs::inputTrim, -1.3f }, { ParamIDs::mix, 47.1f } };
    ASSERT_TRUE (PresetFile::write (bank().getChildFile ("Crunch/Odd" + juce::String (kPresetExtension)), odd));
    load ("Crunch", "Odd");
    // Any rounding on the way through the knobs and the saved state must not count as an edit.
    restoreState (saveState());
    EXPECT_EQ (barAfterTick(), "Odd");

    // One whose file is gone compares with the settings that it brought, as it always has.
    restoreState (state);
    // The same state was starred while its file was there to compare with. With the folder gone,
    // the restored settings are compared with themselves, so no star is left.
    ASSERT_TRUE (bank().getChildFile ("Crunch").deleteRecursively());
    restoreState (state);
    EXPECT_EQ (barAfterTick(), "Crunch 07");
}

TEST_F (Compare, TheReadmeNamesTheWayToChangeTheStartingPresetThatTheEditorOffers)
{
    const auto readmeFile = juce::File (T519_SOURCE_DIR).getChildFile ("README.md");

    if (! readmeFile.existsAsFile())
        GTEST_SKIP() << "the sources cannot be reached from here";

    const auto readme = readmeFile.loadFileAsString();
    // Takes the rest of the sentence after this phrase, then the first text in quotes within it.
    // If the phrase or the quotes are missing the result is empty, and the ASSERT below prints
    // what was found.
    const auto line = readme.fromFirstOccurrenceOf ("Every new instance starts from the preset", false, false)
                          .upToFirstOccurrenceOf (".", false, false);
    const auto item = line.fromFirstOccurrenceOf ("\"", false, false).upToFirstOccurrenceOf ("\"", false, false);
    ASSERT_TRUE (item.isNotEmpty()) << line;

    set (ParamIDs::drive, 10.0f);
    openBrowser();
    window->rightClick ({ findChild<BrowserListBox> (browser(), "files"), 40, 10 });
    // The item is looked up by the README's own words, so the two wordings cannot drift apart
    // unnoticed.
    window->click (findMenuItem (*editor, item));
    EXPECT_NEAR (storedDrive ("Default"), 10.0f, 0.001f);
}

TEST_F (Compare, ASaveMarksTheOtherSlotThatNamesTheSameFileAgainstWhatWasWritten)
{
    addPreset ("Alpha Top", 1.0f);

    // By SAVE, and by saving the startup Default while that is the preset loaded.
    const std::pair<juce::String, std::function<void()>> saves[] {
        { "Alpha Top", [this] { clickInBrowser ("SAVE"), clickInBrowser ("OK"); } },
        { "Default",
          [this]
          {
              window->rightClick ({ findChild<BrowserListBox> (browser(), "files"), 40, 10 });
              window->click (findMenuItem (*editor, "Save these settings as the startup default"));
          } },
    };

    for (const auto& [preset, save] : saves)
    {
        SCOPED_TRACE (preset);

        openBrowser();
        clickRow ("cats", "All / root");
        clickRow ("files", preset);
        // The drive as the load left it, 1.0 for Alpha Top. The other slot got the same preset
        // from that load and must still hold this value after the save.
        const auto before = get (ParamIDs::drive);
        set (ParamIDs::drive, 10.0f);
        save();
        clickInBrowser ("CLOSE");
        EXPECT_NEAR (storedDrive (preset), 10.0f, 0.001f);
        EXPECT_EQ (barAfterTick(), preset);

        // This slot names the file that was just written, but holds the drive from before it, so
        // the save that cleared one slot has to star the other.
        switchSlot();
        EXPECT_EQ (barAfterTick(), preset + "*");
        EXPECT_NEAR (get (ParamIDs::drive), before, 0.001f);

        switchSlot();
        EXPECT_EQ (barAfterTick(), preset);
        EXPECT_NEAR (get (ParamIDs::drive), 10.0f, 0.001f);
    }
}

TEST_F (Compare, EachSlotKeepsItsOwnSettingsAndDotAlsoWhileTheEditorIsClosed)
{
    expectMessage ("A/B - now on B: Default.", 1500, [this] { switchSlot(); });
    set (ParamIDs::drive, 9.0f);
    EXPECT_EQ (barAfterTick(), "Default*");

    // The slots' settings, their names and the choice of slot have to outlive the editor, which is
    // replaced here.
    reopen();
    EXPECT_EQ (barAfterTick(), "Default*");

    window->snapshot();
    switchSlot();
    EXPECT_EQ (barAfterTick(), "Default");
    EXPECT_NEAR (get (ParamIDs::drive), 0.0f, 0.001f);
    expectScreenIsCurrent();

    reopen();
    switchSlot();
    EXPECT_EQ (barAfterTick(), "Default*");
    EXPECT_NEAR (get (ParamIDs::drive), 9.0f, 0.001f);
}

TEST_F (Compare, ASaveNamesAndCleansOnlyItsOwnSlotUntilThatIsCopied)
{
    set (ParamIDs::drive, 9.0f);
    // Calls the browser's own callback, so the slot takes the name "Mine" with no file involved,
    // and the drive of 9.0 becomes its unmodified state.
    child<KVBankBrowser>().onPresetLoaded ("Mine");
    reopen();
    EXPECT_EQ (barAfterTick(), "Mine");

    switchSlot();
    EXPECT_EQ (barAfterTick(), "Default");
    switchSlot();

    // The copy carries the name and the unmodified state along with the settings, so B then reads
    // "Mine" without a star.
    expectMessage ("A/B - copied A over B; both slots now match.", 1500, [this] { window->click (child ("Copy")); });
    switchSlot();
    EXPECT_EQ (barAfterTick(), "Mine");
    EXPECT_NEAR (get (ParamIDs::drive), 9.0f, 0.001f);

    set (ParamIDs::drive, 1.0f);
    // A change of name alone must leave the star, unlike the load above, which clears it.
    child<KVBankBrowser>().onPresetNameChanged ("Renamed");
    EXPECT_EQ (barAfterTick(), "Renamed*");
}

TEST_F (Compare, TheBypassIconIsOneGestureThatASwitchNeitherUndoesNorMarks)
{
    HostLog host (processor);
    window->click (child ("Bypass"));
    switchSlot();

    // The log is read after the switch, so anything further that the switch told the host would
    // show up here.
    EXPECT_EQ (host.take(), "begin Bypass, set Bypass, end Bypass");
    EXPECT_FLOAT_EQ (get (ParamIDs::bypass), 1.0f);
    EXPECT_EQ (barAfterTick(), "Default");

    window->click (child ("Bypass"));
    EXPECT_FLOAT_EQ (get (ParamIDs::bypass), 0.0f);
}

TEST_F (Compare, TheCopyIconStaysLitForAMomentAfterThePointerHasLeft)
{
    const auto icon = [this] { return window->snapshot().getClippedImage (child ("Copy").getBounds()); };
    const auto resting = icon();

    window->click (child ("Copy"));
    // The pointer has to leave first, or the difference found could come from its hovering over
    // the icon and not from the click.
    window->moveAway();
    EXPECT_GT (countDifferentPixels (resting, icon()), 0);

    tick (130);
    EXPECT_EQ (countDifferentPixels (resting, icon()), 0);
}

TEST_F (Compare, WithNothingEverLoadedTheSecondSlotStartsFromTheFirst)
{
    // This must come before the processor below is made: with a default file that cannot be read,
    // the new instance has no preset to start from and shows INIT.
    PresetFile::getDefaultPresetFile().replaceWithText ("no preset");
    PluginProcessor unseeded;
    PluginEditor otherEditor (unseeded);
    TestWindow otherWindow (otherEditor);
    // Stops the second editor's own ticks, so that nothing it does on a timer comes between these
    // steps.
    otherEditor.stopTimer (PluginEditor::tickTimerId);
    // The namespace has to be given, because the fixture's own set hides the free function that
    // takes a processor.
    test::set (unseeded, ParamIDs::sag, 10.0f);

    otherWindow.click (findChild (otherEditor, "A/B"));
    EXPECT_EQ (findChild<juce::Label> (otherEditor, "Help strip").getText(),
               "A/B - B started from A; change something, then compare.");
    EXPECT_EQ (findChild<KVBankBar> (otherEditor).getPresetName(), "INIT");
    EXPECT_TRUE (findChild<KVBankBar> (otherEditor).isModified());
}

TEST_F (Compare, ARestoreBringsItsNameAndClearsTheDotWhateverTheEditorIsDoing)
{
    addPreset ("Echo", 3.0f);
    window->click (child ("Next preset"));
    const auto state = saveState();

    // Covers an editor that stays open, one that is reopened straight after the restore, and a
    // restore from another thread with a reopening after it.
    const std::function<void()> restores[] {
        [&] { restoreState (state); },
        [&] { restoreState (state), reopen(); },
        [&] { std::thread ([&] { restoreState (state); }).join(), reopen(); },
    };

    for (const auto& restore : restores)
    {
        // Steps back from Echo to Default, so that each pass starts with another name and a star
        // for the restore to replace.
        window->click (child ("Previous preset"));
        set (ParamIDs::sag, 20.0f);
        EXPECT_EQ (barAfterTick(), "Default*");

        restore();
        EXPECT_EQ (barAfterTick(), "Echo");
    }
}
TEST_F (Compare, OnlyThePresetOnShowIsTakenForItWhateverItsName)
{
    for (const auto* path : { "Bass/Default", "Bass/Hat", "Bass/Snare" })
        addPreset (path, 5.0f);

    // A new instance shows the root's Default: renaming its namesake in Bass is no rename of it.
    openBrowser();
    clickRow ("cats", "Bass");
    window->rightClick (row ("files", "Default"));
    window->click (findMenuItem (*editor, "Rename..."));
    type ("name", "Kick");
    clickInBrowser ("OK");
    clickInBrowser ("CLOSE");
    EXPECT_EQ (barAfterTick(), "Default");
    EXPECT_NEAR (get (ParamIDs::drive), 0.0f, 0.001f);

    // Nor is a row of that name where to step from: no row of Bass is on show, so the arrow starts at its top.
    addPreset ("Bass/Default", 5.0f);
    openBrowser();
    clickRow ("cats", "All");
    clickRow ("cats", "Bass");
    clickInBrowser ("CLOSE");
    step (1);
    EXPECT_EQ (barAfterTick(), "Default");
    // Both presets are called Default, so only the drive tells them apart: 5.0 in Bass and 0.0 at
    // the root.
    EXPECT_NEAR (get (ParamIDs::drive), 5.0f, 0.001f);
    step (1);
    EXPECT_EQ (barAfterTick(), "Hat");
}

TEST_F (Compare, TheMarkSeesAnotherWriterOfThePresetOnShowWithinASecond)
{
    addBank();
    addPreset ("Fx/Loud", 8.0f);
    const auto file = bank().getChildFile ("Bass/Bass 02" + juce::String (kPresetExtension));
    const auto loud = bank().getChildFile ("Fx/Loud" + juce::String (kPresetExtension));
    // Puts the file's time a minute ahead, so that it differs from the loaded one even when both
    // writes fall within one step of the file system's clock.
    const auto later = [&file]
    { file.setLastModificationTime (juce::Time::getCurrentTime() + juce::RelativeTime::minutes (1)); };

    const std::pair<const char*, std::function<void()>> writes[] {
        { "another instance saves it", [&] { addPreset ("Bass/Bass 02", 8.0f), later(); } },
        { "cp puts another over it", [&] { loud.copyFileTo (file), later(); } },
        { "it is moved away and another put at its path",
          [&]
          {
              ASSERT_TRUE (file.moveFileTo (file.getSiblingFile ("Moved away")));
              loud.copyFileTo (file), later();
          } },
    };

    for (const auto& [what, write] : writes)
    {
        SCOPED_TRACE (what);
        addPreset ("Bass/Bass 02", 3.0f);
        load ("Bass", "Bass 02");
        EXPECT_EQ (barOnceChecked(), "Bass 02");

        write();
        EXPECT_EQ (barOnceChecked(), "Bass 02*");
        // Both slots hold the loaded preset, so both must be marked, whichever of them is on show.
        switchSlot();
        EXPECT_EQ (barOnceChecked(), "Bass 02*");

        // Settings like the file's are no change, and SAVE still will not write over what it has not seen.
        set (ParamIDs::drive, 8.0f);
        EXPECT_EQ (barOnceChecked(), "Bass 02");
        openBrowser();
        clickInBrowser ("SAVE");
        clickInBrowser ("OK");
        EXPECT_THAT (browser().getStripText().toStdString(), testing::HasSubstr ("Changed on disk"));
        clickInBrowser ("CANCEL");
        clickInBrowser ("CLOSE");
        // Back to the first slot, so that the next pass loads and checks from the same side.
        switchSlot();
    }

    // A new time alone, or the same settings written again, is no change.
    addPreset ("Bass/Bass 02", 3.0f);
    load ("Bass", "Bass 02");
    later();
    EXPECT_EQ (barOnceChecked(), "Bass 02");
    // The time and the description differ but the values do not, so the star depends on the
    // settings alone.
    addPreset ("Bass/Bass 02", 3.0f, "A new description.");
    later();
    EXPECT_EQ (barOnceChecked(), "Bass 02");

    // A file that can no longer be read holds these settings no more.
    file.replaceWithText ("not a preset");
    EXPECT_EQ (barOnceChecked(), "Bass 02*");
}

TEST_F (Compare, ANewInstancesDefaultIsMarkedWhenAnotherWriterChangesOrDeletesIt)
{
    EXPECT_EQ (barOnceChecked(), "Default");

    auto record = processor.capturePreset ("Default", {});
    record.values[ParamIDs::drive] = 8.0f;
    ASSERT_TRUE (PresetFile::write (PresetFile::getDefaultPresetFile(), record));
    PresetFile::getDefaultPresetFile().setLastModificationTime (juce::Time::getCurrentTime()
                                                                + juce::RelativeTime::minutes (1));
    EXPECT_EQ (barOnceChecked(), "Default*");

    ASSERT_TRUE (PresetFile::getDefaultPresetFile().deleteFile());
    EXPECT_EQ (barOnceChecked(), "Default*");
    // The bar's name stays plain "Default". The word "(deleted)" belongs only to the text that it
    // shows.
    EXPECT_EQ (bar().getShownText(), "Default (deleted)");
}

TEST_F (Compare, AnArrowThatWouldLandOnThePresetOnShowKeepsTheEdits)
{
    // On a new instance, and once Default was loaded from the browser; from either slot.
    for (const auto loaded : { false, true })
    {
        if (loaded)
            load ("All", "Default");

        // The switch runs after each pass, so two passes visit both slots and end on the one where
        // they began.
        for (int slot = 0; slot < 2; ++slot, switchSlot())
        {
            SCOPED_TRACE (juce::String (loaded ? "loaded " : "new ") + (slot == 0 ? "A" : "B"));
            // With Default alone in the bank, a step either way could only load it again, which
            // would put the file's drive in place of this -20.0.
            set (ParamIDs::drive, -20.0f);

            for (const auto delta : { 1, -1 })
            {
                step (delta);
                EXPECT_NEAR (get (ParamIDs::drive), -20.0f, 0.001f);
                EXPECT_EQ (barAfterTick(), "Default*");
                EXPECT_THAT (stripText(), testing::HasSubstr ("no other preset to step to"));
            }
        }
    }
}

// What the strip said of one step, a file passed over or a description, is not said again of the next.
TEST_F (Compare, EachStepReplacesWhatTheStripSaidOfTheStepBefore)
{
    addPreset ("Echo", 3.0f, "A description.");
    // Sorts between Echo and Foxtrot, so the second step meets it, cannot read it and goes on to
    // Foxtrot.
    ASSERT_TRUE (bank().getChildFile (juce::String ("Epsilon") + kPresetExtension).replaceWithText ("not a preset"));
    addPreset ("Foxtrot", 6.0f);
    addPreset ("Golf", 9.0f);

    step (1);
    EXPECT_EQ (barAfterTick(), "Echo");
    EXPECT_THAT (stripText(), testing::HasSubstr ("A description."));
    step (1);
    EXPECT_EQ (barAfterTick(), "Foxtrot");
    EXPECT_THAT (stripText(), testing::HasSubstr ("Passed over Epsilon"));
    step (1);
    EXPECT_EQ (barAfterTick(), "Golf");
    // Golf has no description and no file was passed over, so an empty strip shows that the
    // earlier message was cleared.
    EXPECT_EQ (stripText(), "");
}

TEST_F (Compare, OnANewInstanceEveryWordOnChangingTheStartupDefaultNamesAWayThatWorks)
{
    set (ParamIDs::drive, 10.0f);
    openBrowser();
    window->rightClick ({ findChild<BrowserListBox> (browser(), "files"), 40, 10 });
    window->click (findMenuItem (*editor, "Save these settings as the startup default"));
    const auto afterSaving = browser().getStripText();

    // The row is selected, not loaded.
    clickInBrowser ("DELETE");
    const auto afterDeleting = browser().getStripText();
    clickInBrowser ("SAVE");
    EXPECT_EQ (browser().getStripText(), "Nothing loaded to overwrite. Use SAVE AS (or load a preset first).");

    for (const auto& sentence : { afterSaving, afterDeleting })
    {
        SCOPED_TRACE (sentence);
        EXPECT_THAT (sentence.toStdString(), testing::Not (testing::HasSubstr ("Save over it")));

        // Takes the last text in quotes: the first call cuts the sentence at the closing quote,
        // the second keeps what follows the opening one. The result is then looked up in the menu,
        // so a hint that names no real item fails.
        const auto item = sentence.upToLastOccurrenceOf ("\"", false, false).fromLastOccurrenceOf ("\"", false, false);
        set (ParamIDs::drive, 12.0f);
        window->rightClick ({ findChild<BrowserListBox> (browser(), "files"), 40, 10 });
        ASSERT_NO_THROW (window->click (findMenuItem (*editor, item)));
        EXPECT_NEAR (storedDrive ("Default"), 12.0f, 0.001f);
        ASSERT_TRUE (PresetFile::write (PresetFile::getDefaultPresetFile(), processor.capturePreset ("Default", {})));
    }
}

} // namespace
} // namespace test
