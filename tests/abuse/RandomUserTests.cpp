/*
 * Plays a user who clicks, drags and types at random in the editor, with a host that saves,
 * restores and resizes in between, and checks after each action that no preset has been lost.
 * Every preset at the start carries a mark among its values, by which a census of the bank and the
 * Trash finds it again under another name or in another folder. Each round compares the census
 * after one action with the one before it. The run goes on past its normal length until something
 * has been both saved and deleted.
 */
#include "tests/abuse/Abuse.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/TestWindow.h"
#include "ui/editor/PluginEditor.h"

#include <map>

namespace
{

using Key = juce::KeyPress;
using Modifiers = juce::ModifierKeys;

// Starts the id of an extra value in a preset, such as "mark Drums/Kick". Being one of the values,
// the mark does not depend on the file's name, folder, note or tags.
constexpr auto markPrefix = "mark ";

/** What is in the bank and the Trash together. */
struct Census
{
    // Counts files, so copies of one preset and presets without a mark count as well.
    int numPresets = 0;

    /** Where each of the presets that the test began with is now, by the mark that it carries. */
    std::map<juce::String, juce::File> marked;
};

class RandomUser : public test::AbuseTest
{
protected:
    RandomUser()
    {
        // The same names recur in several folders, so that moving a preset can run into another of
        // its name.
        for (const auto* key : { "A", "Kick", "Drums/Kick", "Drums/Snare", "Drums/Sub/A", "Voice/A", "Voice/Sub/Kick" })
        {
            auto record = processor.capturePreset ({}, "About it");
            record.tags = { "warm" };
            record.values[markPrefix + juce::String (key)] = 1.0f;
            EXPECT_TRUE (PresetFile::write (bank().getChildFile (juce::String (key) + kPresetExtension), record));
        }

        test::prepare (processor, 2, 192000.0);
        reopenEditor();
    }

    void reopenEditor()
    {
        // The window refers to the editor, so it has to go first. Both are gone before the new
        // editor is made, so the processor does not have two at a time.
        window.reset();
        editor.reset();
        editor = std::make_unique<PluginEditor> (processor);
        window = std::make_unique<TestWindow> (*editor);
    }

    static Census takeCensus()
    {
        Census census;

        for (const auto& folder : { bank(), test::ProcessSandbox::trash().getChildFile ("files") })
        {
            for (const auto& file : folder.findChildFiles (juce::File::findFiles, true))
            {
                PresetRecord record;
                // Every file found has to read as a preset, so a half-written or stray one fails
                // here too.
                EXPECT_TRUE (PresetFile::read (file, record)) << file.getFullPathName() << " is no whole preset";
                ++census.numPresets;

                // When two files carry the same mark, the one found later takes the entry. That is
                // enough to show that the preset still exists.
                for (const auto& [id, value] : record.values)
                    if (id.startsWith (markPrefix))
                        census.marked[id] = file;
            }
        }

        return census;
    }

    /** Mostly inside whatever is in front, as blind clicks would do little but close it. */
    juce::Component& pickRoot()
    {
        auto& browser = findChild<KVBankBrowser> (*editor);
        auto& menu = findChild<InlineMenu> (*editor);

        if (oneIn (25))
            return *editor;

        if (menu.isVisible())
            return menu;

        if (! browser.isVisible())
            return oneIn (12) ? static_cast<juce::Component&> (findChild<KVBankBar> (*editor)) : *editor;

        auto* panel = browser.getComponentAt (browser.getLocalBounds().getCentre());

        // Climbs from the innermost component at the browser's centre to the browser's direct
        // child that holds it, or stops at the browser itself.
        while (panel != nullptr && panel != &browser && panel->getParentComponent() != &browser)
            panel = panel->getParentComponent();

        // A list box at the centre is taken to mean that no panel lies over the list, so the whole
        // browser is the target. With a panel there, one in eight still aims at the whole browser.
        return panel != nullptr && dynamic_cast<juce::ListBox*> (panel) == nullptr && ! oneIn (8) ? *panel : browser;
    }

    /** In the editor's coordinates, since the component that was aimed at may be gone before the action is over. */
    TestWindow::Spot pickSpot()
    {
        auto& root = pickRoot();
        auto targets = findChildren<juce::Component> (root);
        targets.push_back (&root);
        // Empty components must go, because nextInt below needs a range above zero. Should nothing
        // be left, the editor itself is the target.
        std::erase_if (targets, [] (auto* target) { return ! target->isShowing() || target->getBounds().isEmpty(); });

        const auto* target = targets.empty() ? editor.get() : pick (targets);
        const juce::Point<int> point (random.nextInt (target->getWidth()), random.nextInt (target->getHeight()));
        return { *editor, editor->getLocalPoint (target, point) };
    }

