#include "tests/ui/editor/EditorTest.h"

#include "ui/bank/BrowserWidgets.h"
#include "ui/common/InlineMenu.h"
#include "ui/editor/MidiMapManagePanel.h"
#include "ui/editor/VersionWindowGui.h"
#include "ui/panel/T519Slider.h"

#include <functional>
#include <span>

namespace test
{
namespace
{
using Editor = EditorTest;

TEST_F (Editor, AClickedSearchFieldKeepsTheKeysWhenTheWindowManagerHandsTheFocusBackToTheWindow)
{
    const std::pair<const char*, std::function<juce::TextEditor&()>> fields[] {
        { "the browser's search box",
          [this]() -> juce::TextEditor&
          {
              window->click (bar());
              return child<juce::TextEditor> ("search");
          } },
        { "the mapping manager's search box",
          [this]() -> juce::TextEditor&
          {
              choose ({ "MIDI", "Manage MIDI Mappings..." });
              return findChild<juce::TextEditor> (child<t519p::MidiMapManagePanel>());
          } },
    };

    for (const auto& [name, open] : fields)
    {
        for (const bool backBeforeTheRelease : { true, false })
        {
            reopen();
            auto& field = open();

            // The window loses the focus as the press begins, and gets it back before or after the release.
            window->loseFocus();
            window->press (field);

            if (backBeforeTheRelease)
                window->regainFocus();

            window->release();

            if (! backBeforeTheRelease)
                window->regainFocus();

            window->type ("bass");
            EXPECT_TRUE (field.hasKeyboardFocus (false))
                << name << ", back before the release: " << backBeforeTheRelease;
            EXPECT_EQ (field.getText(), "bass") << name << ", back before the release: " << backBeforeTheRelease;
        }
    }
}

TEST_F (Editor, AFieldThatAClickOpenedKeepsTheKeysWhenTheWindowManagerHandsTheFocusBackToTheWindow)
{
    window->click (bar());
    auto& search = child<juce::TextEditor> ("search");
    window->click (search);

    // A quick click: the window has the focus back only once the form has opened.
    window->loseFocus();
    window->click (button ("SAVE AS"));
    window->regainFocus();
    window->type ("Ghost");

    EXPECT_EQ (findChild<juce::TextEditor> (child<KVBankBrowser>(), "name").getText(), "Ghost");
    EXPECT_EQ (search.getText(), "");
}

/** Where a row's act sends the keys: a text field, or a component that is not one. Empty for any component that is
    not a text field. */
struct Destination
{
    std::function<juce::Component&()> component;

    /** Without a component: whether some other text field may have the keys, as when Tab leaves a form's last field
        for where JUCE's order of the window's controls goes on. */
    bool orAnotherField = false;
};

/** One row of the focus table: a field entered by an act, then left by another. */
struct Row
{
    const char* field;
    const char* entry;
    std::function<void()> enter;
    Destination entered;
    const char* exit;
    std::function<void()> leave;
    Destination left;
};

/** The browser open on two presets, with the keys in its preset list. */
class Keys : public EditorTest
{
protected:
    /** Echo and Foxtrot, and nothing that a row made. */
    void putPresets()
    {
        for (const auto& made : bank().findChildFiles (juce::File::findFilesAndDirectories, false))
            if (made.getFileNameWithoutExtension() != "Default")
                made.deleteRecursively();

        for (const auto* name : { "Echo", "Foxtrot" })
        {
            auto record = processor.capturePreset (name, "");
            record.tags = { "bass" };
            EXPECT_TRUE (PresetFile::write (bank().getChildFile (juce::String (name) + kPresetExtension), record));
        }
    }

    KVBankBrowser& browser() const { return child<KVBankBrowser>(); }
    BrowserListBox& list (const char* name) const { return findChild<BrowserListBox> (browser(), name); }
    juce::TextEditor& field (const char* name) const { return findChild<juce::TextEditor> (browser(), name); }
    juce::TextEditor& managerSearch() const { return findChild<juce::TextEditor> (child<t519p::MidiMapManagePanel>()); }

    void openBrowser()
    {
        window->click (bar());
        ASSERT_TRUE (pumpUntil ([this] { return ! browser().isScanning(); }));
        pumpMessages();
    }

    TestWindow::Spot row (const juce::String& name) const
    {
        auto& files = list ("files");

        for (int index = 0; index < browser().getNumRows(); ++index)
            if (browser().getNameForRow (index) == name)
                return { files, files.getWidth() - 30, files.getRowPosition (index, true).getCentreY() };

        throw std::runtime_error ("no such row: " + name.toStdString());
    }

