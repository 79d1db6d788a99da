#pragma once

#include "ui/bank/KVBankBrowser.h"

/** Covers the browser's parent while the browser is open, so that a click beside it closes it and does nothing else.

    After such a click it stays a moment longer, to take the second half of a double-click too.
*/
class KVBankBrowser::OutsideCatcher final : public juce::Component, private juce::Timer
{
public:
    explicit OutsideCatcher (KVBankBrowser& owner) : browser (owner) { setMouseClickGrabsKeyboardFocus (false); }

    /** Shows or hides the catcher to suit the browser. */
    void syncOverlay();

    bool hitTest (int x, int y) override;
    void mouseDown (const juce::MouseEvent&) override;
    void visibilityChanged() override;

private:
    bool isLingering() const { return isTimerRunning(); }
    void timerCallback() override;

    KVBankBrowser& browser;
};
