#pragma once

#include "ui/bank/BrowserLooks.h"
#include "ui/bank/Drawing.h"
#include "ui/common/OpeningClickGuard.h"

/** A box over the lists with OK and CANCEL. Its measures are in units of which it is `designWidth` wide. */
class KVBankBrowser::InlinePanel : public juce::Component
{
public:
    /** Called after the panel has closed, when it had the keyboard focus and what had it before the panel opened is
        gone. */
    std::function<void()> onFocusReleased;

    /** Called as the panel closes, before it gives the keyboard focus back. */
    std::function<void()> onClosing;

    /** Called when a click on one of its buttons has closed the panel, with the release of that click. */
    std::function<void (const juce::MouseEvent&)> onClosedByClick;

    void dismiss();

    /** Adds this press to the gesture of the press that opened the panel, if it continues it. Returns whether it
        does. */
    bool extendOpeningWith (juce::Time press) { return openingClickGuard.extendOpeningWith (press); }

    /** Return is OK and Escape is CANCEL. The keys that would work the lists behind the panel are swallowed. */
    bool handleKey (const juce::KeyPress&);

    /** The sentences that did not fit their place when the panel was last painted. */
    const juce::StringArray& getTextsCutShort() const noexcept { return textsCutShort; }

    void paint (juce::Graphics&) override;
    void mouseUp (const juce::MouseEvent&) override;

protected:
    InlinePanel (const juce::String& name, int designWidth);

    /** OK leaves the panel open: closing it is up to the action. */
    void show (std::function<void()> okAction, juce::Component& firstFocus);

    bank::Scale getScale() const { return { getWidth(), designWidth }; }

    /** Puts the buttons into the bottom right corner of the area. */
    void layOutButtons (juce::Rectangle<int> area);

    /** Draws a sentence in lines from the top of the area, and remembers it if it does not fit there. */
    void paintSentence (juce::Graphics&, const juce::String&, const juce::Font&, juce::Rectangle<int> area,
                        float lineHeight, juce::Justification);

    EdgeButtonLAF edgeLook;
    juce::TextButton okButton { "OK" }, cancelButton { "CANCEL" };

private:
    void accept();

    const int designWidth;
    std::function<void()> onOk;
    OpeningClickGuard openingClickGuard;
    juce::StringArray textsCutShort;
    juce::Component::SafePointer<juce::Component> focusBeforeOpening;
};
