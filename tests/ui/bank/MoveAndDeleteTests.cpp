/*
 * Drives the preset browser as a user would, with drags, clicks and buttons, then compares the
 * message strip, the files on disk, the stars and the loaded preset with what is expected. The
 * tests build on the Browser fixture: each lays out presets and folders first, then calls open().
 * Many change the disk again after that, so that what is on show and what is stored disagree at
 * the moment of the action. The moves come first, then deletion through a question and OK, and
 * last what SAVE says once the loaded file is gone.
 */
#include "tests/ui/bank/BrowserUser.h"
#include "ui/bank/KVBankBar.h"

namespace test
{
namespace
{
TEST_F (Browser, ADropThatCannotBeMadeChangesNothingNotEvenTheSound)
{
    putPreset ("A", { .drive = 9 });
    putPreset ("Clash/A");
    putPreset ("Clash/Outer/B");
    putPreset ("Outer/Inner/C");
    folder ("Locked").createDirectory();
    folder ("Vanished").createDirectory();
    open();
    // The star is needed for the drop on Favorites below, which must be answered as already
    // starred.
    click (star ("A"));
    // Deleted only after open(), with no rescan, so its row is still there to drop on while the
    // folder itself is gone.
    folder ("Vanished").deleteFile();
    // Held until the end of the test, so the drop on "Locked" passes the checks on names and fails
    // only at the write.
    const ReadOnlyFolder locked (folder ("Locked"));

    const auto refused = [this] (TestWindow::Spot from, TestWindow::Spot to, const char* sentence)
    { expectRefusal ([&] { drag (from, to); }, sentence); };

    refused (row ("A"), category ("Vanished"), "That folder is no longer in the bank. Nothing was moved.");
    refused (row ("A"), belowRows (categoryList), "That folder is no longer in the bank. Nothing was moved.");
    refused (row ("A"), category ("All"), "\"A\" is already in the top of the bank.");
    refused (row ("A"), category ("Favorites"), "\"A\" is already a favorite. Click its star to remove it.");
    refused (row ("A"), category ("Search"),
             "Search is a view, not a place. Drop it on a folder, or on Favorites to star it.");
    refused (row ("A"), category ("Clash"),
             "\"Clash\" already has a \"A\". Rename one of them first; nothing was moved.");
    refused (row ("A"), category ("Locked"),
             "Could not move \"A\" to \"Locked\". Something took that name just now, or the folder refused the write. "
             "Nothing was moved.");
    // "Clash" holds no "Default", so this refusal comes from the preset being the startup one and
    // not from a name that is taken.
    refused (row ("Default"), category ("Clash"),
             "\"Default\" is the startup preset and stays in the bank root. Nothing was moved.");

    // Two folders are called "Outer". The expected sentences here and for the drop on "All" hold
    // only if category ("Outer") finds the one inside "Clash": it makes the first move go inside
    // itself, and the second collide with the "Outer" already at the top.
    refused (category ("Clash"), category ("Outer"), "Cannot move \"Clash\" inside itself.");
    refused (category ("Clash"), category ("Favorites"),
             "Folders cannot be favorites. Star the presets inside it instead.");
    refused (category ("Outer"), category ("All"),
             "the top of the bank already has a folder called \"Outer\". Rename one of them first; nothing was moved.");
}

TEST_F (Browser, AMovedFolderTakesItsStarsAndTheLoadedPresetAlong)
{
    putPreset ("Drums/Kick");
    folder ("Old/Kits").createDirectory();
    open();
    click (category ("Drums"));
    click (row ("Kick"));

    drag (row ("Kick"), category ("Favorites"));
    EXPECT_EQ (strip(), "\"Kick\" is now a favorite; the file did not move.");

    drag (category ("Drums"), category ("Kits"));
    EXPECT_EQ (strip(), utf8 ("Moved folder \"Drums\" to \"Old · Kits\", with everything in it."));
    // The star and the loaded file both have to be given the new path; neither was dragged itself,
    // only the folder above them.
    EXPECT_EQ (stars(), "Old/Kits/Drums/Kick");
    EXPECT_EQ (processor.getLoadedPresetFile(), preset ("Old/Kits/Drums/Kick"));

    // Locked only now, because the folder move above still had to save its star. From here on the
    // file can move but the favorites list cannot follow, and the message has to admit that half.
    lockSettings();
    click (category ("Drums"));
    drag (row ("Kick"), category ("Kits"));
    EXPECT_EQ (strip(), "Moved \"Kick\" to \"Kits\". ITS STAR DID NOT FOLLOW: the favorites list could not be saved.");
    EXPECT_EQ (selectedRow(), "Kick");
}

TEST_F (Browser, APresetCanBeDraggedWhateverTheLetterCaseOfItsExtension)
{
    // Written directly because putPreset gives the extension as "T519Preset". The drag has to
    // recognise the lowercase form as a preset too, and keep the file name as it is.
    putFile (folder ("Kick.t519preset"), wrapped ("<T519/>"));
    folder ("Drums").createDirectory();
    open();

    drag (row ("Kick"), category ("Drums"));
    EXPECT_TRUE (folder ("Drums/Kick.t519preset").existsAsFile());
}

TEST_F (Browser, DeletingAFolderSaysWhatGoesWithIt)
{
    folder ("Empty").createDirectory();
    putPreset ("One/A");
    putPreset ("Several/Deep/B");
    // "Several" counts as 2 presets, this one and Deep/B, plus 1 other file, notes.txt; the
    // subfolder "Deep" is not counted. "Hidden" shows that a preset inside a dot folder is counted
    // as well, since it would go to the Trash with the rest.
    putPreset ("Several/C");
    putFile (folder ("Several/notes.txt"));
    putPreset ("Hidden/.old/A");
    open();
    // The loaded and starred preset sits two levels down in "Several", so deleting that folder
    // later has to deal with a star and a loaded file that are not directly inside it.
    click (category ("Deep"));
    click (row ("B"));
    click (star ("B"));

    const std::pair<juce::String, juce::String> cases[] = {
        { "Empty", "It is empty." },
        { "One", "It contains 1 preset, which goes with it. You can put them back from the Trash." },
        { "Hidden", "It contains 1 preset, which goes with it. You can put them back from the Trash." },
        { "Several",
          "It contains 2 presets and 1 other file, which go with it. You can put them back from the Trash." },
    };

    for (const auto& [name, contents] : cases)
    {
        // The question of the previous round was left unanswered, so the browser is closed and
        // opened again before the next folder is picked.
        press (juce::KeyPress::escapeKey);
        open();
        click (category (name));
        clickButton ("DELETE");
        EXPECT_EQ (question(), "Move the folder \"" + name + "\" to the Trash?\n\n" + contents);
    }

    // A click on another folder only closes the question, which is about the folder that it names.
    click (category ("All"));
    EXPECT_EQ (question(), "");
    // The question names "Several" again, which shows that the click on "All" closed the old
    // question without changing the selection.
    clickButton ("DELETE");
    EXPECT_EQ (question(), "Move the folder \"Several\" to the Trash?\n\n" + cases[3].second);
    clickButton ("OK");
    EXPECT_EQ (strip(), "Folder \"Several\" moved to the Trash.");
    EXPECT_EQ (listing (bank()), "Default.T519Preset|Empty|Hidden|One");
    EXPECT_EQ (listing (trashContents().getFirst()), "C.T519Preset|Deep|notes.txt");
    EXPECT_EQ (stars(), "");
    EXPECT_FALSE (processor.getLoadedPresetFile().exists());
    // The path of the loaded preset is kept although the file is gone. Clearing it would lose the
    // difference between a deleted preset and none loaded, which SAVE needs for its message.
    EXPECT_NE (processor.getLoadedPresetFile(), juce::File());
}

TEST_F (Browser, NothingIsDeletedWithoutAWorkingTrash)
{
    putPreset ("Sub/A");
    breakTrash();
    open();
    click (category ("Sub"));
    click (row ("A"));
    click (star ("A"));

    clickButton ("DELETE");
    expectOkRefused ("Could not move that preset to the Trash (permissions?). It was NOT deleted.");

    // Selects the folder in place of the preset, so that the second DELETE takes the folder's path
    // through the code, which has its own sentence.
    click (category ("Sub"));
    clickButton ("DELETE");
    expectOkRefused ("Could not move that folder to the Trash.");
}

TEST_F (Browser, WhatVanishesMeanwhileIsReportedAndNothingElseIsDeleted)
{
    for (const auto* name : { "Sub/A", "Sub/B", "Sub/C", "Sub/D" })
        putPreset (name);

    open();
    click (category ("Sub"));
    click (row ("A"));
    clickButton ("DELETE");
    // The file goes while the question is already up, so pressing OK has to look at the disk again
    // and not rely on what was true when DELETE was clicked.
    preset ("Sub/A").deleteFile();
    rescan();
    expectOkRefused ("\"A\" is already gone (deleted or moved outside T519). It was NOT moved to the Trash.");

    // The menu is opened for "B", which then vanishes. The choice must not pass to another preset
    // or to the selected folder "Sub".
    window.rightClick (row ("B"));
    preset ("Sub/B").deleteFile();
    rescan();
    expectRefusal ([&] { choose ("Delete"); }, "Select a preset to delete, or pick a folder on the left.");

    // Without a rescan the row of "C" is still on show. The click itself has to discover the loss,
    // and the list then drops the row, leaving "D".
    preset ("Sub/C").deleteFile();
    expectRefusal ([&] { click (star ("C")); }, "\"C\" is gone (deleted or moved outside T519). It was not starred.");
    EXPECT_EQ (rows(), "D");

    click (star ("D"));
    click (category ("Sub"));
    clickButton ("DELETE");
    folder ("Sub").deleteRecursively();
    expectOkRefused ("The folder \"Sub\" is gone (renamed, moved or deleted outside T519). It was NOT moved to the "
                     "Trash, and no stars were changed.");
    // With "Sub" gone the list shows the top of the bank, where "Default" is the only preset.
    EXPECT_EQ (rows(), "Default");
}
TEST_F (Browser, SaveSaysWhetherThePresetOnShowWasDeletedHereOrOutside)
{
    // Each entry holds a label for the trace, the way of removal and the sentence SAVE must give.
    // The order matters: the end of the test takes the sentence for a preset deleted outside from
    // index 2.
    const std::tuple<const char*, std::function<void()>, juce::String> cases[] {
        { "the preset here", [this] { clickButton ("DELETE"), clickButton ("OK"); },
          "The loaded preset was deleted here (moved to the Trash). Use SAVE AS." },
        { "its folder here", [this] { click (category ("Sub")), clickButton ("DELETE"), clickButton ("OK"); },
          "The folder that held the loaded preset was deleted here (moved to the Trash). Use SAVE AS." },
        { "the preset outside", [] { preset ("Sub/A").deleteFile(); },
          "The loaded preset's file is gone (moved or deleted outside T519). Use SAVE AS." },
        { "its folder outside", [] { folder ("Sub").deleteRecursively(); },
          "The folder that held the loaded preset was renamed, moved or deleted outside T519. T519 does not guess "
          "which folder it became. Open the preset again, or use SAVE AS." },
    };

    for (const auto& [what, remove, sentence] : cases)
    {
        SCOPED_TRACE (what);
        // Both files are written anew each round, because the round before removed either the
        // preset or the whole folder.
        putPreset ("Sub/A");
        putPreset ("Sub/B");
        open();
        click (category ("Sub"));
        click (row ("A"));
        remove();
        rescan();
        expectRefusal ([&] { clickButton ("SAVE"); }, sentence);
        press (juce::KeyPress::escapeKey);
    }

    // Put back and deleted again from outside, it was not deleted here.
    putPreset ("Sub/A");
    open();
    click (category ("Sub"));
    click (row ("A"));
    clickButton ("DELETE");
    clickButton ("OK");
    putPreset ("Sub/A");
    // Runs the bar's timer callback by hand while the file is back, so that its return is noticed.
    // Otherwise the earlier deletion through the browser could still be given as the reason after
    // the file is deleted again from outside.
    KVBankBar (processor).timerCallback();
    preset ("Sub/A").deleteFile();
    expectRefusal ([&] { clickButton ("SAVE"); }, std::get<2> (cases[2]));
}
} // namespace
} // namespace test
