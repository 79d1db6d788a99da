/*
 * Checks loading, stepping, saving and tagging where something stands in the way: a corrupt,
 * missing or locked file, a name already taken, a limit passed, or a change made while a form or
 * menu is open. A typical test writes its bank, opens the browser, brings about the obstacle and
 * then compares the sentence shown and what is on disk. Many obstacles are set up between opening
 * a form and pressing OK, so the order of those two steps and the change between them is the point
 * of the test. stored() gives drive, description and tags, parted by bars.
 */
#include "tests/ui/bank/BrowserUser.h"

namespace test
{
namespace
{
TEST_F (Browser, LoadsNothingFromAPresetThatIsCorruptOrGone)
{
    putPreset ("Good", { .drive = 5 });
    putPreset ("Gone");
    putFile (preset ("Corrupt"), "VC2!\xff\xff\xff\x7f<T519");
    open();
    click (row ("Good"));
    // Deleted after the browser has listed it, so the row is still there to click and the load
    // itself has to notice.
    preset ("Gone").deleteFile();

    expectRefusal ([&] { click (row ("Gone")); }, "That preset moved or vanished; nothing was loaded.");
    expectRefusal ([&] { clickButton ("RENAME"); }, "That preset moved or vanished; nothing was renamed.");
    expectRefusal ([&] { window.doubleClick (row ("Corrupt")); }, "Could not read that file.");
    EXPECT_TRUE (browser.isVisible());

    clickButton ("TAGS");
    EXPECT_EQ (menuItems(), "(Corrupt - tags)|((could not read that preset))");
}

TEST_F (Browser, StepsRoundTheListAndCarriesOnWhereAPresetWas)
{
    for (const auto* name : { "Set/A", "Set/B", "Set/C", "Set/D", "B" })
        putPreset (name);

    folder ("Empty").createDirectory();
    const auto after = [this] (int delta) { return browser.step (delta), barName; };
    const auto pick = [this] (const char* name) { open(), click (category (name)), clickButton ("CLOSE"); };

    pick ("Set");
    EXPECT_EQ (after (-1), "D");
    EXPECT_EQ (after (1), "A");
    EXPECT_EQ (after (-1), "D");
    EXPECT_EQ (after (-1), "C");

    // C is on show and goes together with B, so a step back from the gap has to land on A.
    preset ("Set/C").deleteFile();
    preset ("Set/B").deleteFile();
    EXPECT_EQ (after (-1), "A") << "from the neighbour that is left";

    putPreset ("Set/B");
    EXPECT_EQ (after (1), "B");
    // Set/B is loaded and the root holds another B. Were they matched by name, a step back from B
    // would give Default; matched by file, the step starts from the end and gives the root's B.
    pick ("All");
    EXPECT_EQ (after (-1), "B") << "from the end, as no row of the root is the preset on show";

    pick ("Empty");
    browser.step (1);
    EXPECT_EQ (helpText, "Nothing to step through: this folder is empty. Open the browser and pick a folder.");
}

TEST_F (Browser, WithNothingToStepThroughSaysWhatIsOnScreen)
{
    folder ("Empty").createDirectory();
    open();

    const std::pair<std::function<void()>, juce::String> cases[] {
        { [this] { click (category ("Empty")); },
          "Nothing to step through: this folder is empty. Pick a folder on the left." },
        { [this] { click (category ("Favorites")); },
          "Nothing to step through: Favorites is empty. Pick a folder on the left." },
        { [this] { fill ("search", "zzq"), rescan(); },
          "Nothing to step through: nothing matches \"zzq\". Descriptions and tags are searched too; type #tag to "
          "search tags only." },
    };

    for (const auto& [view, sentence] : cases)
    {
        view();
        browser.step (1);
        EXPECT_EQ (strip(), sentence);
        EXPECT_EQ (barName, "");
    }
}

TEST_F (Browser, SaveAsRefusesWhatItMustAndKeepsTheFormAsTyped)
{
    putPreset ("Loaded");
    putPreset ("Taken");
    open();
    click (row ("Loaded"));
    clickButton ("SAVE AS");

    // One reason per case: a blank name, the loaded preset itself, a name that is taken once its
    // ending " — L" is dropped, a temporary file's ending, 201 characters against 200, and 13 tags
    // against 12.
    const struct
    {
        juce::String name, description, tags, sentence;
    } cases[] = {
        { " ", "", "", "The name is empty." },
        { "Loaded", "", "", "That IS the loaded preset. Use SAVE." },
        { utf8 ("Taken — L"), "", "", "\"Taken\" is taken here. Pick another name, or rename the other one first." },
        { "Bass_temp2", "", "",
          "That ending (\"_temp\" and digits or the letters a to f) marks a temporary file, which search skips. "
          "Pick another name." },
        { "New", juce::String::repeatedString ("x", 201), "", "Description is 1 character over; the strip shows 200." },
        { "New", "", "a,b,c,d,e,f,g,h,i,j,k,l,m", "That is 13 tags; the limit is 12." },
    };

    for (const auto& [name, description, tags, sentence] : cases)
    {
        fill ("name", name);
        fill ("description", description);
        fill ("tags", tags);
        expectOkRefused (sentence);
        EXPECT_EQ (fieldText ("name"), name);
    }

    EXPECT_EQ (findChild<juce::Label> (browser, "tagsCounter").getText(), "13 / 12");
    fill ("tags", "");
    // The counter shows what is left after trimming: "abc" is 3 characters, and 200 - 3 is 197.
    // The tags counter shows the number used and the limit instead.
    fill ("description", " abc\n");
    EXPECT_EQ (findChild<juce::Label> (browser, "descriptionCounter").getText(), "197");

    {
        // The form still says "New" and its texts now fit, so the folder is the one reason left to
        // refuse.
        const ReadOnlyFolder locked (bank());
        expectOkRefused ("Could not write that file.");
    }

    press (juce::KeyPress::escapeKey);
    click (category ("Favorites"));
    expectRefusal ([this] { clickButton ("SAVE AS"); },
                   "Pick a folder on the left to save into; Favorites is a view, not a folder. "
                   "SAVE (overwrite the loaded preset) still works from here.");
}

TEST_F (Browser, ALockedPresetIsNeverWritten)
{
    putPreset ("Other", { .tags = "warm" });
    lockFile (putPreset ("Locked"));
    lockFile (preset ("Default"));
    open();
    click (row ("Locked"));

    clickButton ("SAVE");
    expectOkRefused ("Could not write that file.");
    clickButton ("CANCEL");

    clickButton ("TAGS");
    expectRefusal ([&] { choose ("warm  (1)"); }, "Could not update that preset's tags.");

    window.rightClick (row ("Locked"));
    expectRefusal ([&] { choose ("Save these settings as the startup default"); },
                   "Could not write the startup default.");

    clickButton ("TAGS");
    // A new tag goes through the form for description and tags, so the refusal comes at OK and in
    // other words than for a tag picked from the menu.
    choose ("New tag...");
    expectOkRefused ("Could not update that preset's description and tags.");
}

TEST_F (Browser, SaveWritesOnlyThePresetThatItsFormShows)
{
    putPreset ("Sub/First");
    open();
    expectRefusal ([&] { clickButton ("SAVE"); }, "Nothing loaded to overwrite. Use SAVE AS (or load a preset first).");

    click (category ("Sub"));
    click (row ("First"));
    clickButton ("SAVE");
    // Swaps the loaded preset behind the open form. OK must compare it with the preset the form
    // was opened for, or the form of First would write over Second.
    processor.setLoadedPreset (putPreset ("Second"), "Second");
    expectOkRefused ("Another preset is loaded now (the host restored this session's state). Nothing was written.");

    clickButton ("SAVE");
    processor.setLoadedPreset ({}, "First");
    expectOkRefused (
        "There is nothing loaded to overwrite any more (the host restored this session's state). Use SAVE AS.");
    EXPECT_FALSE (isFormOpen());

    click (row ("First"));
    clickButton ("SAVE");
    preset ("Sub/First").deleteFile();
    expectOkRefused ("The loaded preset's file is gone (moved or deleted outside T519). Use SAVE AS.");
}

TEST_F (Browser, EditingTheDescriptionWritesOverNoChangeMadeMeanwhile)
{
    putPreset ("A", { .note = "old" });
    open();
    window.rightClick (row ("A"));
    choose ("Edit description and tags...");
    fill ("description", "mine");

    // Same file, new contents while the form is open: OK has to notice, or "mine" would replace
    // "theirs".
    putPreset ("A", { .drive = 9, .note = "theirs" });
    expectOkRefused ("\"A\" changed on disk since you opened EDIT DESCRIPTION AND TAGS (another instance, or the "
                     "Finder). Nothing was written - close this and reopen it to work from the current contents.");
    EXPECT_EQ (stored ("A"), "9|theirs|");

    press (juce::KeyPress::escapeKey);
    window.rightClick (row ("A"));
    choose ("Edit description and tags...");
    fill ("description", "mine");
    clickButton ("OK");
    EXPECT_EQ (strip(), "Description and tags updated for \"A\".");
    EXPECT_EQ (stored ("A"), "9|mine|");
}

TEST_F (Browser, SaveDropsARoleFromTheFileNameOrSaysThatItCouldNot)
{
    const auto old = utf8 ("Warm — L");
    putPreset (old, { .note = "Saved in L mode. Bright" });
    folder ("Warm.T519Preset").createDirectory();
    open();
    click (row (old));
    click (star (old));

    setDrive (8);
    clickButton ("SAVE");
    clickButton ("OK");
    EXPECT_EQ (strip(), "Saved, but could not rename the file to \"Warm\" (something took that name, or permissions). "
                        "The name will follow on the next save.");
    // The failed rename loses nothing: the new drive is in the file and "Saved in L mode." is cut
    // from the description, while file and star keep the old name.
    EXPECT_EQ (stored (old), "8|Bright|");
    EXPECT_EQ (stars(), old);

    folder ("Warm.T519Preset").deleteFile();
    clickButton ("SAVE");
    clickButton ("OK");
    EXPECT_EQ (strip(), "Saved Warm");
    EXPECT_EQ (listing (bank()), "Default.T519Preset|Warm.T519Preset");
    EXPECT_EQ (stars(), "Warm");
    EXPECT_EQ (processor.getLoadedPresetFile(), preset ("Warm"));
}

TEST_F (Browser, TheStartupDefaultTakesTheSoundAndKeepsItsTexts)
{
    putPreset ("Default", { .note = "mine", .tags = "home" });
    putPreset ("Default 2");
    open();
    click (row ("Default"));
    fill ("search", "default");

    setDrive (6);
    window.rightClick (belowRows (presetList));
    choose ("Save these settings as the startup default");
    EXPECT_THAT (strip().toStdString(), testing::StartsWith ("Saved as the startup default (in the bank root)"));
    EXPECT_EQ (stored ("Default"), "6|mine|home");
    EXPECT_EQ (selectedRow(), "Default");

    // Default is also the loaded preset, so what was just written to it must count as this
    // browser's own work, or SAVE would be refused as changed on disk.
    clickButton ("SAVE");
    clickButton ("OK");
    EXPECT_EQ (strip(), "Saved Default");

    click (row ("Default 2"));
    clickButton ("SAVE");
    clickButton ("OK");
    EXPECT_EQ (strip(), "Saved Default 2 - your startup Default is kept unchanged");
}

TEST_F (Browser, TheTagMenuOffersTwelveTagsAndRespectsTheLimitOnDisk)
{
    putPreset ("Full", { .tags = "a,b,c,d,e,f,g,h,i,j,k,l" });
    putPreset ("Other", { .tags = "Zed,echo" });
    putPreset ("Own", { .tags = utf8 ("ÉCHO") });
    putPreset ("Third", { .tags = "zed" });
    open();
    click (row ("Own"));

    clickButton ("TAGS");
    // Own tags come first, then the others by count and then by name, twelve in all: ÉCHO, Zed and
    // a to j. Case and accents do not part tags, so ÉCHO and echo count as 2 of one. With the
    // letters a to l that makes 14 in the bank, and k and l are left to the last item.
    EXPECT_EQ (menuItems(), utf8 ("(Own - tags)|+ÉCHO  (2)|Zed  (2)|a  (1)|b  (1)|c  (1)|d  (1)|e  (1)|f  (1)|g  (1)|"
                                  "h  (1)|i  (1)|j  (1)|-|New tag...|More tags... (14 in the bank)"));
    choose (utf8 ("ÉCHO  (2)"));
    EXPECT_EQ (strip(), utf8 ("\"ÉCHO\" removed from \"Own\"."));
    EXPECT_EQ (stored ("Own"), "3||");

    clickButton ("TAGS");
    // Fills the file while the menu is open. The limit has to be checked against the disk, 12 + 1
    // = 13, and not against the empty list the menu was built from.
    putPreset ("Own", { .tags = "a,b,c,d,e,f,g,h,i,j,k,l" });
    expectRefusal ([&] { choose ("Zed  (2)"); }, "That is 13 tags; the limit is 12.");
}
TEST_F (Browser, TheArrowsStepPastAPresetThatCannotBeReadAndSayWhich)
{
    for (const auto* name : { "Beta", "Set/P1", "Set/P3", "Alone/Only" })
        putPreset (name);

    for (const auto* junk : { "Broken", "Set/P2", "Alone/Junk" })
        putFile (preset (junk), "not a preset");

    // helpText is emptied first, so a message found afterwards belongs to this step.
    const auto after = [this] (int delta) { return helpText = {}, browser.step (delta), barName; };
    const auto pick = [this] (const char* name) { open(), click (category (name)), clickButton ("CLOSE"); };
    const auto passedOver = [this] (const char* file)
    { return testing::HasSubstr (("Passed over " + juce::String (file)).toStdString()); };

    open();
    click (row ("Beta"));
    clickButton ("CLOSE");
    // The rows are Default, Beta, Broken. Forward from Beta skips Broken and wraps to Default;
    // backward wraps to Broken, skips it and gives Beta.
    EXPECT_EQ (after (1), "Default");
    EXPECT_THAT (helpText.toStdString(), passedOver ("Broken.T519Preset"));
    EXPECT_EQ (after (-1), "Beta");
    EXPECT_THAT (helpText.toStdString(), passedOver ("Broken.T519Preset"));

    pick ("Set");
    EXPECT_EQ (after (1), "P1");
    EXPECT_EQ (after (1), "P3");
    EXPECT_THAT (helpText.toStdString(), passedOver ("P2.T519Preset"));
    EXPECT_EQ (after (-1), "P1");
    EXPECT_THAT (helpText.toStdString(), passedOver ("P2.T519Preset"));
    // Back from P1 wraps straight to P3 without meeting P2, so no message may appear.
    EXPECT_EQ (after (-1), "P3");
    EXPECT_EQ (helpText, "");

    pick ("Alone");
    EXPECT_EQ (after (1), "Only");
    // Forward from Only meets Junk and comes round to Only itself, so the step has to stop there
    // and say so.
    EXPECT_EQ (after (1), "Only");
    EXPECT_THAT (helpText.toStdString(), testing::HasSubstr ("no other preset to step to"));
    EXPECT_THAT (helpText.toStdString(), passedOver ("Junk.T519Preset"));
}

TEST_F (Browser, TheHintOfSaveSaysWhatItsFormWrites)
{
    putPreset ("Lead 01", { .note = "bright", .tags = "lead" });
    open();
    click (row ("Lead 01"));
    window.moveTo (findButton (browser, "SAVE"));
    tick();
    // Kept before the form opens, to be compared below with what the form turns out to write.
    const auto hint = strip().toStdString();

    clickButton ("SAVE");
    EXPECT_EQ (fieldText ("description"), "bright");
    fill ("description", "edited in SAVE");
    clickButton ("OK");
    EXPECT_EQ (stored ("Lead 01"), "3|edited in SAVE|lead");

    EXPECT_THAT (hint, testing::Not (testing::HasSubstr ("keeping its name and description")));
    EXPECT_THAT (hint, testing::HasSubstr ("description and tags filled in"));
    EXPECT_THAT (hint, testing::HasSubstr ("as you leave them"));
}
} // namespace
} // namespace test
