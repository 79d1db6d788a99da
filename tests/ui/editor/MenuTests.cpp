/*
 * Drives the plugin's editor with simulated clicks and checks what the main menu does, how
 * overlays open and close, and that text fields open no menu window of their own. Choices go
 * through the menu as a user would make them, and the results are read from component bounds,
 * pictures of the window, messages and the list of opened files. Guides and presets are real
 * files, so several tests change the disk between two clicks. Two tests at the end need no editor:
 * one reads the version lines, the other compares the blur with a reference kernel.
 */
#include "tests/ui/editor/EditorTest.h"
#include "ui/editor/Blur.h"

namespace test
{
namespace
{
using testing::ElementsAre;

class MainMenu : public EditorTest
{
protected:
    // Creates an empty file, which is enough for the menu to offer the guide. The code becomes the
    // end of the file name, so DE_D gives a name ending in "-DE_D.pdf".
    static juce::File installGuide (const juce::String& code)
    {
        const auto guide = ProcessSandbox::documents().getChildFile (
            "Korvane/T519 Dunmere/User Guides/T519 Dunmere User Guide-" + code + ".pdf");
        EXPECT_TRUE (guide.create().wasOk());
        return guide;
    }

    std::vector<juce::String> enabledItems() const
    {
        std::vector<juce::String> texts;

        // Rows that are disabled or have no positive id are left out, so the result holds just
        // what a click could choose.
        for (const auto& item : child<InlineMenu>().getItems())
            if (item.enabled && item.id > 0)
                texts.push_back (item.text);

        return texts;
    }
};

TEST_F (MainMenu, HangsFromItsButtonAndScalesWithTheWindowEvenWhileOpen)
{
    choose ({});
    // The string is x, y, width and height. At the width of 1820 set below, each number is double:
    // 756 becomes 1512 and 147 becomes 294.
    EXPECT_EQ (child<InlineMenu>().getBoundsInParent().toString(), "756 22 150 147");
    setWidth (1820);
    EXPECT_EQ (child<InlineMenu>().getBoundsInParent().toString(), "1512 44 300 294");

    window->click ({ *editor, 1700, 900 });
    EXPECT_FALSE (child<InlineMenu>().isVisible());
    // Opening the menu afresh at the new size must give the same place as scaling it while it was
    // open.
    choose ({});
    EXPECT_EQ (child<InlineMenu>().getBoundsInParent().toString(), "1512 44 300 294");
}

TEST_F (MainMenu, TheRestOfTheDoubleClickThatOpenedItOrTheBrowserLeavesThemOpen)
{
    // The slow double-click waits 340 between its presses. The triple click waits 170 twice, so
    // its last press also comes 340 after the first and must still count as part of the opening
    // gesture.
    const std::pair<const char*, std::function<void (TestWindow::Spot)>> clicks[] {
        { "a double-click", [this] (TestWindow::Spot spot) { window->doubleClick (spot); } },
        { "a slow double-click",
          [this] (TestWindow::Spot spot)
          {
              window->click (spot);
              window->wait (340);
              window->clickSoon (spot);
          } },
        { "a triple click",
          [this] (TestWindow::Spot spot)
          {
              window->click (spot);

              for (int press = 2; press <= 3; ++press)
              {
                  window->wait (170);
                  window->clickSoon (spot);
              }
          } },
    };

    for (const auto& [how, clickOn] : clicks)
    {
        clickOn (button ("MENU"));
        EXPECT_TRUE (child<InlineMenu>().isVisible()) << how << " on MENU";
        // An ordinary click beside the overlay must still close it, which also gives the next
        // gesture a closed one to open.
        window->click ({ *editor, 5, 400 });
        EXPECT_FALSE (child<InlineMenu>().isVisible()) << how;

        clickOn (bar());
        EXPECT_TRUE (child<KVBankBrowser>().isVisible()) << how << " on the preset name";
        window->click ({ *editor, 5, 400 });
        EXPECT_FALSE (child<KVBankBrowser>().isVisible()) << how;
    }
}

TEST_F (MainMenu, OffersOnlyTheGuidesThatAreInstalled)
{
    const auto dark = installGuide ("DE_D");
    const auto print = installGuide ("JA");

    choose ({ "Manuals" });
    // Quick Guides is offered although no file was installed for it. The other two rows come from
    // the file names: DE_D reads as "DE - Dark" and the plain JA as "JA - Print".
    EXPECT_THAT (enabledItems(), ElementsAre ("Quick Guides", "DE - Dark", "JA - Print"));

    // The file goes while the submenu is already showing it, so the click has to look for the file
    // again instead of relying on the list.
    print.deleteFile();
    expectMessage ("MANUALS - that guide is not installed yet.", 4000,
                   [this] { window->click (findMenuItem (*editor, "JA - Print")); });

    choose ({ "Manuals", "DE - Dark" });
    choose ({ "Manuals", "Quick Guides" });
    choose ({ "Open Preset Folder" });
    // The order is that of the three choices, and the deleted JA guide must not be among them.
    EXPECT_EQ (opened(), juce::StringArray (dark.getFullPathName(), T519_QUICK_GUIDE_URL, bank().getFullPathName()));
}

TEST_F (MainMenu, SetDefaultSizeReachesANewInstanceAndIsNoChangeOnDiskToThisOne)
{
    const auto file = PresetFile::getDefaultPresetFile();
    // Months count from 0 in juce::Time, so this is January 2020. A time so far back makes the
    // write by the menu item show as a different time.
    file.setLastModificationTime (juce::Time (2020, 0, 1, 0, 0));
    processor.setLoadedPreset (file, "Default");
    HostLog host (processor);
    setWidth (1000);

    expectMessage ("SIZE - a new instance will open at 1000 px wide.", 1500,
                   [this] { choose ({ "Set Default Size" }); });

    EXPECT_THAT (host.take(), testing::StartsWith ("state"));
    // Setting the default size writes the very file this instance has loaded. The remembered time
    // has to move along with that write, or the instance would take its own change for a foreign
    // one.
    EXPECT_FALSE (PresetFile::changedOnDisk (file, processor.getLoadedPresetMtime()));

    PluginProcessor next;
    EXPECT_EQ (PluginEditor (next).getWidth(), 1000);

    // Somebody else's change is still one afterwards.
    file.setLastModificationTime (juce::Time (2021, 0, 1, 0, 0));
    processor.setLoadedPreset (file, "Default");
    // The file is loaded with the time of 2021 and then changed to 2022 from outside. The write
    // that follows must not take over the newer time, since that would hide the foreign change.
    file.setLastModificationTime (juce::Time (2022, 0, 1, 0, 0));
    choose ({ "Set Default Size" });
    EXPECT_TRUE (PresetFile::changedOnDisk (file, processor.getLoadedPresetMtime()));
}

TEST_F (MainMenu, SaysSoWhenTheBankCannotBeWrittenOrOpened)
{
    blockFolder (bank());
    expectMessage ("SIZE - could not write the Default preset. The default size was NOT changed.", 4000,
                   [this] { choose ({ "Set Default Size" }); });
    expectMessage ("The preset folder is not there yet.", 1500, [this] { choose ({ "Open Preset Folder" }); });
    EXPECT_TRUE (opened().isEmpty());
}

TEST_F (MainMenu, AboutStaysForItsLinkAndAnyOtherClickOnlyClosesIt)
{
    auto& about = child<VersionWindowGui>();
    const auto panel = window->snapshot();

    // The spots are the panel itself and three places where a press could have an effect on the
    // editor. No press of the double-click may change anything there, so the picture must match
    // the one taken before the panel opened.
    for (auto spot : std::initializer_list<TestWindow::Spot> {
             about, { child<Goniometer>(), 106, 160 }, strip(), child (ParamIDs::bypass) })
    {
        choose ({ "About" });
        window->click (child<juce::HyperlinkButton>());
        tick();
        EXPECT_TRUE (about.isShowing());
        EXPECT_FALSE (child<PluginGUI>().isShowing());

        window->doubleClick (spot);
        window->moveAway();
        tick();
        EXPECT_EQ (countDifferentPixels (panel, window->snapshot()), 0);
    }

    EXPECT_EQ (processor.scopeView, ScopeView::line);
    // Each of the four rounds clicks the link once, and the presses that close the panel must add
    // nothing.
    EXPECT_EQ (opened().size(), 4);
    EXPECT_EQ (opened()[0], T519_MAKER_URL);
}

TEST_F (MainMenu, NoRightClickOpensAMenuOutsideTheWindow)
{
    // A juce::PopupMenu opens as a desktop component of its own, so it would raise this count. The
    // dismissal below returns true if a menu was active, and closes it before the next spot is
    // tried.
    const auto windows = juce::Desktop::getInstance().getNumComponents();
    const auto rightClick = [&] (TestWindow::Spot spot, const char* what)
    {
        window->rightClick (spot);
        EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), windows) << what;
        EXPECT_FALSE (juce::PopupMenu::dismissAllActiveMenus()) << what;
    };

