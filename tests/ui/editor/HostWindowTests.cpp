#include "platform/WindowShown.h"
#include "tests/support/HostsWindow.h"
#include "tests/ui/editor/EditorTest.h"
#include "ui/editor/MidiMapManagePanel.h"

#if JUCE_LINUX

namespace test
{
namespace
{
/** The editor as a host shows it: inside a top-level window of the host's own, which the host hides and shows
    again as a whole while everything inside it stays mapped. There is no window manager: the host hands the keyboard
    to its window as one would. */
class HostWindow : public EditorTest
{
protected:
    /** Takes the editor, as it is, out of the test's window and into the host's. */
    void embed()
    {
        window.reset();
        editor->addToDesktop (0, hosts.handle());
        editor->setVisible (true);
        ASSERT_TRUE (runUntil ([this] { return systemFocusIsInTheEditor(); }));
        letTheMomentPass();
    }

    /** Handles messages, and ticks the editor as often as its own timer does, until the condition holds. */
    bool runUntil (const std::function<bool()>& condition)
    {
        constexpr juce::uint32 tickIntervalMs = 33;
        auto nextTick = now();

        return pumpUntil (
            [&]
            {
                if (now() >= nextTick)
                {
                    editor->refreshTick (now());
                    nextTick = now() + tickIntervalMs;
                }

                return condition();
            });
    }

    /** Past the editor's second hand-over of the keys, a moment after its window moved or was shown. */
    void letTheMomentPass()
    {
        const auto until = now() + 400;
        EXPECT_TRUE (runUntil ([until] { return now() > until; }));
    }

    static bool nothingHasTheKeys() { return juce::Component::getCurrentlyFocusedComponent() == nullptr; }

    void hostTakesTheKeys()
    {
        hosts.takeTheKeys();
        ASSERT_TRUE (runUntil (nothingHasTheKeys));
    }

    void hide()
    {
        hosts.hide();
        tick();
    }

    /** The keyboard goes to the host's window that was shown, as a window manager gives it: before the editor's next
        tick. */
    void show()
    {
        hosts.show();
        hosts.takeTheKeys();
        ASSERT_TRUE (pumpUntil (nothingHasTheKeys));
        tick();
    }

    bool systemFocusIsInTheEditor() const
    {
        return editor->getPeer() != nullptr && hosts.focusedWindow() == editor->getPeer()->getNativeHandle();
    }

    bool press (const juce::KeyPress& key) const
    {
        const auto used = editor->getPeer()->handleKeyPress (key);
        pumpMessages();
        return used;
    }

    HostsWindow hosts { 1200, 800 };
};

TEST_F (HostWindow, TheKeysGoBackToWhatHadThemWhenTheHostShowsTheWindowAgainAndOnlyThen)
{
    ASSERT_TRUE (hosts.isOpen());
    choose ({ "MIDI", "Manage MIDI Mappings..." });
    auto& manager = child<t519p::MidiMapManagePanel>();
    auto& search = findChild<juce::TextEditor> (manager);
    window->click (search);
    embed();
    ASSERT_TRUE (search.hasKeyboardFocus (false));

    // The user clicks the host's window: the editor leaves the keys there, tick after tick.
    hostTakesTheKeys();

    for (int ticks = 0; ticks < 10; ++ticks)
        tick (ticks * 33);

    letTheMomentPass();
    EXPECT_FALSE (systemFocusIsInTheEditor());

    for (int cycle = 1; cycle <= 5; ++cycle)
    {
        hide();
        show();
        EXPECT_TRUE (systemFocusIsInTheEditor()) << "cycle " << cycle;
        EXPECT_TRUE (search.hasKeyboardFocus (false)) << "cycle " << cycle;
        letTheMomentPass();
    }

    // Back from another desktop, the window manager hands the keys to the host's window, and they stay there.
    hostTakesTheKeys();
    hosts.setAside();
    tick();
    show();
    letTheMomentPass();
    EXPECT_FALSE (systemFocusIsInTheEditor());

    // The next time the host shows it, the field has them again.
    hide();
    show();
    EXPECT_TRUE (systemFocusIsInTheEditor());
    EXPECT_TRUE (press (juce::KeyPress ('b', 0, 'b')));
    EXPECT_EQ (search.getText(), "b");
    EXPECT_TRUE (press (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (manager.isVisible());
}

// JUCE handles its connection to the X server when something comes in on it. An event that comes in while the editor's
// own code waits there for an answer is read in with the answer, and would wait unhandled for the next one: a focus
// change left that way is judged against a later focus and lost, and the field goes on showing that it has the keys.
TEST_F (HostWindow, AnEventReadInWithTheAnswerToAQuestionIsHandledAtTheNextTick)
{
    ASSERT_TRUE (hosts.isOpen());
    choose ({ "MIDI", "Manage MIDI Mappings..." });
    auto& search = findChild<juce::TextEditor> (findChild<t519p::MidiMapManagePanel> (*editor));
    window->click (search);
    embed();
    hostTakesTheKeys();

    auto* native = editor->getPeer()->getNativeHandle();
    hosts.giveTheKeysTo (native);
    ASSERT_TRUE (platform::isShownOnScreen (native));
    tick();
    EXPECT_TRUE (search.hasKeyboardFocus (false));

    hostTakesTheKeys();
    EXPECT_FALSE (search.hasKeyboardFocus (false));
}
} // namespace
} // namespace test

#endif
