/*
 * Drives an InlineMenu through a test window with real presses, moves and keys, and collects the
 * ids that its callback delivers. The fixture puts a button behind the menu to show whether a
 * click leaks through or focus comes back. Most tests open the same two-page tree, whose rows
 * cover the selectable and the inert kinds.
 */
#include "ui/common/InlineMenu.h"

#include "tests/support/TestWindow.h"

#include <gmock/gmock.h>

namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Key = juce::KeyPress;

class Menu : public ::testing::Test
{
protected:
    Menu()
    {
        parent.setSize (910, 505);
        parent.addAndMakeVisible (button);
        button.setBounds (600, 400, 80, 30);
        button.onClick = [this] { ++buttonClicks; };
    }

    void show (InlineMenu::Pages pages)
    {
        menu.show (parent, { 20, 20 }, parent.getLocalBounds(), std::move (pages),
                   [this] (int id) { results.push_back (id); });
    }

    void showTree()
    {
        // Page 0 leads to page 1 by "More", while "Nowhere" names page 7, which does not exist.
        // The ids 1 to 4 belong to the commands, so a result tells which row was chosen.
        show ({ { InlineMenu::makeHeader ("Header"), InlineMenu::makeItem (1, "First"), InlineMenu::makeSeparator(),
                  InlineMenu::makeItem (2, "Disabled", false), InlineMenu::makePageLink (1, "More"),
                  InlineMenu::makePageLink (7, "Nowhere"), InlineMenu::makeItem (3, "Last") },
                { InlineMenu::makeBackLink(), InlineMenu::makeItem (4, "Deep") } });
    }

    juce::Component parent;
    juce::TextButton button;
    InlineMenu menu;
    // Declared after the parent, the button and the menu: members are destroyed in reverse, so the
    // window goes while the components it shows still exist.
    TestWindow window { parent };
    std::vector<int> results;
    int buttonClicks = 0;
};

