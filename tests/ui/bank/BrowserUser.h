#pragma once

#include "processor/PluginProcessor.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestWindow.h"
#include "tests/ui/bank/BankFiles.h"
#include "ui/bank/KVBankBrowser.h"
#include "ui/common/MenuHost.h"

#include <functional>
#include <gmock/gmock.h>

namespace test
{
/** One instance of the plug-in with its browser in a window, worked with pointer and keyboard.

    The browser's timer runs only when told to, and every action waits for the scan that it starts.
*/
class BrowserUser
{
public:
    BrowserUser();

    void open();
    void tick();

    /** Sizes the window and the browser as an editor of this width does. */
    void placeAsInEditorOfWidth (int width);

    /** Lets the timer run until a pass has been made. */
    void rescan();

    void click (TestWindow::Spot);
    void clickButton (const juce::String& text) { click (findButton (browser, text)); }
    void choose (const juce::String& menuItem) { click (findMenuItem (frame, menuItem)); }

    /** An action that right-clicks the spot, found when the action runs, and chooses the item of its menu. */
    std::function<void()> fromMenu (std::function<TestWindow::Spot()> spot, const juce::String& menuItem)
    {
        return [this, spot = std::move (spot), menuItem]
        {
            window.rightClick (spot());
            choose (menuItem);
        };
    }
    void press (int keyCode, int modifiers = 0);
    void drag (TestWindow::Spot from, TestWindow::Spot to);

    /** Replaces the text of "search", "name", "description" or "tags". */
    void fill (const juce::String& field, const juce::String& text);

    /** Fills in the name, and presses OK. */
    void confirmName (const juce::String& name);
    void saveAs (const juce::String& name);
    void rename (const juce::String& name);

    /** Rows by their text. These throw when there is none. */
    TestWindow::Spot row (const juce::String& name);
    TestWindow::Spot star (const juce::String& name);
    TestWindow::Spot category (const juce::String& start);
    TestWindow::Spot belowRows (juce::ListBox& list) { return { list, 20, list.getHeight() - 4 }; }

    /** Lists are joined with "|". In the menu, "(x)" is disabled or a header, "+x" ticked and "-" a separator. */
    juce::String rows();
    juce::String menuItems() const;
    juce::String selectedRow() { return browser.getNameForRow (presetList.getSelectedRow()); }
    juce::String strip() const { return browser.getStripText(); }
    juce::String fieldText (const juce::String& field) const;
    juce::String question() const;
    bool isFormOpen() const { return findChild (browser, "savePanel").isVisible(); }

    static juce::String stars();
    void setDrive (int decibels);
    int drive() const { return juce::roundToInt (processor.getParameterValue (ParamIDs::drive)); }

    /** The action ends in this sentence, and leaves every file, every star and the loaded preset as they were. */
    void expectRefusal (const std::function<void()>& action, const juce::String& sentence);
    void expectOkRefused (const juce::String& sentence);

    struct Frame final : juce::Component, MenuHost
    {
        void showInlineMenu (juce::Component& anchor, juce::Point<int>, InlineMenu::Pages,
                             InlineMenu::ResultCallback) override;
        void mouseDown (const juce::MouseEvent&) override { ++presses; }

        InlineMenu menu;
        int presses = 0;
    };

    PluginProcessor processor;
    Frame frame;
    KVBankBrowser browser { processor };
    TestWindow window { frame };

    BrowserListBox& presetList = findChild<BrowserListBox> (browser, "files");
    BrowserListBox& categoryList = findChild<BrowserListBox> (browser, "cats");

    /** What the browser last told its owner. */
    juce::String barName, helpText;

private:
    void settle();
    juce::String everything() const;
};

/** The bank starts with the Default preset alone, and the browser closed. */
class Browser : public SandboxTest, public BrowserUser
{
};
} // namespace test
