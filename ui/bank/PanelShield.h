#pragma once

#include "ui/bank/KVBankBrowser.h"
#include "ui/common/ClickGesture.h"

/** Lies over the browser while a panel is open, so that a click beside the panel closes it and does nothing else:
    the settings may not be saved yet, and a question must not be answered by a click on something else. Only the
    lists' scroll bars stay within reach: a click in the search box closes the panel too, or the search would change
    the list behind a question about one of its rows.

    After a click has closed a panel, it stays for the rest of that click's gesture, to take the second half of a
    double-click too. The outside catcher hands it the clicks beside the browser.
*/
class KVBankBrowser::PanelShield final : public juce::Component, private juce::ComponentListener
{
public:
    explicit PanelShield (KVBankBrowser&);
    ~PanelShield() override;

    /** Claims a press of the browser's surroundings for the shield, while a panel is open and for the gesture that
        closed one, which the press then carries on. Returns whether the press is the shield's. */
    bool claimPress (juce::Time press);

    /** A click that the shield took has been let go. The first one closes the open panel. */
    void clickTaken (const juce::MouseEvent& release);

    /** This click has just closed the panel: the event is its release. */
    void linger (const juce::MouseEvent& closingClick);

    bool hitTest (int x, int y) override;
    void mouseEnter (const juce::MouseEvent& e) override { endIfLate (e.eventTime); }
    void mouseMove (const juce::MouseEvent& e) override { endIfLate (e.eventTime); }
    void mouseExit (const juce::MouseEvent& e) override { endIfLate (e.eventTime); }
    void mouseDown (const juce::MouseEvent& e) override { claimPress (e.mouseDownTime); }
    void mouseUp (const juce::MouseEvent& e) override { clickTaken (e); }
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    bool isLingering() const { return closing.isHeld(); }
    bool isPanelOpen() const;
    bool isWithinReach (juce::Point<int>) const;

    void endIfLate (juce::Time eventTime) { closing.endHoldIfOver (eventTime); }
    void update();

    void componentVisibilityChanged (juce::Component&) override;

    KVBankBrowser& browser;
    ClickGesture closing;
};
