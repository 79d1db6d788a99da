#include "tests/ui/editor/EditorTest.h"

#include <functional>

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
} // namespace
} // namespace test
