/*
 * Tests the browser under the pointer and the keyboard, above all which clicks and keys must have
 * no effect. A common pattern is to load a preset and then set the drive to a value that no preset
 * there has, so that a stray load shows as a changed drive. Openings and places are kept as
 * functions and run at the moment of use, since a row's or button's position is valid only for the
 * layout of that moment. Other tests check that the texts of the panels fit and that they scale
 * with the editor.
 */
#include "tests/support/DrawnText.h"
#include "tests/support/MessageLoop.h"
#include "tests/ui/bank/BrowserUser.h"
#include "ui/common/HelpSwitch.h"

#include <map>
#include <span>

namespace test
{
namespace
{
using Key = juce::KeyPress;
// JUCE's command modifier is the command key on macOS and the control key elsewhere.
constexpr int ctrl = juce::ModifierKeys::commandModifier, shift = juce::ModifierKeys::shiftModifier;

/** Puts into the bank what gives every form and question of the browser much to say, opens the browser, and returns
    a way into each of them, to be taken with the folder "Strings and Brass" selected. */
std::vector<std::pair<const char*, std::function<void()>>> fillBankAndOpenEachForm (BrowserUser& user)
{
    // The menu item chosen below names its count, so there must be exactly two presets here. The
    // text file is not counted.
    putPreset ("Strings and Brass/Slow Evening Strings");
    putPreset ("Strings and Brass/Warm Horns");
    putFile (folder ("Strings and Brass/notes.txt"));
    user.open();

    // Found when the action runs, because the tests resize the browser after this. The user is
    // held by reference and must outlive the returned actions.
    const auto strings = [&user] { return user.category ("Strings"); };
    const auto evening = [&user] { return user.row ("Slow Evening Strings"); };

    return {
        { "new folder", [&user] { user.clickButton ("NEW FOLDER"); } },
        { "rename folder", user.fromMenu (strings, "Rename folder...") },
        { "delete folder", user.fromMenu (strings, "Delete folder (2 presets)...") },
        { "save as", [&user] { user.clickButton ("SAVE AS"); } },
        { "rename", user.fromMenu (evening, "Rename...") },
        { "edit", user.fromMenu (evening, "Edit description and tags...") },
        { "delete", user.fromMenu (evening, "Delete") },
    };
}

/** The system's double-click time, as an editor puts it in force, until the end of the scope. */
struct DoubleClickTime
{
    explicit DoubleClickTime (int ms) { juce::MouseEvent::setDoubleClickTimeout (ms); }
    ~DoubleClickTime() { juce::MouseEvent::setDoubleClickTimeout (before); }