    void usePointer()
    {
        const auto spot = pickSpot();

        // Half of all turns, 6 to 11, are plain clicks.
        switch (below (12))
        {
            case 0: window->rightClick (spot); break;
            case 1: window->doubleClick (spot); break;
            case 2: window->wheel (spot, random.nextFloat() - 0.5f); break;
            case 3:
            case 4: window->drag (spot, pickSpot()); break;

            case 5:
                // Keys and a timer tick arrive while the button is still down, so the editor has
                // to cope with both in the middle of a gesture.
                window->press (spot);
                useKeys();
                editor->refreshTick (juce::Time::getMillisecondCounter());
                window->release();
                break;

            default: window->click (spot);
        }
    }

    void useKeys()
    {
        const int keys[] { Key::returnKey, Key::returnKey, Key::escapeKey, Key::deleteKey, Key::backspaceKey,
                           Key::upKey,     Key::downKey,   Key::leftKey,   Key::rightKey,  Key::tabKey,
                           Key::homeKey,   Key::endKey,    Key::F2Key,     Key::spaceKey,  Key::pageDownKey };
        const char* words[] { "A",  "a", "Kick", "Sub",         "Default", "#warm",
                              "..", "~", "x/y",  "\xc3\xa9, b", "-6",      "_temp1" };

        if (oneIn (3))
        {
            // Selects all first in half the cases, so that in a text field the word replaces what
            // was there instead of joining it.
            if (oneIn (2))
                window->pressKey (Key ('a', Modifiers::commandModifier, 0));

            window->type (juce::String::fromUTF8 (pick (words)));
        }
        else
        {
            window->pressKey (pick (keys));
        }
    }

    void actAsTheHost()
    {
        switch (below (12))
        {
            case 0: reopenEditor(); break;
            case 1: processor.getStateInformation (savedState); break;
            // Until case 1 has run, savedState is empty and this passes a block of size 0.
            case 2: processor.setStateInformation (savedState.getData(), (int) savedState.getSize()); break;
            case 3: test::prepare (processor, 1 + below (2), 192000.0); break;
            case 4: processor.midiLearnMap.handleController (below (4), below (128)); break;

            case 5:
            {
                const int width = 910 + below (300);
                // Keeps the proportions of 910 by 505, rounded down: a width of 1000 gives a
                // height of 554.
                editor->setSize (width, width * 505 / 910);
                break;
            }

            default:
                // Asks for the channel count each time, as case 3 may have changed it.
                test::process (processor, test::makeNoise (processor.getTotalNumInputChannels(), 256));
                editor->refreshTick (juce::Time::getMillisecondCounter());

                if (oneIn (4))
                    window->snapshot();
        }
    }

    void act()
    {
        const int modifiers[] { Modifiers::shiftModifier, Modifiers::altModifier, Modifiers::ctrlModifier,
                                Modifiers::ctrlModifier | Modifiers::altModifier };
        // Passing 0 lets go of whatever an earlier action held.
        window->holdModifiers (oneIn (8) ? pick (modifiers) : 0);

        if (const int choice = below (10); choice < 6)
            usePointer();
        else if (choice < 9)
            useKeys();
        else
            actAsTheHost();

        // File dialogs and the text fields' own menus are windows that this user cannot reach.
        if (auto* modal = juce::Component::getCurrentlyModalComponent();
            modal != nullptr && ! editor->isParentOf (modal))
        {
            // Left open, such a window could keep input from the editor for the rest of the run.
            // The messages are pumped so that its closing is dealt with before the next action. A
            // modal component inside the editor is left for the user to handle.
            modal->exitModalState (0);
            test::pumpMessages();
        }
    }

    juce::MemoryBlock savedState;
    // Declared before the window, so that it is destroyed after it, in the same order as in
    // reopenEditor().
    std::unique_ptr<PluginEditor> editor;
    std::unique_ptr<TestWindow> window;
};

} // namespace

TEST_F (RandomUser, NeverLosesAPresetThatIsNotInTheTrash)
{
    const auto atStart = takeCensus();
    // Replaced after every round, so a loss is reported in the round that caused it.
    auto before = atStart;

    // The run proves little before it has both saved and deleted something.
    const auto hasBeenThorough = [&] { return before.numPresets > atStart.numPresets && ! trashContents().isEmpty(); };

    for (int round = 0; (round < scaled (2000) || ! hasBeenThorough()) && ! HasFailure(); ++round)
    {
        SCOPED_TRACE (testing::Message() << "round " << round);
        // Allows 30000 rounds beyond the normal length, so that an unlucky seed fails instead of
        // running on for ever.
        ASSERT_LT (round, scaled (2000) + 30000) << "the user never got as far as saving and deleting";

        // Noted before the action, which may save to this preset and then load another. A mark may
        // vanish from the file loaded before or after the action.
        const auto loaded = processor.getLoadedPresetFile();
        act();
        const auto after = takeCensus();

        // Deleting moves a file to the Trash, which the census includes, so the total may grow but
        // not shrink.
        EXPECT_GE (after.numPresets, before.numPresets);

        // Only SAVE may replace a preset's sound, and only that of the loaded one.
        for (const auto& [mark, file] : before.marked)
            EXPECT_TRUE (after.marked.contains (mark) || file == loaded || file == processor.getLoadedPresetFile())
                << file.getFullPathName() << " is gone";

        before = after;
    }
}
