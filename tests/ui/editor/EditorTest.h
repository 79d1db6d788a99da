#pragma once

#include "processor/storage/PresetFile.h"
#include "processor/storage/Settings.h"
#include "tests/support/HostLog.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/ProcessorTest.h"
#include "tests/support/TestWindow.h"
#include "ui/editor/PluginEditor.h"

#include <gmock/gmock.h>

namespace test
{

/** A new user's first instance with its editor open. The editor ticks only when the test says so. */
class EditorTest : public ProcessorTest
{
protected:
    static constexpr int shift = juce::ModifierKeys::shiftModifier;

    EditorTest() { reopen(); }

    static juce::uint32 now() { return juce::Time::getMillisecondCounter(); }

    void close()
    {
        // The editor goes first, as in a host: with the pointer and the keys wherever they are.
        editor.reset();
        window.reset();
    }

    void reopen()
    {
        close();
        editor = std::make_unique<PluginEditor> (processor);
        editor->stopTimer (PluginEditor::tickTimerId);
        editor->stopTimer (PluginEditor::displayTimerId);
        window = std::make_unique<TestWindow> (*editor);
    }

    void reopenWithoutPictures()
    {
        const WithheldPictures withheld;
        reopen();
    }

    void setWidth (int width) { editor->setSize (width, juce::roundToInt (width * 505.0 / 910.0)); }

    void tick (int msFromNow = 0)
    {
        editor->refreshTick (now() + (juce::uint32) msFromNow);
        pumpMessages();
    }

    template <typename Type = juce::Component>
    Type& child (const juce::String& name = {}) const
    {
        return findChild<Type> (*editor, name);
    }

    juce::Button& button (const juce::String& text) const { return findButton (*editor, text); }
    juce::Label& strip() const { return child<juce::Label> ("Help strip"); }
    std::string stripText() const { return strip().getText().toStdString(); }
    KVBankBar& bar() const { return child<KVBankBar>(); }

    /** Opens MENU and clicks these items in turn. */
    void choose (std::initializer_list<const char*> items)
    {
        window->click (button ("MENU"));

        for (auto* item : items)
            window->click (findMenuItem (*editor, item));
    }

    /** Runs the action, and expects the strip to show the message for just so long. Help must be off. */
    void expectMessage (const std::string& message, int holdMs, const std::function<void()>& action)
    {
        const auto before = now();
        action();
        editor->refreshTick (before + (juce::uint32) holdMs - 1);
        EXPECT_EQ (stripText(), message);

        tick (holdMs);
        EXPECT_EQ (stripText(), "");
    }

    /** Expects the screen to be what a complete repaint would make it. */
    void expectScreenIsCurrent()
    {
        const auto asRepainted = window->snapshot();
        editor->repaint();
        EXPECT_EQ (countDifferentPixels (asRepainted, window->snapshot()), 0);
    }

    juce::MemoryBlock saveState()
    {
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        return state;
    }

    void restoreState (const juce::MemoryBlock& state)
    {
        processor.setStateInformation (state.getData(), (int) state.getSize());
    }

    std::unique_ptr<TestWindow> window;
    std::unique_ptr<PluginEditor> editor;
};

} // namespace test