TEST (MenuPlacement, StaysInsideTheAreaAndOffTheAnchor)
{
    // The expected points keep 4 units from the edges: 910 - 150 - 4 = 756. At 450 a height of 100
    // would pass the bottom, so the menu ends at the anchor, 450 - 100 = 350. A height of 400 fits
    // neither below nor above 250, so it moves beside the anchor, to 50 + 4 or 800 - 150 - 4, with
    // its top at 505 - 400 - 4 = 101.
    const struct
    {
        const char* what;
        int height;
        juce::Point<int> anchor, expected;
    } cases[] {
        { "below", 100, { 50, 60 }, { 50, 60 } },           { "at the right edge", 100, { 880, 22 }, { 756, 22 } },
        { "above", 100, { 50, 450 }, { 50, 350 } },         { "to the right", 400, { 50, 250 }, { 54, 101 } },
        { "to the left", 400, { 800, 250 }, { 646, 101 } }, { "taller than the area", 600, { -30, 250 }, { 4, 4 } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (InlineMenu::place (150, c.height, c.anchor, { 910, 505 }).getPosition().toString(),
                   c.expected.toString())
            << c.what;
}

TEST_F (Menu, FitsItsRowsWithinItsLimits)
{
    show ({});
    EXPECT_FALSE (menu.isVisible());

    const auto item = InlineMenu::makeItem (1, "a");
    show ({ { InlineMenu::makeHeader ("h"), InlineMenu::makeSeparator(), item, item, item } });
    EXPECT_EQ (menu.getWidth(), 150);
    EXPECT_EQ (menu.getHeight(), 99);

    show ({ { InlineMenu::makeItem (1, juce::String::repeatedString ("wide ", 40)) } });
    EXPECT_EQ (menu.getWidth(), 360);
}

TEST_F (Menu, OnlyAnEnabledCommandIsChosenAndOnRelease)
{
    showTree();

    // "More" comes last because it turns to the page that holds "Deep"; the rows before it must
    // leave the first page open.
    for (auto* text : { "Header", "", "Disabled", "Nowhere", "More" })
        window.click (findMenuItem (parent, text));

    window.press (findMenuItem (parent, "Deep"));
    EXPECT_THAT (results, IsEmpty());

    window.release();
    EXPECT_THAT (results, ElementsAre (4));
    EXPECT_FALSE (menu.isVisible());
}

TEST_F (Menu, APressOutsideClosesItAndReachesNothingElse)
{
    showTree();
    window.click (button);
    EXPECT_FALSE (menu.isVisible());
    EXPECT_THAT (results, IsEmpty());
    EXPECT_EQ (buttonClicks, 0);

    window.click (button);
    EXPECT_EQ (buttonClicks, 1);
}

TEST_F (Menu, KeysWalkTheSelectableRowsAndThePages)
{
    // The selection stops at the ends: End then Down stays on "Last". Up with nothing selected
    // leaves Down to start at "First". Turning back a page starts afresh, so the fifth case ends
    // on 1. In the last, Down selects the back link, Return follows it, and End reaches 3.
    const struct
    {
        std::vector<int> keys;
        int expected;
    } cases[] {
        { { Key::upKey, Key::downKey }, 1 },
        { { Key::endKey, Key::downKey }, 3 },
        { { Key::endKey, Key::homeKey, Key::upKey }, 1 },
        { { Key::downKey, Key::downKey, Key::rightKey, Key::endKey }, 4 },
        { { Key::downKey, Key::downKey, Key::returnKey, Key::leftKey, Key::downKey }, 1 },
        { { Key::downKey, Key::downKey, Key::rightKey, Key::downKey, Key::returnKey, Key::endKey }, 3 },
    };

    for (const auto& c : cases)
    {
        results.clear();
        showTree();

        for (auto key : c.keys)
            EXPECT_TRUE (window.pressKey (key));

        window.pressKey (Key::returnKey);
        EXPECT_THAT (results, ElementsAre (c.expected));
    }
}

TEST_F (Menu, LeavesKeysItHasNoUseForAndHandsTheFocusBack)
{
    juce::TextButton other;
    parent.addAndMakeVisible (other);
    button.grabKeyboardFocus();
    showTree();

    // With no row selected and the first page showing, these keys have nothing to act on, so they
    // must be reported as unused.
    for (auto key : { Key::spaceKey, Key::leftKey, Key::rightKey, Key::returnKey })
        EXPECT_FALSE (window.pressKey (key)) << key;

    EXPECT_FALSE (window.pressKey (Key (Key::escapeKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_TRUE (menu.isVisible());

    EXPECT_TRUE (window.pressKey (Key::escapeKey));
    EXPECT_FALSE (menu.isVisible());
    EXPECT_THAT (results, IsEmpty());
    EXPECT_TRUE (button.hasKeyboardFocus (false));
}

TEST_F (Menu, AChoiceMayOpenAnotherMenu)
{
    // The callback shows the menu again while it is still being called. It drops its own id, 9, so
    // the results hold just the 3 from the second menu.
    menu.show (parent, {}, parent.getLocalBounds(), { { InlineMenu::makeItem (9, "Again") } },
               [this] (int) { showTree(); });

    window.click (findMenuItem (parent, "Again"));
    window.click (findMenuItem (parent, "Last"));
    EXPECT_THAT (results, ElementsAre (3));
}

TEST_F (Menu, TheHighlightFollowsThePointerAtAnyScale)
{
    menu.setScale (2.0f);
    showTree();
    const auto plain = window.snapshot();

    window.moveTo (findMenuItem (parent, "First"));
    // One highlighted row of 146 by 22 units covers 292 by 44 = 12848 pixels at scale 2.
    EXPECT_NEAR (countDifferentPixels (plain, window.snapshot()), 2 * 146 * 2 * 22, 400);
    EXPECT_TRUE (menu.isMouseOver());

    window.moveTo (findMenuItem (parent, "Disabled"));
    EXPECT_EQ (countDifferentPixels (plain, window.snapshot()), 0);
}
} // namespace