    /** Picks Echo, and leaves the keys in the preset list. */
    void pickEcho()
    {
        openBrowser();
        window->click (row ("Echo"));
    }

    /** A click, through the window manager's bounce when the row asks for one: the window loses the focus as the
        press begins and gets it back once the click is over. */
    void click (TestWindow::Spot spot)
    {
        if (bouncing)
            window->loseFocus();

        window->click (spot);

        if (bouncing)
            window->regainFocus();
    }

    void key (const juce::KeyPress& key)
    {
        window->pressKey (key);

        if (bouncing)
            window->loseFocus(), window->regainFocus();
    }

    void key (int code, int modifiers = 0) { key (juce::KeyPress (code, modifiers, 0)); }

    void chooseFromRowMenu (const char* item)
    {
        window->rightClick (row ("Echo"));
        click (findMenuItem (*editor, item));
    }

    /** Enters the row's field, types, leaves it, and types again. */
    void run (const Row& row, const juce::String& label)
    {
        row.enter();

        const juce::Component::SafePointer<juce::Component> entered (&row.entered.component());
        window->type ("q");
        EXPECT_TRUE (entered->hasKeyboardFocus (false)) << label;
        if (auto* text = dynamic_cast<juce::TextEditor*> (entered.getComponent()))
        {
            EXPECT_TRUE (text->getText().contains ("q")) << label << ": " << text->getText();
        }

        row.leave();
        auto& left = row.left.component ? row.left.component() : *editor;
        window->type ("w");

        if (&left != editor.get())
        {
            EXPECT_TRUE (left.hasKeyboardFocus (false)) << label;
        }
        else if (! row.left.orAnotherField)
        {
            EXPECT_EQ (dynamic_cast<juce::TextEditor*> (juce::Component::getCurrentlyFocusedComponent()), nullptr)
                << label;
        }

        if (auto* text = dynamic_cast<juce::TextEditor*> (&left))
        {
            EXPECT_TRUE (text->getText().contains ("w")) << label << ": " << text->getText();
        }

        if (auto* text = dynamic_cast<juce::TextEditor*> (entered.getComponent());
            text != nullptr && text != &left && text->isShowing())
        {
            EXPECT_FALSE (text->getText().contains ("w")) << label << ": " << text->getText();
        }
    }

