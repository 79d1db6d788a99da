#pragma once

#include "ui/common/ClickGesture.h"

#include <vector>

/** Keeps the rest of the double-click that opened a panel off the panel's buttons.

    A panel opens where the pointer is, so the second press of a double-click on the menu item or the button that
    opened it lands on whatever the panel has there. A press on a guarded button that continues the gesture of the
    press that opened the panel does nothing; later presses, and the keyboard, work as ever.
*/
class OpeningClickGuard final : private juce::MouseListener
{
public:
    OpeningClickGuard() = default;

    ~OpeningClickGuard() override
    {
        for (auto& button : buttons)
            if (button != nullptr)
                button->removeMouseListener (this);
    }

    /** A click on the button runs the action, unless its press came too soon. */
    void guard (juce::Button& button, std::function<void()> action)
    {
        buttons.emplace_back (&button);
        button.addMouseListener (this, false);
        button.onClick = [this, clicked = std::move (action)]
        {
            if (! pressCameTooSoon)
                clicked();
        };
    }

    /** Call as the panel opens. */
    void panelOpened() { opening.followLatestPress(); }

    /** Adds this press to the gesture that opened the panel, if it belongs to it, for a part of the panel that acts
        on a press. Returns whether it belongs to it. */
    bool extendOpeningWith (juce::Time press) { return opening.extendWith (press); }

private:
    // A button hears of its press and release before its listeners do.
    void mouseDown (const juce::MouseEvent& e) override { pressCameTooSoon = opening.extendWith (e.mouseDownTime); }
    void mouseUp (const juce::MouseEvent&) override { pressCameTooSoon = false; }

    std::vector<juce::Component::SafePointer<juce::Button>> buttons;
    ClickGesture opening;
    bool pressCameTooSoon = false;

    JUCE_DECLARE_NON_COPYABLE (OpeningClickGuard)
};