    window->click (bar());
    rightClick (findChild<juce::TextEditor> (child<KVBankBrowser>(), "search"), "the browser's search box");
    window->click (button ("SAVE AS"));

    // Twice: the first click on a field that selects all when focused only focuses it.
    for (const auto* field : { "name", "name", "description", "tags" })
        rightClick (findChild<juce::TextEditor> (child<KVBankBrowser>(), field), field);

    window->click (button ("CANCEL"));
    window->click (button ("CLOSE"));

    auto& readOut = child<T519Slider> (ParamIDs::drive).getValueLabel();
    readOut.setVisible (true);
    // The text editor of a juce::Label exists only between showEditor and hideEditor, so the right
    // click must come in between. Passing true discards the edit.
    readOut.showEditor();
    rightClick (*readOut.getCurrentTextEditor(), "a knob's read-out");
    readOut.hideEditor (true);

    choose ({ "MIDI", "Manage MIDI Mappings..." });
    auto& panel = child<t519p::MidiMapManagePanel>();
    auto& header = child<juce::TableListBox>().getHeader();
    rightClick (findChild<juce::TextEditor> (panel), "the mappings' search field");

    for (int column = 0; column < header.getNumColumns (true); ++column)
        rightClick ({ header, header.getColumnPosition (column).getCentre() }, "the table's header");
}