    bool bouncing = false;
};

TEST_F (Keys, TypedTextLandsInTheFieldThatTheLastActChose)
{
    using Key = juce::KeyPress;
    const auto into = [this] (std::function<juce::Component&()> find) { return Destination { std::move (find) }; };
    const auto search = into ([this]() -> juce::Component& { return field ("search"); });
    const auto name = into ([this]() -> juce::Component& { return field ("name"); });
    const auto description = into ([this]() -> juce::Component& { return field ("description"); });
    const auto tags = into ([this]() -> juce::Component& { return field ("tags"); });
    const auto presetList = into ([this]() -> juce::Component& { return list ("files"); });
    const auto manager = into ([this]() -> juce::Component& { return child<t519p::MidiMapManagePanel>(); });
    const auto theSearchOfTheManager = into ([this]() -> juce::Component& { return managerSearch(); });
    const Destination noField {};
    const Destination onwards { {}, true };

    // How each field is entered: the act, and the field it sends the keys to.
    struct Entry
    {
        const char* name;
        std::function<void()> enter;
        Destination entered;
    };

    const Entry browserSearch[] {
        { "by a click", [this] { openBrowser(), click (field ("search")); }, search },
        // The search row of the folders is the browser's way to the search box.
        { "by its shortcut, the Search row",
          [this] {
              openBrowser(), click ({ list ("cats"), 20, list ("cats").getRowPosition (1, true).getCentreY() });
          },
          search },
        // The browser opens with the keys in its list, for the arrows: no form opens on the search box.
    };

    const Entry saveAs[] {
        { "by the form opening", [this] { pickEcho(), click (button ("SAVE AS")); }, name },
        { "by its shortcut", [this] { pickEcho(), key (Key ('s', juce::ModifierKeys::commandModifier | shift, 0)); },
          name },
        { "by a click",
          [this] { pickEcho(), click (button ("SAVE AS")), click (field ("description")), click (field ("name")); },
          name },
        { "by Tab", [this] { pickEcho(), click (button ("SAVE AS")), click (field ("tags")), key (Key::tabKey); },
          name },
    };

    // RENAME and NEW FOLDER have no shortcut.
    const Entry rename[] {
        { "by the form opening", [this] { pickEcho(), click (button ("RENAME")); }, name },
        { "by a click",
          [this] { pickEcho(), click (button ("RENAME")), click (field ("description")), click (field ("name")); },
          name },
        { "by Shift+Tab",
          [this] { pickEcho(), click (button ("RENAME")), click (field ("description")), key (Key::tabKey, shift); },
          name },
    };

    // The folder's form has its name alone, so Tab has nowhere else to come from.
    const Entry newFolder[] {
        { "by the form opening", [this] { pickEcho(), click (button ("NEW FOLDER")); }, name },
        { "by a click", [this] { pickEcho(), click (button ("NEW FOLDER")), click (field ("name")); }, name },
    };

    const Entry descriptionForm[] {
        { "by the form opening", [this] { pickEcho(), chooseFromRowMenu ("Edit description and tags..."); },
          description },
        { "by a click",
          [this]
          {
              pickEcho(), chooseFromRowMenu ("Edit description and tags..."), click (field ("tags")),
                  click (field ("description"));
          },
          description },
        { "by Tab",
          [this] {
              pickEcho(), chooseFromRowMenu ("Edit description and tags..."), click (field ("name")), key (Key::tabKey);
          },
          description },
    };

    const Entry tagsField[] {
        { "by the form opening, New tag...",
          [this] { pickEcho(), click (button ("TAGS")), click (findMenuItem (*editor, "New tag...")); }, tags },
        { "by a click",
          [this] { pickEcho(), chooseFromRowMenu ("Edit description and tags..."), click (field ("tags")); }, tags },
        { "by Tab", [this] { pickEcho(), chooseFromRowMenu ("Edit description and tags..."), key (Key::tabKey); },
          tags },
    };

    const Entry managerSearchBox[] {
        { "by a click",
          [this] {
              choose ({ "MIDI", "Manage MIDI Mappings..." }), click (managerSearch());
          },
          theSearchOfTheManager },
        { "by Tab",
          [this] {
              choose ({ "MIDI", "Manage MIDI Mappings..." }), key (Key::tabKey);
          },
          theSearchOfTheManager },
        // The manager opens with the keys in itself, for Escape; it has no shortcut.
    };

    // How each field is left: the act, and where it sends the keys.
    struct Exit
    {
        const char* name;
        std::function<void()> leave;
        Destination left;
    };

    const auto exitsOfAForm = [&] (Destination next, Destination previous, Destination down, Destination ret)
    {
        return std::vector<Exit> {
            { "by Tab", [this] { key (Key::tabKey); }, next },
            { "by Shift+Tab", [this] { key (Key::tabKey, shift); }, previous },
            { "by Down", [this] { key (Key::downKey); }, down },
            { "by Return", [this] { key (Key::returnKey); }, ret },
            { "by Escape", [this] { key (Key::escapeKey); }, presetList },
            { "by a click on a row behind the form", [this] { click (row ("Foxtrot")); }, presetList },
        };
    };

    std::vector<Row> rows;
    const auto add = [&rows] (const char* fieldName, std::span<const Entry> entries, const std::vector<Exit>& exits)
    {
        for (const auto& entry : entries)
            for (const auto& exit : exits)
                rows.push_back (
                    { fieldName, entry.name, entry.enter, entry.entered, exit.name, exit.leave, exit.left });
    };

    add ("the browser's search", browserSearch,
         {
             { "by Tab", [this] { key (Key::tabKey); }, noField },
             { "by Shift+Tab", [this] { key (Key::tabKey, shift); }, noField },
             { "by Down", [this] { key (Key::downKey); }, presetList },
             { "by Return", [this] { key (Key::returnKey); }, presetList },
             // With text in it, Escape clears it and leaves the keys there.
             { "by Escape", [this] { key (Key::escapeKey); }, search },
             { "by a click on the list",
               [this] {
                   click ({ list ("files"), 20, list ("files").getHeight() - 4 });
               },
               presetList },
         });

    // Return in a one-line field is OK, which closes the form; Down leaves the caret in the field.
    add ("SAVE AS", saveAs, exitsOfAForm (description, tags, name, presetList));
    add ("RENAME", rename, exitsOfAForm (description, tags, name, presetList));
    add ("NEW FOLDER", newFolder, exitsOfAForm (name, name, name, presetList));
    // Return in the description starts a new line.
    add ("the description", descriptionForm, exitsOfAForm (tags, onwards, description, description));
    add ("TAGS", tagsField, exitsOfAForm (onwards, description, tags, presetList));

    add ("the manager's search", managerSearchBox,
         {
             { "by Tab", [this] { key (Key::tabKey); }, onwards },
             { "by Shift+Tab", [this] { key (Key::tabKey, shift); }, onwards },
             { "by Down", [this] { key (Key::downKey); }, theSearchOfTheManager },
             { "by Return", [this] { key (Key::returnKey); }, theSearchOfTheManager },
             // Escape closes the manager, and the keys go back to what had them before.
             { "by Escape", [this] { key (Key::escapeKey); }, noField },
             { "by a click on the table",
               [this] {
                   click ({ child<t519p::MidiMapManagePanel>(), 60, 120 });
               },
               onwards },
         });

    // A read-out's field is entered by a click alone, and leaves the keys to the host whichever way it closes.
    const Entry readOut[] {
        { "by a click",
          [this]
          {
              // Shown while the pointer is over the knob.
              auto& label = child<T519Slider> (ParamIDs::drive).getValueLabel();
              label.setVisible (true);
              click (label);
          },
          into ([this]() -> juce::Component&
                { return findChild<juce::TextEditor> (child<T519Slider> (ParamIDs::drive)); }) },
    };
    add ("a read-out", readOut,
         {
             { "by Return", [this] { key (Key::returnKey); }, noField },
             { "by Escape", [this] { key (Key::escapeKey); }, noField },
             { "by a click elsewhere", [this] { click (child (ParamIDs::sag)); }, noField },
         });

    // The manager's Save name lives in the system's file window, which the plug-in neither owns nor tests.

    for (const auto& row : rows)
    {
        for (const bool bounce : { false, true })
        {
            const auto label = juce::String (row.field) + ", entered " + row.entry + ", left " + row.exit
                               + (bounce ? ", with the bounce" : "");
            putPresets();
            reopen();
            bouncing = bounce;

            try
            {
                run (row, label);
            }
            catch (const std::exception& e)
            {
                ADD_FAILURE() << label << ": " << e.what();
            }
        }
    }
}

TEST_F (Editor, EscapeClosesAboutAndTheNextClickOnMenuOpensTheMenu)
{
    for (const bool bounce : { false, true })
    {
        reopen();
        window->click (button ("MENU"));

        // The window manager takes the focus as the press on the item begins, and gives it back once About is up.
        if (bounce)
            window->loseFocus();

        window->click (findMenuItem (*editor, "About"));

        if (bounce)
            window->regainFocus();

        EXPECT_TRUE (child<VersionWindowGui>().isVisible()) << "bounce " << bounce;
        EXPECT_TRUE (window->pressKey (juce::KeyPress::escapeKey)) << "bounce " << bounce;
        EXPECT_FALSE (child<VersionWindowGui>().isVisible()) << "bounce " << bounce;

        window->click (button ("MENU"));
        EXPECT_TRUE (child<InlineMenu>().isVisible()) << "bounce " << bounce;
    }
}

TEST_F (Editor, TheKeysGoBackToWhatHadThemWhenTheEditorIsShownAgain)
{
    choose ({ "MIDI", "Manage MIDI Mappings..." });
    auto& manager = child<t519p::MidiMapManagePanel>();
    ASSERT_TRUE (manager.hasKeyboardFocus (true));

    // As a host hides the window and shows it again: the window lost the focus, and nothing gives it back.
    editor->setVisible (false);
    window->loseFocus();
    editor->setVisible (true);
    pumpMessages();

    EXPECT_TRUE (window->pressKey (juce::KeyPress::escapeKey));
    EXPECT_FALSE (manager.isVisible());
}

TEST_F (Editor, TheKeysGoBackToTheManagerWhenItsFileWindowCloses)
{
    const auto file = scratch().getChildFile ("Mapped.t519midi");
    const std::pair<const char*, std::function<void()>> outcomes[] {
        { "Save", [&] { editor->saveMidiMappings (file); } },
        { "Load", [&] { editor->loadMidiMappings (file); } },
        { "Cancel", [] {} },
    };

    for (const auto& [chosen, outcome] : outcomes)
    {
        reopen();
        choose ({ "MIDI", "Manage MIDI Mappings..." });
        auto& manager = child<t519p::MidiMapManagePanel>();

        // The file window takes the keys, and as it closes the host's window gets them back, not the plug-in's.
        window->loseFocus();
        editor->mappingDialogClosed();
        outcome();

        EXPECT_TRUE (window->pressKey (juce::KeyPress::escapeKey)) << chosen;
        EXPECT_FALSE (manager.isVisible()) << chosen;
    }
}
} // namespace
} // namespace test
