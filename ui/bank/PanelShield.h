#pragma once

#include "ui/bank/KVBankBrowser.h"

/** Lies over the preset list while the save panel is open, so that a click on a row closes the panel and does nothing
    else: the settings may not be saved yet.

    After a click has closed a panel, it lies over the panel's place and the preset list for the double-click time, to
    take the second half of a double-click too.
*/
class KVBankBrowser::PanelShield final : public juce::Component, private juce::ComponentListener, private juce::Timer
{
public:
    explicit PanelShield (KVBankBrowser&);
    ~PanelShield() override;

    /** This click has just closed the panel: the event is its release. */
    void linger (const juce::Component& panel, const juce::MouseEvent& closingClick);

    bool hitTest (int x, int y) override;
    void mouseEnter (const juce::MouseEvent& e) override { endIfLate (e.eventTime); }
    void mouseMove (const juce::MouseEvent& e) override { endIfLate (e.eventTime); }
    void mouseExit (const juce::MouseEvent& e) override { endIfLate (e.eventTime); }
    void mouseDown (const juce::MouseEvent& e) override { endIfLate (e.mouseDownTime); }
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    bool isLingering() const { return isTimerRunning(); }
    bool isOnPresetRow (juce::Point<int>) const;

    /** The timer ends the lingering too, for a pointer that does not move; this is for events that come sooner. */
    void endIfLate (juce::Time eventTime);
    void update();

    void componentVisibilityChanged (juce::Component&) override;
    void timerCallback() override;

    KVBankBrowser& browser;
    juce::Rectangle<int> panelArea;
    juce::Time closedAt;
};
