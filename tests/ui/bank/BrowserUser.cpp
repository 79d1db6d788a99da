/*
 * Drives the preset browser as a user would, through pointer and key events sent to a test window,
 * and reads back what it shows. Actions such as click, press and drag end in settle, which waits
 * for the scan they may have started and then delivers pending messages. The browser's own timer
 * is stopped on opening, so time moves on only through tick and rescan. Rows, fields and buttons
 * are looked up afresh on each use, because a scan or a resize can move them.
 */
#include "tests/ui/bank/BrowserUser.h"

#include "processor/storage/FavouritesStore.h"
#include "tests/support/MessageLoop.h"
#include "ui/common/Fonts.h"

namespace test
{
namespace
{
constexpr int ticksPerScan = 6;

TestWindow::Spot findRow (BrowserListBox& list, int x, const std::function<bool (const juce::String&)>& matches)
{
    auto& model = list.getRows();

    // Goes by the model's text, so a row scrolled out of sight is found too, but its spot then
    // lies outside the visible list.
    for (int row = 0; row < model.getNumRows(); ++row)
        if (matches (model.getNameForRow (row)))
            return { list, x, list.getRowPosition (row, true).getCentreY() };

    throw std::runtime_error ("no such row in " + list.getName().toStdString());
}
} // namespace

void BrowserUser::Frame::showInlineMenu (juce::Component& anchor, juce::Point<int> point, InlineMenu::Pages pages,
                                         InlineMenu::ResultCallback onResult)
{
    // The point arrives in the anchor's coordinates, while the menu is placed in the frame's.
    menu.show (*this, getLocalPoint (&anchor, point), getLocalBounds(), std::move (pages), std::move (onResult));
}

BrowserUser::BrowserUser()
{
    installEmbeddedFont();
    frame.setSize (910, 505);
    // Added without being made visible, so the browser stays closed until open is called.
    frame.addChildComponent (browser);
    browser.setBounds (95, 30, 720, 440);
    browser.onPresetLoaded = browser.onPresetNameChanged = [this] (const juce::String& name) { barName = name; };
    browser.onMessage = [this] (const juce::String& text) { helpText = text; };
}

void BrowserUser::settle()
{
    // A failed assertion leaves this function but not its caller, so the test goes on after a
    // timeout.
    ASSERT_TRUE (pumpUntil ([this] { return ! browser.isScanning(); }));
    pumpMessages();
}

void BrowserUser::open()
{
    browser.setOpen (true);
    // Must follow setOpen, or a timer started by it would tick in between the test's steps.
    browser.stopTimer();
    settle();
}

void BrowserUser::placeAsInEditorOfWidth (int width)
{
    // Keeps the proportions of the constructor: a width of 1820 gives a height of 1010 and a
    // browser at 190, 60 that is 1440 by 880.
    frame.setSize (width, width * 505 / 910);
    browser.setBounds (
        frame.getLocalBounds().reduced (width * 95 / 910, width * 30 / 910).withHeight (width * 440 / 910));
}

void BrowserUser::tick()
{
    // A minute on, when every sentence has had its time.
    browser.tick (juce::Time::getMillisecondCounter() + 60000);
}

void BrowserUser::rescan()
{
    // A pointer resting on a row or button would put its hint into the strip.
    window.moveAway();

    for (int count = 0; count < ticksPerScan; ++count)
        tick();

    settle();
}

void BrowserUser::click (TestWindow::Spot spot)
{
    window.click (spot);
    settle();
}

void BrowserUser::press (int keyCode, int modifiers)
{
    window.pressKey (juce::KeyPress (keyCode, modifiers, 0));
    settle();
}

void BrowserUser::drag (TestWindow::Spot from, TestWindow::Spot to)
{
    window.drag (from, to);
    settle();

    // A list starts no new drag until JUCE's timer has cleared the last one away.
    ASSERT_TRUE (pumpUntil ([this] { return ! browser.isDragAndDropActive(); }));
}

void BrowserUser::fill (const juce::String& field, const juce::String& text)
{
    auto& editor = findChild<juce::TextEditor> (browser, field);
    // The click gives the field the keyboard focus, as a user's would. Inserting over the
    // selection then replaces the old text.
    click (editor);
    editor.selectAll();
    editor.insertTextAtCaret (text);
    pumpMessages();
}

void BrowserUser::confirmName (const juce::String& name)
{
    fill ("name", name);
    clickButton ("OK");
}

void BrowserUser::saveAs (const juce::String& name)
{
    clickButton ("SAVE AS");
    confirmName (name);
}

void BrowserUser::rename (const juce::String& name)
{
    clickButton ("RENAME");
    confirmName (name);
}

TestWindow::Spot BrowserUser::row (const juce::String& name)
{
    // Near the right edge, well away from the star at x 12, which has a click of its own.
    return findRow (presetList, presetList.getWidth() - 30, [&] (auto& text) { return text == name; });
}

TestWindow::Spot BrowserUser::star (const juce::String& name)
{
    return { presetList, 12, row (name).position.y };
}

TestWindow::Spot BrowserUser::category (const juce::String& start)
{
    return findRow (categoryList, 20, [&] (auto& text) { return text.startsWith (start); });
}

juce::String BrowserUser::rows()
{
    juce::StringArray texts;

    for (int index = 0; index < browser.getNumRows(); ++index)
        texts.add (browser.getNameForRow (index));

    return texts.joinIntoString ("|");
}

juce::String BrowserUser::menuItems() const
{
    juce::StringArray texts;

    // The order of the cases matters: a disabled item gets its brackets whether or not it is
    // ticked.
    for (const auto& item : frame.menu.getItems())
        texts.add (item.separator ? "-" : item.enabled ? (item.ticked ? "+" : "") + item.text : "(" + item.text + ")");

    return texts.joinIntoString ("|");
}

juce::String BrowserUser::fieldText (const juce::String& field) const
{
    return findChild<juce::TextEditor> (browser, field).getText();
}

juce::String BrowserUser::question() const
{
    const auto& panel = findChild (browser, "warningPanel");
    return panel.isVisible() ? panel.getTitle() : juce::String();
}

juce::String BrowserUser::stars()
{
    return FavouritesStore::load().joinIntoString ("|").replace (".T519Preset", "");
}

void BrowserUser::setDrive (int decibels)
{
    auto* parameter = processor.apvts.getParameter (ParamIDs::drive);
    // The parameter takes a value from 0 to 1, so the decibels are converted first.
    parameter->setValueNotifyingHost (parameter->convertTo0to1 ((float) decibels));
}

juce::String BrowserUser::everything() const
{
    juce::StringArray lines;

    for (const auto& item : PresetFile::getPresetRoot().findChildFiles (juce::File::findFilesAndDirectories, true))
        lines.add (item.getFullPathName() + " "
                   + juce::String (item.isDirectory() ? 0 : std::hash<std::string>() (bytesOf (item))));

    // The order in which files are found is not fixed, so two equal banks could otherwise give
    // different texts.
    lines.sort (false);
    lines.addArray ({ stars(), processor.getLoadedPresetFile().getFullPathName(), processor.getLoadedPresetName(),
                      juce::String (processor.getLoadedPresetMtime()), juce::String (drive()) });
    return lines.joinIntoString ("\n");
}

void BrowserUser::expectRefusal (const std::function<void()>& action, const juce::String& sentence)
{
    // Taken before the tick, so neither the tick nor the action may change anything. The tick
    // itself lets an older sentence run out, which might otherwise be mistaken for the answer.
    const auto before = everything();
    tick();
    action();
    EXPECT_EQ (strip(), sentence);
    EXPECT_EQ (everything(), before) << sentence;
}

void BrowserUser::expectOkRefused (const juce::String& sentence)
{
    expectRefusal ([this] { clickButton ("OK"); }, sentence);
}
} // namespace test
