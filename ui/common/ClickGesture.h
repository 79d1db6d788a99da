#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The one rule by which presses belong together: a press that comes within the double-click time of the previous
    press continues the gesture of that press, however many presses the gesture already has.

    Whatever opens or closes with a press follows that press's gesture, and leaves alone every press that continues
    it: the rest of a double or triple click was meant for what lay there before. While it follows a gesture, it hears
    of every press in the plug-in's windows, and it stops at the first press that begins a new one. What stays up for
    the rest of a gesture holds it, and hears when the gesture is over even if no press comes.

    Message thread only. The times are those of the pointer's events.
*/
class ClickGesture final : private juce::MouseListener, private juce::Timer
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

    /** Follows the gesture of this press and holds it: `onHoldEnded` is called as soon as the gesture is over, at
        the latest when its time runs out. `now` is the moment of the event at hand; a gesture over by then is not
        followed. */
    void hold (juce::Time press, juce::Time now);

    bool isHeld() const { return isTimerRunning(); }

    /** Ends a hold whose gesture is over at this moment, for the events that come before the time runs out. */
    void endHoldIfOver (juce::Time moment);

    /** Ends the following, and a hold, without calling `onHoldEnded`. */
    void stop();

    /** Adds this press to the gesture followed, if it continues it, and otherwise stops following (which ends a hold).
        Returns whether the press continues the gesture. A press may be added again, and gets the same answer. */
    bool extendWith (juce::Time press);

    /** Whether a press at this moment would continue the gesture followed. */
    bool wouldContinue (juce::Time moment) const;

    /** The first moment at which a press no longer continues the gesture followed. */
    juce::Time end() const { return lastPress + doubleClickTime(); }

    /** Called as a held gesture is over. */
    std::function<void()> onHoldEnded;

private:
    void mouseDown (const juce::MouseEvent& e) override { extendWith (e.mouseDownTime); }
    void timerCallback() override { endHold(); }

    void startHoldTimer (juce::Time now);
    void endHold();

    bool following = false;
    juce::Time lastPress;

    /** While the gesture followed is a press elsewhere: when it was noted, on the system's clock. */
    juce::Time elsewhereAt;

    JUCE_DECLARE_NON_COPYABLE (ClickGesture)
};
