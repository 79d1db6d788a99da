#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Decides where the keys of one window go: to what the user's last act, or the editor's own hand-over, sent them.

    The acts are a press anywhere in the window, a key that moves the focus (Tab, Shift+Tab, or one that the window's
    own code answers by handing the keys over, such as Down out of the search box, Return or Escape), and `give`, by
    which the code hands the keys over as a form, a question or a menu opens or closes.

    Some window managers take the focus from the window at every press and give it back just after. JUCE then hands
    the keys to whatever had them when the window lost the focus, which may be long gone from the user's mind, and
    tells nothing to what took them in between. Such a bounce is no act: when the window gets its focus back, the keys
    go back to where the last act sent them, field or not. When the window is shown again, or a window of the
    plug-in's own (a file window) closes, `giveBack` does the same and asks the system for the keyboard too.

    Message thread only.
*/
class KeyFocus final : private juce::MouseListener,
                       private juce::KeyListener,
                       private juce::FocusChangeListener,
                       private juce::ComponentListener,
                       private juce::Timer
{
public:
    /** Serves every component below the window. */
    explicit KeyFocus (juce::Component& window);
    ~KeyFocus() override;

    /** Gives the component the keys, as an act of the program. Does nothing for a component that is not on screen. */
    static void give (juce::Component&);

    /** What the last act gave the keys to, in the window of this component, if it is still there; otherwise what has
        them. */
    static juce::Component* chosenIn (const juce::Component&);

    /** The keys go back to what the last act gave them to, and the window asks the system for them. */
    void giveBack();

    /** Gives the keys back when the window has been shown again since the last call, after a host hid the window
        that holds it: JUCE hears nothing of that, and the window manager hands the keyboard to the host's window.
        Not after the window manager set it aside (minimised, or on another desktop): the user may have left the
        keys with the host, and the window manager puts them back. Asks the window system each time, so call it at
        the editor's tick, not at every event. */
    void giveBackIfShownAgain();

private:
    static KeyFocus* ruleFor (const juce::Component&);
    void giveBackNow();
    bool isInWindow (const juce::Component*) const;
    void choose (juce::Component*);

    /** Follows the focus that a press or release of the component sent somewhere. */
    bool followClickOn (juce::Component&, bool orWhatHoldsIt);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&, juce::Component*) override;

    // Called after a change of focus, once the messages of the moment have been handled.
    void globalFocusChanged (juce::Component* focused) override;

    void componentVisibilityChanged (juce::Component&) override;
    void componentParentHierarchyChanged (juce::Component&) override;

    // The second try of giveBack.
    void timerCallback() override;

    juce::Component& window;
    juce::Component::SafePointer<juce::Component> chosen;

    enum class Hidden
    {
        no,
        byTheHost, ///< or the system window was not there
        byTheWindowManager
    };

    /** At the last look. */
    Hidden hidden = Hidden::no;

    JUCE_DECLARE_NON_COPYABLE (KeyFocus)
};
