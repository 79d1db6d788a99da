#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The one rule by which presses belong together: a press that comes within the double-click time of the previous
    press continues the gesture of that press, however many presses the gesture already has.

    Whatever opens or closes with a press follows that press's gesture, and leaves alone every press that continues
    it: the rest of a double or triple click was meant for what lay there before. While it follows a gesture, it hears
    of every press in the plug-in's windows, and it stops at the first press that begins a new one.

    Message thread only. The times are those of the pointer's events.
*/
class ClickGesture final : private juce::MouseListener
{
public:
    ClickGesture() = default;
    ~ClickGesture() override;

    /** The double-click time in force, which JUCE's own double-click detection uses too. */
    static juce::RelativeTime doubleClickTime();

    /** Puts the system's double-click time in force. An editor calls it as it opens, so that a change of the
        system's setting reaches the next editor. */
    static void adoptSystemDoubleClickTime();

    /** A press that the plug-in's windows did not see has just been made: the one that closed a system dialog. */
    static void notePressElsewhere();

    /** Begins to follow the gesture of the latest press, wherever it was: call it as something opens. */
    void followLatestPress();

    /** Begins to follow the gesture of this press. */
    void follow (juce::Time press);

    void stop();

    /** Whether this press continues the gesture followed. One that does not ends the following. A press may be asked
        about again, and gets the same answer. */
    bool continues (juce::Time press);

    /** Whether a press at this moment would continue the gesture followed. */
    bool wouldContinue (juce::Time moment) const;

    /** The first moment at which a press no longer continues the gesture followed. */
    juce::Time end() const { return lastPress + doubleClickTime(); }

private:
    void mouseDown (const juce::MouseEvent& e) override { continues (e.mouseDownTime); }

    bool following = false;
    juce::Time lastPress;

    /** While the gesture followed is a press elsewhere: when it was noted, on the system's clock. */
    juce::Time elsewhereAt;

    JUCE_DECLARE_NON_COPYABLE (ClickGesture)
};
