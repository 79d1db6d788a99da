#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

/** Listens to a list and turns a long press of the left button into a right click. */
class HoldToMenu final : public juce::MouseListener, private juce::Timer
{
public:
    /** Gets the press, marked as one of the right button. */
    std::function<void (const juce::MouseEvent&)> onHold;

    /** True for the release of a long press, which must not count as a click as well. */
    bool endsLongPress (const juce::MouseEvent&) const;

    /** True once the pointer is too far from the press for a click or a long press. */
    static bool hasTravelled (const juce::MouseEvent&);

    /** True while a button is down and the press is not to become a drag: it has hardly moved, or opened a menu. */
    bool isResting() const noexcept { return resting; }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    void timerCallback() override;
    void disarm();

    std::optional<juce::MouseEvent> pressEvent;
    std::optional<juce::Time> firedPressTime;
    bool resting = false;

    // The event points at a row, and a list deletes rows when it shrinks.
    juce::Component::SafePointer<juce::Component> pressedComponent;
};
