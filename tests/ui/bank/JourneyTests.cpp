/*
 * Plays whole sessions of the preset browser with simulated clicks, keys, drags and typing, and
 * compares the strip, rows, stars and files in the bank with exact strings. The steps of a test
 * build on one another, so a step put in or moved changes what later lines must expect. The bank
 * is scanned beside the message loop: rescan() brings a change on disk into the list, while two
 * tests hold a scan's result back on purpose.
 */
#include "tests/support/MessageLoop.h"
#include "tests/ui/bank/BrowserUser.h"

namespace test
{
namespace
{
using Key = juce::KeyPress;

TEST_F (Browser, TakesAPresetFromItsFirstSaveToTheTrash)
{
    putPreset ("Drums/Hat", { .drive = 1 });
    putPreset ("Drums/Tom", { .drive = 2, .note = "round", .tags = "Dark" });
    open();

    clickButton ("NEW FOLDER");
    window.type ("Voices");
    press (Key::returnKey);
    EXPECT_EQ (strip(), "Folder \"Voices\" ready and selected: SAVE AS saves a new preset into it, and a preset "
                        "dragged onto it moves there.");

    setDrive (7);
    clickButton ("SAVE AS");
    fill ("description", "late night");
    fill ("tags", " ,warm,, old ");
    confirmName (" Crooner ");
    EXPECT_EQ (strip(), "Saved Crooner");
    EXPECT_EQ (stored ("Voices/Crooner"), "7|late night|warm,old");
    EXPECT_EQ (barName, "Crooner");

    clickButton ("TAGS");
    // A plus marks a tag that Crooner has, and these come first. The number counts the presets
    // with that tag, so Dark has 1, from Tom, until Crooner gets it too.
    EXPECT_EQ (menuItems(), "(Crooner - tags)|+warm  (1)|+old  (1)|Dark  (1)|-|New tag...");
    choose ("Dark  (1)");
    EXPECT_EQ (strip(), "\"Dark\" added to \"Crooner\".");
    EXPECT_EQ (stored ("Voices/Crooner"), "7|late night|warm,old,Dark");

    click (star ("Crooner"));
    EXPECT_EQ (strip(), "\"Crooner\" starred.");
    EXPECT_EQ (stars(), "Voices/Crooner");

    fill ("search", "#dark");
    rescan();
    EXPECT_EQ (strip(), "2 matches for \"#dark\" - the folder each one lives in is on the right.");
    EXPECT_EQ (rows(), "Tom|Crooner");

    window.rightClick (row ("Crooner"));
    choose ("Rename...");
    confirmName ("Rasp");
    EXPECT_EQ (strip(), "Renamed to Rasp");
    EXPECT_EQ (listing (folder ("Voices")), "Rasp.T519Preset");
    EXPECT_EQ (rows(), "Tom|Rasp");
    EXPECT_EQ (stars(), "Voices/Rasp");
    EXPECT_EQ (barName, "Rasp");

    click (category ("Voices"));
    // The drop also turns the view to its target: the rows expected next are those of Drums, with
    // Rasp sorted between Hat and Tom. A star is kept by folder and name, so the move has to
    // rewrite it.
    drag (row ("Rasp"), category ("Drums"));
    EXPECT_EQ (strip(), "Moved \"Rasp\" to \"Drums\".");
    EXPECT_EQ (listing (folder ("Voices")), "");
    EXPECT_EQ (rows(), "Hat|Rasp|Tom");
    EXPECT_EQ (stars(), "Drums/Rasp");

    // None of this was somebody else's change.
    setDrive (9);
    press ('s', juce::ModifierKeys::commandModifier);
    clickButton ("OK");
    EXPECT_EQ (strip(), "Saved Rasp");
    EXPECT_EQ (stored ("Drums/Rasp"), "9|late night|warm,old,Dark");

    clickButton ("CLOSE");
    browser.step (1);
    EXPECT_EQ (drive(), 2);
    EXPECT_EQ (helpText, "round");
    browser.step (-1);
    EXPECT_EQ (drive(), 9);

    open();
    press (Key::deleteKey);
    EXPECT_EQ (question(), "Delete \"Rasp\"?");
    press (Key::returnKey);
    EXPECT_EQ (strip(), "Deleted (moved to the Trash).");
    EXPECT_EQ (listing (folder ("Drums")), "Hat.T519Preset|Tom.T519Preset");
    EXPECT_EQ (names (trashContents()), "Rasp");
    EXPECT_EQ (stars(), "");

    // Still named, and gone, so that SAVE cannot lose the settings to another preset.
    EXPECT_EQ (processor.getLoadedPresetFile(), folder ("Drums").getChildFile ("Rasp.T519Preset"));

    // The place of the deleted preset is remembered: from the gap between Hat and Tom, one step
    // forward gives Tom.
    browser.step (1);
    EXPECT_EQ (barName, "Tom");
}

TEST_F (Browser, KeepsNamesWithAccentsEmojiAndDots)
{
    open();

    // An emoji that the embedded typeface has: JUCE 8 asserts when it lays out a character that no typeface has.
    for (const auto* text : { "Crème brûlée", "Radio 😀", "Wait... what", "v1.2", "~root", "$HOME" })
    {
        // Dots must not be taken for an extension: "v1.2" becomes v1.2.T519Preset and keeps its
        // ".2". On macOS, JUCE takes a path that starts with a tilde for an absolute one, hence
        // "~root".
        SCOPED_TRACE (text);
        const auto name = utf8 (text);

        click (category ("All"));
        clickButton ("NEW FOLDER");
        confirmName (name);
        saveAs ("First");
        click (star ("First"));
        rename (name);
        EXPECT_EQ (listing (folder (name)), name + ".T519Preset");

        click (category ("Favorites"));
        EXPECT_EQ (rows(), name);
        fill ("search", name);
        EXPECT_EQ (rows(), name);

        click (row (name));
        clickButton ("DELETE");
        clickButton ("OK");
        EXPECT_EQ (listing (folder (name)), "");
        EXPECT_EQ (stars(), "");
    }
}

TEST_F (Browser, TwoInstancesSeeEachOthersWorkAndNeverOverwriteIt)
{
    putPreset ("Shared");
    open();
    click (row ("Shared"));
    // Favorites is still empty here, so the row that turns up in it later comes from the other
    // instance's star.
    click (category ("Favorites"));

    {
        BrowserUser other;
        other.open();
        other.click (other.row ("Shared"));
        other.click (other.star ("Shared"));
        other.setDrive (11);
        other.clickButton ("SAVE");
        other.clickButton ("OK");
    }

    rescan();
    EXPECT_EQ (strip(), "The bank changed on disk; the list has been re-read.");
    EXPECT_EQ (rows(), "Shared");

    // Tagging, renaming and moving it here do not make the other instance's sound ours to overwrite.
    window.rightClick (row ("Shared"));
    choose ("Edit description and tags...");
    fill ("tags", "mine");
    clickButton ("OK");
    rename ("Ours");
    folder ("Sub").createDirectory();
    rescan();
    drag (row ("Ours"), category ("Sub"));
    // The 11 is the other instance's drive: editing the tags leaves the newer sound in the file
    // alone, though this instance has not loaded it.
    EXPECT_EQ (stored ("Sub/Ours"), "11||mine");

    clickButton ("SAVE");
    expectOkRefused (
        "Changed on disk since you loaded it (another instance, or the Finder). Reload it, or use SAVE AS.");
}

TEST_F (Browser, TakesOnlyOtherProgramsChangesForNews)
{
    putPreset ("A", { .tags = "warm" });
    putPreset ("B");
    open();
    click (row ("B"));
    clickButton ("TAGS");

    // A pass that saw the bank before the change, and reports after it.
    for (int count = 0; count < 6; ++count)
        tick();

    // Waits without pumping messages, so the scan ends but its result stays queued until
    // pumpMessages() below, after the tag is written.
    while (browser.isScanning())
        juce::Thread::yield();

    frame.menu.keyPressed (Key (Key::downKey));
    frame.menu.keyPressed (Key (Key::returnKey));
    pumpMessages();
    EXPECT_EQ (strip(), "\"warm\" added to \"B\".");

    rescan();
    rescan();
    EXPECT_EQ (strip(), utf8 ("warm  ·  "));

    putPreset ("Aa");
    rescan();
    EXPECT_EQ (strip(), "The bank changed on disk; the list has been re-read.");
    EXPECT_EQ (rows(), "Default|A|Aa|B");
    // Aa pushes B from the third row to the fourth, so the selection has to follow the preset and
    // not the row number.
    EXPECT_EQ (selectedRow(), "B");

    bank().deleteRecursively();
    rescan();
    EXPECT_EQ (rows(), "");
    EXPECT_TRUE (bank().isDirectory());
}

TEST_F (Browser, MayBeDestroyedInTheMiddleOfAScanOrWithItsResultOnTheWay)
{
    for (int number = 0; number < 300; ++number)
        putPreset (juce::String (number));

    for (const auto letItFinish : { false, true })
    {
        {
            KVBankBrowser doomed (processor);
            doomed.setOpen (true);

            // The first pass destroys the browser at once, while 300 files are being scanned; the
            // second waits for the scan's end but leaves its result undelivered.
            while (letItFinish && doomed.isScanning())
                juce::Thread::yield();
        }

        // Delivers what the destroyed browser left queued. Nothing is compared: the test is that
        // no callback touches the dead object.
        pumpMessages();
    }
}
} // namespace
} // namespace test
