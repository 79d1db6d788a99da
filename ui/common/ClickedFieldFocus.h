#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Leaves the keyboard focus in the text field that a click gave it to, when the window gets the focus back.

    Some window managers take the focus from the window at every press and give it back just after. JUCE then hands
    it to the component that had it when the window lost it, without telling the field that took it in between, which
    then shows no caret and gets no keys. This gives the focus back to that field, until the field is told that it lost
    it: after that, the focus went where the user or the program sent it.
*/
class ClickedFieldFocus final : private juce::MouseListener,
                                private juce::FocusChangeListener,
                                private juce::TextEditor::Listener
{
public:
    /** Serves every text field below the component. */
    explicit ClickedFieldFocus (juce::Component& window);
    ~ClickedFieldFocus() override;

private:
    void mouseDown (const juce::MouseEvent&) override;
    void textEditorFocusLost (juce::TextEditor&) override;

    // Called after a change of focus, once the messages of the moment have been handled.
    void globalFocusChanged (juce::Component* focused) override;

    void forget();

    juce::Component& window;
    juce::Component::SafePointer<juce::TextEditor> field;
};
