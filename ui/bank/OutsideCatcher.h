#pragma once

#include "ui/bank/KVBankBrowser.h"
#include "ui/common/ClickGesture.h"

/** Covers the browser's parent while the browser is open, so that a click beside it closes it and does nothing else.
    While a panel of the browser is open, the click closes the panel instead, by the panel shield's rule.

    The press that opened the browser, and the one that closed it, each keep the rest of their gesture: a double-click
    on what opened the browser leaves it open, and one beside it reaches nothing once it has closed it.
*/
class KVBankBrowser::OutsideCatcher final : public juce::Component
{
public:
    explicit OutsideCatcher (KVBankBrowser& owner) : browser (owner)
    {
        setMouseClickGrabsKeyboardFocus (false);
        gesture.onHoldEnded = [this] { syncOverlay(); };
    }

    /** Shows or hides the catcher to suit the browser. */
    void syncOverlay();

    /** Call as the browser opens. */
    void browserOpened() { gesture.followLatestPress(); }

    bool hitTest (int x, int y) override;
    void mouseEnter (const juce::MouseEvent& e) override { endIfLate (e.eventTime); }
    void mouseMove (const juce::MouseEvent& e) override { endIfLate (e.eventTime); }
    void mouseExit (const juce::MouseEvent& e) override { endIfLate (e.eventTime); }
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void visibilityChanged() override;

private:
    bool isLingering() const { return gesture.isHeld(); }
    void endIfLate (juce::Time eventTime) { gesture.endHoldIfOver (eventTime); }

    KVBankBrowser& browser;

    /** The gesture that opened the browser, or the one that closed it, which the catcher holds. */
    ClickGesture gesture;
};