    // Initialised before the constructor's body runs, so it holds the time that was in force
    // earlier and not the new one.
    const int before = juce::MouseEvent::getDoubleClickTimeout();
};

TEST_F (Browser, AClickLoadsADoubleClickAlsoClosesAndTheStarDoesNeither)
{
    putPreset ("A", { .drive = 1 });
    putPreset ("Sub/B", { .drive = 2 });
    open();

    // The first click stars the preset and the second takes the star away again, so the strip ends
    // on the un-starring and nothing has loaded.
    window.doubleClick (star ("A"));
    EXPECT_EQ (strip(), "\"A\" un-starred.");
    EXPECT_EQ (drive(), 0);

    click (row ("A"));
    EXPECT_EQ (drive(), 1);
    EXPECT_TRUE (browser.isVisible());

    fill ("search", "b");
    window.doubleClick (row ("B"));
    EXPECT_EQ (drive(), 2);
    EXPECT_FALSE (browser.isVisible());
    // A closed browser must not keep the keys from the host, not even in one of its children.
    EXPECT_FALSE (frame.hasKeyboardFocus (true));

    open();
    EXPECT_EQ (fieldText ("search"), "");
    // Opening again drops the search and shows the folder of the loaded preset, Sub, with that
    // preset selected.
    EXPECT_EQ (rows(), "B");
    EXPECT_EQ (selectedRow(), "B");
}

TEST_F (Browser, ALongPressOpensTheMenuAndLoadsNothing)
{
    putPreset ("A", { .drive = 1 });
    open();

    window.press (row ("A"));
    // A hand is not quite still: six pixels must not turn the long press into something else. The
    // larger moves after the menu has opened would be enough for a drag, which must not start.
    window.moveBy (6, 0);
    ASSERT_TRUE (pumpUntil ([this] { return frame.menu.isVisible(); }));
    window.moveBy (20, 0);
    window.moveBy (20, 0);
    EXPECT_FALSE (browser.isDragAndDropActive());
    window.release();

    EXPECT_EQ (drive(), 0);
    choose ("Load preset");
    EXPECT_EQ (drive(), 1);
}

TEST_F (Browser, EachMenuOffersWhatAppliesWhereItWasOpened)
{
    putPreset ("Sub/A");
    open();

    const auto menuAt = [this] (TestWindow::Spot spot, const char* revealItem)
    {
        window.rightClick (spot);
        const auto items = menuItems();
        // Choosing the item closes the menu before the next right-click, and leaves a path for the
        // check at the end.
        choose (revealItem);
        return items;
    };

    EXPECT_EQ (menuAt (category ("Sub"), "Reveal in Finder"),
               "(Sub)|New folder...|Rename folder...|Delete folder (1 presets)...|-|Reveal in Finder");
    EXPECT_EQ (menuAt (row ("A"), "Reveal in Finder"),
               "(A)|Load preset|-|Save here...|Rename...|Edit description and tags...|Tags|Delete|-|"
               "Save these settings as the startup default|-|Reveal in Finder");
    EXPECT_EQ (menuAt (belowRows (categoryList), "Reveal in Finder"), "(Preset bank)|New folder...|-|Reveal in Finder");
    EXPECT_EQ (menuAt (category ("Favorites"), "Reveal preset bank in Finder"),
               "(Favorites)|Reveal preset bank in Finder");
    // No preset lies under the pointer, so the items that need one are disabled. Those about the
    // bank and the present settings stay.
    EXPECT_EQ (menuAt (belowRows (presetList), "Reveal in Finder"),
               "(Favorites)|(Load preset)|-|(Save here...)|(Rename...)|(Edit description and tags...)|(Tags)|(Delete)|"
               "-|Save these settings as the startup default|-|Reveal in Finder");

    const auto root = bank().getFullPathName();
    // One path for each of the five menus, in the order they were opened. The last three belong to
    // no folder or preset of their own and show the bank's root.
    EXPECT_EQ (revealed(), juce::StringArray (folder ("Sub").getFullPathName(), preset ("Sub/A").getFullPathName(),
                                              root, root, root));
}

TEST_F (Browser, CanBeWorkedFromTheKeyboardAlone)
{
    putPreset ("Sub/A", { .drive = 1 });
    putPreset ("Sub/B", { .drive = 2 });
    open();

    // Left goes from the presets to the folders, and Right goes back into the list, where the
    // first row loads at once.
    press (Key::leftKey);
    press (Key::downKey);
    EXPECT_EQ (rows(), "A|B");
    press (Key::rightKey);
    EXPECT_EQ (drive(), 1);
    press (Key::downKey);
    EXPECT_EQ (drive(), 2);

    press ('s', ctrl | shift);
    window.type ("C");
    press (Key::tabKey);
    window.type ("one");
    // In the description Return starts a new line. From the tags, one Tab further on, it confirms
    // the form.
    press (Key::returnKey);
    window.type ("two");
    press (Key::tabKey);
    press (Key::returnKey);
    EXPECT_EQ (stored ("Sub/C"), "2|one\ntwo|");

    press (Key::homeKey);
    EXPECT_EQ (drive(), 1) << "the list has the keys again";
    // False means that no component used the key, so it is left to the host.
    EXPECT_FALSE (window.pressKey (Key::spaceKey)) << "the host's transport key";

    press (Key::leftKey);
    press (Key::backspaceKey);
    EXPECT_THAT (question().toStdString(), testing::StartsWith ("Move the folder \"Sub\""));
    // The first Escape answers the question with no, and the second closes the browser.
    press (Key::escapeKey);
    EXPECT_TRUE (browser.isVisible());
    press (Key::escapeKey);
    EXPECT_FALSE (browser.isVisible());
    EXPECT_EQ (listing (folder ("Sub")), "A.T519Preset|B.T519Preset|C.T519Preset");
}

TEST_F (Browser, TheSearchBoxHandsOverToTheListAndBack)
{
    putPreset ("Sub/Kick", { .drive = 1 });
    putPreset ("Kit");
    open();
    // This star matters later, when the favorites filter has to tell Kit from Kick.
    click (star ("Kit"));
    click (category ("Sub"));

    click (category ("Search"));
    window.type ("ki");
    EXPECT_EQ (rows(), "Kit|Kick");
    EXPECT_EQ (findChild<juce::Label> (browser, "count").getText(), "2 / 2");

    press (Key::downKey);
    EXPECT_EQ (selectedRow(), "Kit");
    // Down from the search box selects the first result without loading it: Kit would have set the
    // drive to 3.
    EXPECT_EQ (drive(), 0);
    press (Key::upKey);
    // Up has given the keys back to the box with its text kept, so the search is now "kic".
    window.type ("c");
    EXPECT_EQ (rows(), "Kick");

    clickButton (utf8 ("★"));
    rescan();
    EXPECT_EQ (strip(), "nothing matches \"kic\". Descriptions and tags are searched too; type #tag to search tags "
                        "only. The star is lit, so only favorites were considered.");
    // Both names match "k", but the filter is still on and Kit is the one with a star.
    fill ("search", "k");
    EXPECT_EQ (rows(), "Kit");

    press (Key::escapeKey);
    // Kick has no star, so leaving the search has also ended the filter.
    EXPECT_EQ (rows(), "Kick") << "the folder from before the search";
    press (Key::escapeKey);
    EXPECT_FALSE (browser.isVisible());
}

TEST_F (Browser, ARescanLeavesSearchResultsWhereTheUserScrolledThem)
{
    for (int number = 10; number < 60; ++number)
        putPreset ("P" + juce::String (number));

    open();
    fill ("search", "p");
    click (row ("P11"));
    presetList.setVerticalPosition (1.0);
    const auto position = presetList.getViewport()->getViewPositionY();

    // P01 sorts above the selected P11 and shifts its row by one. The selection must follow the
    // name and not the row number, and the view must not jump to it.
    putPreset ("P01");
    rescan();
    EXPECT_EQ (selectedRow(), "P11");
    EXPECT_EQ (presetList.getViewport()->getViewPositionY(), position);
}

TEST_F (Browser, AnOpenPanelHoldsTheListsStillAndLeavesTheStripInView)
{
    putPreset ("A", { .drive = 1 });
    putPreset ("B", { .drive = 2 });
    folder ("Sub").createDirectory();
    open();
    click (row ("A"));

    // DELETE opens the question and RENAME the form. The question is closed at the end of its
    // round, while the form stays open for the checks after the loop.
    for (const auto* button : { "DELETE", "RENAME" })
    {
        clickButton (button);
        presetList.grabKeyboardFocus();

        for (const auto key : { Key::downKey, Key::endKey, Key::deleteKey })
            press (key);

        press ('s', ctrl);
        drag (row ("A"), category ("Sub"));

        EXPECT_TRUE (browser.isVisible());
        EXPECT_EQ (selectedRow(), "A");
        EXPECT_TRUE (preset ("A").exists());
        // The two differ exactly when one is open and the other is not, so this fails if the panel
        // has closed or if both are up.
        EXPECT_NE (isFormOpen(), question().isNotEmpty());

        if (isFormOpen())
            break;

        press (Key::escapeKey);
    }

    EXPECT_LE (findChild (browser, "savePanel").getBottom(), presetList.getBottom());

    putPreset ("C");
    rescan();
    browser.rebuildViewIfIdle();
    // The scan has seen C, but the rows must not move beneath an open form.
    EXPECT_EQ (rows(), "Default|A|B");

    clickButton ("CLOSE");
    open();
    EXPECT_FALSE (isFormOpen());
}

TEST_F (Browser, TheSecondHalfOfADoubleClickThatClosedAPanelReachesNothing)
{
    for (int number = 1; number <= 14; ++number)
        putPreset (juce::String::formatted ("P%02d", number), { .drive = number });

    open();
    click (row ("P12"));
    // No preset here has a drive of 20, so loading one by accident, even P12 again, would show.
    setDrive (20);

    struct Case
    {
        const char *row, *menuItem, *button, *loadedAfter;
    };

    for (const auto& [rowName, menuItem, button, loadedAfter] :
         { Case { "P05", "Delete", "OK", "P12" }, Case { "P06", "Delete", "CANCEL", "P12" },
           Case { "P07", "Edit description and tags...", "CANCEL", "P12" },
           Case { "P08", "Save here...", "OK", "New" } })
    {
        window.rightClick (row (rowName));
        choose (menuItem);

        // A form that opens with an empty name gets one, so that OK has something to save. A form
        // that already has a name is left as it is.
        if (isFormOpen() && fieldText ("name").isEmpty())
            fill ("name", "New");

        // The first click closes the panel. The second lands on whatever was behind the button,
        // which may be a preset's row, and must not load it.
        window.doubleClick (findButton (browser, button));
        pumpMessages();

        const auto label = juce::String (menuItem) + " " + button;
        EXPECT_TRUE (browser.isVisible()) << label;
        EXPECT_FALSE (isFormOpen() || question().isNotEmpty()) << label;
        EXPECT_EQ (drive(), 20) << label;
        EXPECT_EQ (processor.getLoadedPresetName(), juce::String (loadedAfter)) << label;
    }

    EXPECT_FALSE (preset ("P05").exists());
    EXPECT_EQ (stored ("New"), "20||");

    // A row clicked a moment later is an ordinary click again.
    clickButton ("DELETE");
    clickButton ("CANCEL");
    click (row ("P03"));
    EXPECT_EQ (drive(), 3);

    // Also after a press held as long as users hold one, with the pointer on the row before the time is up.
    clickButton ("DELETE");
    window.press (findButton (browser, "CANCEL"));
    window.wait (250);
    window.release();
    window.moveTo (row ("P02"));
    // With the 250 ms of holding, the press is now at least 600 ms old, and the row must take
    // clicks although the pointer came to it earlier.
    window.wait (350);
    click (row ("P02"));
    EXPECT_EQ (drive(), 2);
}

TEST_F (Browser, APanelJustOpenedTakesNoClickOnItsButtonsWithinTheDoubleClickTime)
{
    putPreset ("P04");
    putPreset ("Sub/A");
    open();

    const auto p04 = [this] { return row ("P04"); };
    // The order counts: the fourth opening really deletes P04, so those that need its row come
    // first. Both folder panels are cancelled, which leaves Sub in place.
    const std::pair<std::function<void()>, const char*> openings[] {
        { fromMenu (p04, "Rename..."), "OK" },
        { fromMenu (p04, "Edit description and tags..."), "CANCEL" },
        { [this] { clickButton ("NEW FOLDER"); }, "CANCEL" },
        { fromMenu (p04, "Delete"), "OK" },
        { fromMenu ([this] { return category ("Sub"); }, "Delete folder (1 presets)..."), "CANCEL" },
    };

    for (const auto& [opening, button] : openings)
    {
        opening();
        // Comes straight after the click that opened the panel, so the button must not respond.
        // The unhurried click below then has to work on the same button.
        window.clickSoon (findButton (browser, button));
        EXPECT_TRUE (isFormOpen() || question().isNotEmpty()) << button;

        click (findButton (browser, button));
        EXPECT_FALSE (isFormOpen() || question().isNotEmpty()) << button;
    }

    EXPECT_EQ (listing (bank()), "Default.T519Preset|Sub");

    // The keyboard answers at once.
    window.rightClick (category ("Sub"));
    choose ("Delete folder (1 presets)...");
    // The delay is meant for the pointer, so Return deletes the folder without any wait.
    press (Key::returnKey);
    EXPECT_EQ (listing (bank()), "Default.T519Preset");
}

TEST_F (Browser, EveryPressOfAClickThatOpenedAQuestionStaysOffItWithinTheSystemsDoubleClickTime)
{
    putPreset ("P04");
    open();

    struct Case
    {
        int systemMs;
        std::vector<int> pausesBeforePresses;
        const char* what;
    };

    // A click takes 30 ms besides the pause: the presses come 450 ms, or 220 and 440 ms, after the first.
    for (const auto& [systemMs, pauses, what] :
         { Case { 800, { 420 }, "a slow double-click" }, Case { 400, { 190, 190 }, "a triple click" } })
    {
        const DoubleClickTime system (systemMs);
        window.rightClick (row ("P04"));
        choose ("Delete");

        for (const auto pause : pauses)
        {
            window.wait (pause);
            window.clickSoon (findButton (browser, "OK"));
        }

        EXPECT_NE (question(), "") << what;
        EXPECT_TRUE (preset ("P04").exists()) << what;
        press (Key::escapeKey);
    }

    // A press after the double-click time is the user's next click.
    window.rightClick (row ("P04"));
    choose ("Delete");
    // The time set in the loop has been put back by now. The wait and the click make 450 ms, which
    // must be longer than the time in force.
    window.wait (420);
    window.clickSoon (findButton (browser, "OK"));
    EXPECT_FALSE (preset ("P04").exists());
}

TEST_F (Browser, WhileAQuestionOrFormIsOpenAClickElsewhereOnlyClosesIt)
{
    for (int number = 1; number <= 4; ++number)
        putPreset (juce::String::formatted ("P%02d", number), { .drive = number });

    folder ("Sub").createDirectory();
    open();
    click (row ("P04"));
    setDrive (20);
    const auto rowsBefore = rows();

    // The typed name must be lost when the form closes, and the listing at the end would show a
    // Ghost that had been saved.
    const std::pair<const char*, std::function<void()>> openings[] {
        { "the save form", [this] { clickButton ("SAVE AS"), window.type ("Ghost"); } },
        { "the delete question", [this] { clickButton ("DELETE"); } },
    };
    const std::pair<const char*, std::function<TestWindow::Spot()>> places[] {
        { "a row", [this] { return row ("P02"); } },
        { "a star", [this] { return star ("Default"); } },
        { "a folder", [this] { return category ("Sub"); } },
        { "below the folders", [this] { return belowRows (categoryList); } },
        { "DELETE", [this]() -> TestWindow::Spot { return findButton (browser, "DELETE"); } },
        { "SAVE AS", [this]() -> TestWindow::Spot { return findButton (browser, "SAVE AS"); } },
        { "NEW FOLDER", [this]() -> TestWindow::Spot { return findButton (browser, "NEW FOLDER"); } },
        { "CLOSE", [this]() -> TestWindow::Spot { return findButton (browser, "CLOSE"); } },
        { "beside the browser", [this] { return TestWindow::Spot (frame, 5, 5); } },
        { "the search box", [this] { return TestWindow::Spot (findChild<juce::TextEditor> (browser, "search")); } },
    };

    for (const auto* selected : { "P04", "" })
    {
        if (*selected == 0)
        {
            presetList.grabKeyboardFocus();
            // Moves the keys to the folders, which leaves no preset selected for the second round.
            press (Key::leftKey);
        }

        // With nothing selected, DELETE has only the bank to ask about, which it refuses.
        for (const auto& [opened, opening] : *selected == 0 ? std::span (openings, 1) : std::span (openings))
        {
            for (const auto& [where, place] : places)
            {
                for (const auto twice : { false, true })
                {
                    const auto label = juce::String (opened) + ", " + where + (twice ? " twice" : "") + ", "
                                       + (*selected == 0 ? "nothing" : selected) + " selected";
                    opening();
                    ASSERT_TRUE (isFormOpen() || question().isNotEmpty()) << label;

                    // The place is looked up with the panel already open. With a double-click, the
                    // first half closes the panel and the second must not reach what lies there
                    // either.
                    twice ? window.doubleClick (place()) : click (place());
                    window.moveAway();
                    // Letters that reached the search box or the list would change the rows or the
                    // selection. This holds even where the click was on the search box.
                    window.type ("P1");

                    EXPECT_FALSE (isFormOpen() || question().isNotEmpty()) << label;
                    EXPECT_TRUE (browser.isVisible()) << label;
                    EXPECT_EQ (rows(), rowsBefore) << label;
                    EXPECT_EQ (selectedRow(), juce::String (selected)) << label;
                    EXPECT_EQ (drive(), 20) << label;
                    EXPECT_EQ (processor.getLoadedPresetName(), "P04") << label;
                    EXPECT_EQ (stars(), "") << label;
                }
            }

            opening();
            // Escape must close the panel as the clicks do. One try for each kind of panel is
            // enough, as no place is involved.
            press (Key::escapeKey);
            EXPECT_FALSE (isFormOpen() || question().isNotEmpty()) << opened;
        }
    }

    EXPECT_EQ (listing (bank()), "Default.T519Preset|P01.T519Preset|P02.T519Preset|P03.T519Preset|P04.T519Preset|Sub");
}

TEST_F (Browser, TheRestOfTheDoubleClickThatOpenedAQuestionOrFormLeavesItOpen)
{
    putPreset ("P04");
    open();
    click (row ("P04"));

    // The first click opens the panel, and the second falls outside it or on it. Taken as a click
    // elsewhere it would close the panel, and taken by OK it would delete P04.
    const std::pair<const char*, std::function<void()>> openings[] {
        { "SAVE AS", [this] { window.doubleClick (findButton (browser, "SAVE AS")); } },
        { "NEW FOLDER", [this] { window.doubleClick (findButton (browser, "NEW FOLDER")); } },
        { "DELETE", [this] { window.doubleClick (findButton (browser, "DELETE")); } },
        { "a row's Delete",
          [this]
          {
              window.rightClick (row ("P04"));
              window.doubleClick (findMenuItem (frame, "Delete"));
          } },
    };

    for (const auto& [opened, opening] : openings)
    {
        opening();
        window.moveAway();
        EXPECT_TRUE (isFormOpen() || question().isNotEmpty()) << opened;

        // A click of its own still closes it.
        click (TestWindow::Spot (frame, 5, 5));
        EXPECT_FALSE (isFormOpen() || question().isNotEmpty()) << opened;
    }

    EXPECT_TRUE (bank().getChildFile ("P04.T519Preset").existsAsFile());
}

TEST_F (Browser, AReturnLoadsOnlyARowThatTheUserPicked)
{
    // Each drive equals the preset's number, so the 20 set below can come from none of them.
    for (const auto number : { 11, 12, 13 })
        putPreset ("P" + juce::String (number), { .drive = number });

    open();
    click (row ("P12"));
    setDrive (20);

    const std::pair<const char*, std::function<void()>> ways[] {
        { "Return, Return after the form",
          [this]
          {
              click (findChild<juce::TextEditor> (browser, "search"));
              press ('s', ctrl | shift);
              window.type ("Ghost");
              press (Key::escapeKey);
              // Return is pressed twice, because a first one that merely moved the keys to the
              // list would hide a load by the second.
              press (Key::returnKey);
              press (Key::returnKey);
          } },
        { "Return in a browser just opened",
          [this]
          {
              press (Key::escapeKey);
              // Opening selects the loaded preset by itself. That is no choice of the user's, so
              // Return must not load it again over the changed drive.
              open();
              press (Key::returnKey);
          } },
        { "Return from the folders",
          [this]
          {
              presetList.grabKeyboardFocus();
              press (Key::leftKey);
              press (Key::returnKey);
              press (Key::returnKey);
          } },
    };

    for (const auto& [way, keys] : ways)
    {
        keys();
        EXPECT_TRUE (browser.isVisible()) << way;
        EXPECT_EQ (drive(), 20) << way;
    }
}

TEST_F (Browser, WhileTheFormIsOpenAClickOnAPresetRowOnlyClosesIt)
{
    putPreset ("A", { .drive = 1 });
    folder ("Sub").createDirectory();
    open();
    click (row ("A"));
    setDrive (9);

    // The rows reach out beside the form and above it.
    clickButton ("SAVE AS");
    click (row ("Default"));
    EXPECT_FALSE (isFormOpen());

    clickButton ("SAVE");
    // Without the form this would load A and close the browser. Here the first click closes the
    // form, and the second must do nothing.
    window.doubleClick (row ("A"));
    EXPECT_FALSE (isFormOpen());
    EXPECT_TRUE (browser.isVisible());

    clickButton ("SAVE AS");
    window.rightClick (row ("A"));
    EXPECT_FALSE (isFormOpen());
    EXPECT_FALSE (frame.menu.isVisible());

    EXPECT_EQ (drive(), 9);
    EXPECT_EQ (processor.getLoadedPresetName(), "A");
    EXPECT_EQ (selectedRow(), "A");

    // The name field keeps the keys while the form is open.
    clickButton ("SAVE AS");
    window.type ("B");
    // Resting the pointer on a folder must not draw the keys away: B and 2 have to arrive in the
    // same field.
    window.moveTo (category ("Sub"));
    window.type ("2");
    clickButton ("OK");
    EXPECT_EQ (stored ("B2"), "9||");
}

TEST_F (Browser, EditingKeysInTheSearchBoxBelongToIt)
{
    putPreset ("Ab");
    open();
    click (row ("Ab"));

    // The keys start at the end of "abcdef". In the third case two steps left put the caret after
    // d, so Backspace removes d. In the fourth the caret stands after a, and the selection up to
    // the end is deleted. In the last two, Up and Down with Shift extend the selection to the
    // start or the end.
    const std::pair<std::vector<Key>, const char*> edits[] {
        { { Key (Key::backspaceKey), Key (Key::returnKey) }, "abcde" },
        { { Key (Key::homeKey), Key (Key::deleteKey) }, "bcdef" },
        { { Key (Key::leftKey), Key (Key::leftKey), Key (Key::backspaceKey) }, "abcef" },
        { { Key (Key::homeKey), Key (Key::rightKey), Key (Key::endKey, shift, 0), Key (Key::deleteKey) }, "a" },
        { { Key (Key::leftKey, shift, 0), Key (Key::upKey, shift, 0), Key (Key::deleteKey) }, "" },
        { { Key (Key::pageUpKey), Key (Key::downKey, shift, 0), Key (Key::backspaceKey) }, "" },
    };

    // None of them deletes, and none loads. While a question or form is open, a click in the search box closes it.
    for (const auto& [keys, expected] : edits)
    {
        fill ("search", "");
        // Selects the preset again, so that a Delete or Return which escaped from the box would
        // have something to act on. The click loads Ab, hence the drive is set after it.
        click (row ("Ab"));
        setDrive (12);
        click (findChild<juce::TextEditor> (browser, "search"));
        window.type ("abcdef");

        for (const auto& key : keys)
            window.pressKey (key);

        EXPECT_EQ (fieldText ("search"), juce::String (expected));
        EXPECT_EQ (listing (bank()), "Ab.T519Preset|Default.T519Preset");
        EXPECT_EQ (drive(), 12);
    }

    // Outside a text field, Return answers the question.
    fill ("search", "");
    click (row ("Ab"));
    clickButton ("DELETE");
    press (Key::returnKey);
    EXPECT_FALSE (preset ("Ab").exists());
}

TEST_F (Browser, AReturnJustAfterTheFormClosesThrowsNoSettingsAway)
{
    putPreset ("P12", { .drive = 12 });
    putPreset ("P13", { .drive = 13 });
    open();
    click (row ("P12"));
    setDrive (20);

    const std::pair<const char*, std::function<void()>> closings[] {
        { "Escape", [this] { press (Key::escapeKey); } },
        { "CANCEL", [this] { clickButton ("CANCEL"); } },
        { "a click beside it", [this] { click (row ("P13")); } },
    };

    for (const auto& [how, close] : closings)
    {
        clickButton ("SAVE AS");
        window.type ("Ghost");
        close();
        // After the click on P13 the keys go to a list whose selection must still be P12. Loading
        // either preset would lose the drive of 20.
        press (Key::returnKey);

        EXPECT_TRUE (browser.isVisible()) << how;
        EXPECT_EQ (drive(), 20) << how;
    }

    EXPECT_EQ (listing (bank()), "Default.T519Preset|P12.T519Preset|P13.T519Preset");

    // Where the form was opened from the search box, the keys go back there.
    click (findChild<juce::TextEditor> (browser, "search"));
    press ('s', ctrl | shift);
    press (Key::escapeKey);
    window.type ("p1");
    EXPECT_EQ (fieldText ("search"), "p1");

    // A row that the user chooses loads on Return as ever.
    press (Key::downKey);
    press (Key::downKey);
    // The first Down selects P12 without loading, as it comes from the search box. The second
    // moves within the list and loads P13.
    EXPECT_EQ (drive(), 13);
    setDrive (20);
    press (Key::returnKey);
    EXPECT_EQ (drive(), 13);
    // Return on a chosen row loads it and closes the browser, as a double-click does.
    EXPECT_FALSE (browser.isVisible());
}

TEST_F (Browser, EverySentenceOfTheFormsAndQuestionsCanBeReadWhole)
{
    const auto openings = fillBankAndOpenEachForm (*this);

    for (const auto width : { 910, 1820 })
    {
        placeAsInEditorOfWidth (width);
        // Each action expects this folder to be selected, so it is picked again after the resize.
        click (category ("Strings"));

        for (const auto& [what, opening] : openings)
        {
            opening();
            const auto label = juce::String (what) + " at " + juce::String (width);
            ASSERT_TRUE (isFormOpen() || question().isNotEmpty()) << label;

            // The explanation of each field, too, as the pointer rests on it.
            for (const auto* field : { "name", "description", "tags", "" })
            {
                if (*field != 0)
                    window.moveTo (findChild (browser, field));

                // The tick brings up the explanation for the place under the pointer, and the
                // snapshot draws it, before the panel is asked which texts were cut short.
                tick();
                window.snapshot();
                EXPECT_EQ (browser.getPanelTextsCutShort().joinIntoString ("|"), "") << label << " " << field;
            }

            press (Key::escapeKey);
        }
    }
}

TEST_F (Browser, EveryTextOfTheFormsAndQuestionsGrowsWithTheEditor)
{
    const auto openings = fillBankAndOpenEachForm (*this);
    std::map<juce::String, std::vector<float>> fontsAt910;

    // The smaller width must come first, because its font heights are the measure for the larger
    // one.
    for (const auto width : { 910, 1820 })
    {
        placeAsInEditorOfWidth (width);
        click (category ("Strings"));

        for (const auto& [what, opening] : openings)
        {
            opening();
            const auto heights = fontHeightsDrawnBy (findChild (browser, isFormOpen() ? "savePanel" : "warningPanel"));
            press (Key::escapeKey);

            if (width == 910)
            {
                fontsAt910[what] = heights;
                continue;
            }

            std::vector<float> doubled;

            for (const auto height : fontsAt910[what])
                doubled.push_back (2 * height);

            // Compared one by one in the order drawn, so a text that is missing or added at the
            // larger size fails as well. A height of 12 has to become 24, within 0.01.
            EXPECT_THAT (heights, testing::Pointwise (testing::FloatNear (0.01f), doubled)) << what;
        }
    }
}

TEST_F (Browser, AClickOutsideClosesItAndReachesNothingElse)
{
    open();
    window.rightClick (row ("Default"));
    // With a menu open, the first click outside closes the menu alone. The browser goes with the
    // next one, and the frame must have seen neither.
    click ({ frame, 5, 5 });
    EXPECT_FALSE (frame.menu.isVisible());
    EXPECT_TRUE (browser.isVisible());

    click ({ frame, 5, 5 });
    EXPECT_FALSE (browser.isVisible());
    EXPECT_EQ (frame.presses, 0);

    // Once the browser has closed, the spot must belong to the frame again, or later clicks beside
    // it would be lost. This may take a few messages to happen.
    ASSERT_TRUE (pumpUntil ([this] { return frame.getComponentAt (5, 5) == &frame; }));
}

TEST_F (Browser, TheStripShowsAStatusThenAHintThenTheSelection)
{
    putPreset ("A", { .note = "soft", .tags = "warm,old" });
    putPreset ("Bare");
    putFile (preset ("Corrupt"));
    open();
    EXPECT_EQ (strip(), "hover a preset to read what it does. Click loads; double-click loads and closes.");

    // The tick runs a minute ahead, so an earlier status has expired and the hint can take its
    // place.
    const auto hintAt = [this] (TestWindow::Spot spot) { return window.moveTo (spot), tick(), strip(); };

    const auto before = juce::Time::getMillisecondCounter();
    click (star ("A"));
    // The time was taken before the click, so less than four seconds have passed since the status
    // appeared, and it must still be there.
    browser.tick (before + 3999);
    EXPECT_EQ (strip(), "\"A\" starred.");

    EXPECT_EQ (hintAt (row ("A")), utf8 ("A  ·  warm, old  ·  soft"));
    EXPECT_EQ (hintAt (row ("Corrupt")), "Corrupt  (unreadable preset)");
    EXPECT_EQ (hintAt (findButton (browser, "DELETE")), "Moves the selected preset to the Trash.");

    // From here to the end of the test, buttons give no hint and the strip falls back to the
    // selected preset. Rows go on showing theirs.
    const juce::ScopedValueSetter<std::function<bool()>> helpOff (helpHintsEnabledHook(), [] { return false; });
    EXPECT_EQ (hintAt (findButton (browser, "DELETE")), utf8 ("warm, old  ·  soft"));
    EXPECT_EQ (hintAt (row ("Bare")), "Bare  (no description)");

    // No scan follows, so the new note can come only from the file itself, not from the index.
    putPreset ("Bare", { .note = "newer than the index" });
    EXPECT_EQ (hintAt (row ("Bare")), utf8 ("Bare  ·  newer than the index"));
}
} // namespace
} // namespace test
