/*
 * Renames presets and folders through the browser's form, creates folders, and checks that stars,
 * the loaded preset and the file contents follow or that the message says what did not. A test
 * selects a row or a folder, opens the form by button or menu, fills it in and confirms, then
 * reads the strip and the disk. Some change the disk while the form is open, because confirming
 * has to check the current state again. The last test covers requests that are turned down before
 * a form or a question appears.
 */
#include "platform/Paths.h"
#include "tests/ui/bank/BrowserUser.h"

namespace test
{
namespace
{
using testing::HasSubstr;

TEST_F (Browser, RenamingKeepsWhatALaterVersionWroteIntoThePreset)
{
    // The extra element stands for data that the form has no field for. Changing the description
    // rewrites the file, and the element has to come through that unchanged.
    putPreset ("Old", { .drive = 5, .moreXml = R"(<EXTRA id="future" value="kept"/>)" });
    putPreset ("Loaded");
    open();
    click (row ("Loaded"));

    // A right click picks "Old" without loading it, so the bar must still show "Loaded" at the end
    // although another preset was renamed.
    window.rightClick (row ("Old"));
    choose ("Rename...");
    fill ("description", "new words");
    confirmName ("New");

    EXPECT_EQ (stored ("New"), "5|new words|");
    EXPECT_THAT (bytesOf (preset ("New")), HasSubstr (R"(<EXTRA id="future" value="kept"/>)"));
    EXPECT_THAT (bytesOf (preset ("New")), HasSubstr (R"(<EXTRA id="t519_presetname" value="New"/>)"));
    EXPECT_EQ (selectedRow(), "New");
    EXPECT_EQ (barName, "Loaded");
}

TEST_F (Browser, RenamingMayChangeOnlyLetterCaseOrNothing)
{
    putPreset ("drums/kick");
    open();
    click (category ("drums"));
    click (row ("kick"));
    click (star ("kick"));

    rename ("Kick");
    // The second call gives the name the preset already has. It must succeed like the first, and
    // not be refused because a file called "Kick" exists: that file is the preset itself.
    rename ("Kick");
    EXPECT_EQ (strip(), "Renamed to Kick");
    click (category ("drums"));
    window.rightClick (category ("drums"));
    choose ("Rename folder...");
    confirmName ("Drums");

    EXPECT_EQ (listing (bank()), "Default.T519Preset|Drums");
    EXPECT_EQ (listing (folder ("Drums")), "Kick.T519Preset");
    EXPECT_EQ (stars(), "Drums/Kick");
    // Compares the path text because juce::File treats paths that differ only in letter case as
    // equal on systems that ignore case, which would hide a path left in the old spelling.
    EXPECT_EQ (processor.getLoadedPresetFile().getFullPathName(), preset ("Drums/Kick").getFullPathName());

    fill ("search", "kick");
    EXPECT_EQ (rows(), "Kick");
}

TEST_F (Browser, TwoPresetsThatDifferInLetterCaseAreNeverTakenForEachOther)
{
    if (platform::namesIgnoreCase())
        GTEST_SKIP() << "here they would be one file";

    // The drive values tell the two files apart later: "1||" at the end proves that the file left
    // over is "kick".
    putPreset ("kick", { .drive = 1 });
    putPreset ("Kick", { .drive = 2 });
    open();
    click (row ("kick"));
    click (star ("kick"));

    // Where letter case counts, "Kick" is another file and not a new spelling of this one, so the
    // rename has to be refused and not overwrite it.
    clickButton ("RENAME");
    fill ("name", "Kick");
    expectOkRefused ("\"Kick\" already exists there. Nothing was renamed.");
    clickButton ("CANCEL");

    window.rightClick (row ("Kick"));
    choose ("Delete");
    clickButton ("OK");
    EXPECT_EQ (stored ("kick"), "1||");
    EXPECT_EQ (stars(), "kick");
    EXPECT_EQ (processor.getLoadedPresetFile(), preset ("kick"));
}

TEST_F (Browser, RenameIsRefusedWhenThePresetChangesUnderTheForm)
{
    putPreset ("Sub/A");
    open();
    click (category ("Sub"));
    click (row ("A"));
    clickButton ("RENAME");
    fill ("name", "B");

    {
        // The block ends the lock before the next step. The same form stays open through the whole
        // test, so each refusal has to leave it usable for the one after.
        const ReadOnlyFolder locked (folder ("Sub"));
        expectOkRefused ("Could not rename that file to \"B\". Something took that name just now, or the folder "
                         "refused the write. Nothing was renamed.");
    }

    putPreset ("Sub/A", { .drive = 9 });
    expectOkRefused ("\"A\" changed on disk since you opened RENAME (another instance, or the Finder). Nothing was "
                     "renamed - close this and reopen RENAME to work from the current contents.");

    preset ("Sub/A").deleteFile();
    expectOkRefused ("\"A\" is gone (moved or deleted outside T519). Nothing was renamed.");

    // The path exists again but is a directory, so a check for mere existence would take it for
    // the preset.
    preset ("Sub/A").createDirectory();
    expectOkRefused ("A folder now has the name \"A\". The preset file is gone. Nothing was renamed.");

    folder ("Sub").deleteRecursively();
    expectOkRefused ("The folder that held \"A\" was renamed, moved or deleted outside T519. T519 does not guess which "
                     "folder it became. Nothing was renamed - close this, find the preset in the browser and rename it "
                     "there.");
}

TEST_F (Browser, ARenameSaysWhatDidNotFollow)
{
    // A locked file can still take a new name but not new contents. Together with the locked
    // settings below, the rename succeeds while two later steps fail, and one message has to
    // report both.
    lockFile (putPreset ("A", { .note = "old" }));
    open();
    click (star ("A"));
    // Comes after the star, which itself has to be saved first.
    lockSettings();

    clickButton ("RENAME");
    fill ("description", "new");
    confirmName ("B");
    EXPECT_EQ (strip(), "Renamed to B, but could not update the file's contents - its description and tags are still "
                        "the old ones. Its star DID NOT FOLLOW: the favorites list could not be saved.");
    EXPECT_EQ (stored ("B"), "3|old|");
}

TEST_F (Browser, RenamingAFolderKeepsItsStarsAndTheLoadedPreset)
{
    putPreset ("Drums/Deep/Kick");
    // The name starts with "Drums" too. Comparing paths by that prefix alone would wrongly turn
    // the star "Drums 2/Snare" into "Perc 2/Snare" when "Drums" is renamed.
    putPreset ("Drums 2/Snare");
    open();
    // Neither preset has "drums" in its own name, so the search finds them by folder, and presets
    // of both folders can be clicked in one list.
    fill ("search", "drums");
    click (star ("Snare"));
    click (star ("Kick"));
    click (row ("Kick"));

    click (findChild<juce::TextEditor> (browser, "search"));
    press (juce::KeyPress::escapeKey);
    // Picks the row by its position; the name field checked below confirms that it is "Drums".
    click ({ categoryList, 20, categoryList.getRowPosition (3, true).getCentreY() });
    clickButton ("RENAME");
    EXPECT_EQ (fieldText ("name"), "Drums");
    fill ("name", "Drums 2");
    expectOkRefused ("\"Drums 2\" already exists.");

    // A click on another folder only closes the form, which is about the folder that it was opened for.
    click (category ("Drums 2"));
    EXPECT_FALSE (isFormOpen());
    clickButton ("RENAME");
    EXPECT_EQ (fieldText ("name"), "Drums");
    confirmName ("Perc");
    EXPECT_EQ (strip(), "Folder renamed to \"Perc\".");
    EXPECT_EQ (stars(), "Drums 2/Snare|Perc/Deep/Kick");

    // Saving after the rename has to write to "Perc/Deep/Kick". A path still pointing to the old
    // place could bring back a "Drums" folder, which the listing of the bank would show.
    clickButton ("SAVE");
    clickButton ("OK");
    EXPECT_EQ (strip(), "Saved Kick");
    EXPECT_EQ (listing (bank()), "Default.T519Preset|Drums 2|Perc");
}

TEST_F (Browser, RenamingAFolderThatVanishedSaysSoAndDropsItsRow)
{
    putPreset ("Gone/A");
    putPreset ("Going/B");
    open();
    const auto vanished = [] (const juce::String& name)
    { return "The folder \"" + name + "\" is gone (renamed, moved or deleted outside T519). Nothing was renamed."; };

    click (category ("Gone"));
    // The first folder vanishes before RENAME is clicked, so no form may open. The second vanishes
    // with the form open, so OK has to notice it and close the form.
    folder ("Gone").deleteRecursively();
    expectRefusal ([&] { clickButton ("RENAME"); }, vanished ("Gone"));
    EXPECT_FALSE (isFormOpen());
    // category() throws when there is no such row, so this checks that the stale row has left the
    // list.
    EXPECT_ANY_THROW (category ("Gone"));

    click (category ("Going"));
    clickButton ("RENAME");
    fill ("name", "Kept");
    folder ("Going").deleteRecursively();
    expectOkRefused (vanished ("Going"));
    EXPECT_FALSE (isFormOpen());
    EXPECT_ANY_THROW (category ("Going"));
}

TEST_F (Browser, ANewFolderNamesWhatPutsAPresetIntoIt)
{
    putPreset ("Lead 01", { .drive = 1 });
    open();
    click (row ("Lead 01"));

    clickButton ("NEW FOLDER");
    confirmName ("Drums");
    EXPECT_EQ (strip(), "Folder \"Drums\" ready and selected: SAVE AS saves a new preset into it, and a preset dragged "
                        "onto it moves there.");

    // SAVE keeps the loaded preset where it is.
    setDrive (2);
    clickButton ("SAVE");
    clickButton ("OK");
    EXPECT_EQ (stored ("Lead 01"), "2||");
    // "Drums" is selected but still empty, so SAVE went to the loaded preset's own place. SAVE AS
    // below goes to the selected folder instead.
    EXPECT_EQ (listing (folder ("Drums")), "");

    saveAs ("Kick");
    EXPECT_EQ (listing (folder ("Drums")), "Kick.T519Preset");

    // The list has to show the top of the bank again before "Lead 01" has a row to drag.
    click (category ("All"));
    drag (row ("Lead 01"), category ("Drums"));
    EXPECT_EQ (listing (folder ("Drums")), "Kick.T519Preset|Lead 01.T519Preset");
}

TEST_F (Browser, ANewFolderReplacesNothing)
{
    putPreset ("Drums/Kick");
    // A plain file already holds this name, so the folder cannot be created, and the answer
    // differs from the one for an existing folder.
    putFile (folder ("File"));
    open();
    clickButton ("NEW FOLDER");

    for (const auto& [name, sentence] :
         { std::pair ("Drums", "Folder \"Drums\" already exists."),
           std::pair ("File", "Could not create that folder (permissions?)"),
           std::pair ("..", "A leading dot makes a hidden file the browser cannot show.") })
    {
        fill ("name", name);
        expectOkRefused (sentence);
    }
}

TEST_F (Browser, NeitherTheBankNorAViewNorTheDefaultIsRenamedOrDeleted)
{
    open();
    const auto refused = [this] (const char* button, const char* sentence)
    {
        expectRefusal ([&] { clickButton (button); }, sentence);
        // A refused button must leave nothing open that a later OK could confirm.
        EXPECT_FALSE (isFormOpen() || question().isNotEmpty());
    };

    refused ("RENAME", "Select a preset to rename, or pick a folder on the left.");
    refused ("TAGS", "Select a preset first; TAGS edits the tags of one preset.");

    // "All" stands for the bank's root, so a DELETE that treated it as an ordinary folder would
    // take the whole bank.
    click (category ("All"));
    refused ("DELETE", "That is the preset bank itself, not a folder. Select a folder to delete it.");

    click (row ("Default"));
    refused ("RENAME",
             "\"Default\" is the startup preset and cannot be renamed. Every new instance looks for it by that name.");
    refused ("DELETE", "\"Default\" is the startup preset and cannot be deleted here. To change what a new instance "
                       "starts with, right-click the list and choose \"Save these settings as the startup default\".");

    click (category ("Favorites"));
    refused ("DELETE", "Favorites is a view, not a folder. Click a preset to delete it, or pick a folder on the left.");
    refused ("NEW FOLDER", "Pick a folder on the left first; Favorites is a view, not a place a folder can go inside.");
}
} // namespace
} // namespace test
