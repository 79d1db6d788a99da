#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Leaves the keyboard focus in the text field that a click gave it to, when the window gets the focus back.

    Some window managers take the focus from the window at every press and give it back just after. JUCE then hands
    it to the component that had it when the window lost it, without telling the field that took it in between, which
    then shows no caret and gets no keys; and a field that asks for the focus while the window is without it does not
    get it at all. This gives the focus back to that field, until the field is told that it lost it: after that, the
    focus went where the user or the program sent it.

    The field is the one that the latest press went into, or the one that the editor gave the keys to through
    `give`, as a form does when a click opens it.
*/
class ClickedFieldFocus final : private juce::MouseListener, private juce::FocusChangeListener
{
public:
    /** Serves every text field below the component. */
    explicit ClickedFieldFocus (juce::Component& window);
    ~ClickedFieldFocus() override;

    /** Gives the component the keys, and a text field keeps them when the window gets its focus back. Does nothing
        for a component that is not on screen. */
    static void give (juce::Component&);

private:
    void mouseDown (const juce::MouseEvent&) override;

    // Called after a change of focus, once the messages of the moment have been handled.
    void globalFocusChanged (juce::Component* focused) override;

    juce::Component& window;
};