TEST (AboutBox, NamesTheVersionTheBuildDateAndThatYearsMaker)
{
    const auto lines = VersionWindowGui().getLines();
    EXPECT_EQ (lines[0], "T519 Dunmere 1.1.0");
    // Each ? stands for one character of any kind, so a day padded with a space passes as well.
    // The last four characters are the year, which the maker's line must repeat.
    EXPECT_TRUE (lines[1].matchesWildcard ("Built ??? ?? 2???", false)) << lines[1];
    EXPECT_TRUE (lines[2].endsWith (lines[1].getLastCharacters (4) + " Korvane")) << lines[2];
}

TEST (OverlayBlur, MatchesTheFullKernelAndKeepsTheEdgesBright)
{
    juce::Image image (juce::Image::RGB, 24, 20, true);
    image.clear (image.getBounds(), juce::Colour (0xff4080c0));
    image.clear ({ 9, 8, 5, 3 }, juce::Colour (0xfff01020));

    // The reference is computed from the untouched image, so this has to happen before blur
    // changes that image in place.
    auto expected = image.createCopy();
    juce::ImageConvolutionKernel kernel (7);
    kernel.createGaussianBlur (3.0f);
    kernel.applyToImage (expected, image, image.getBounds());
    blur (image);

    // A kernel 7 wide reaches 3 pixels to each side, so a border of 3 is left out: 24 - 3 = 21 and
    // 20 - 3 = 17. Red differs strongly between the two colours, 0x40 against 0xf0, and may be off
    // by 1 for rounding.
    for (int y = 3; y < 17; ++y)
        for (int x = 3; x < 21; ++x)
            ASSERT_NEAR (image.getPixelAt (x, y).getRed(), expected.getPixelAt (x, y).getRed(), 1) << x << ", " << y;

    // The corners lie beyond the reach of the rectangle, so they must keep the background colour
    // exactly and not darken for want of neighbours.
    EXPECT_EQ (image.getPixelAt (0, 0).getARGB(), 0xff4080c0u);
    EXPECT_EQ (image.getPixelAt (23, 19).getARGB(), 0xff4080c0u);
}
} // namespace
} // namespace test
