#pragma once

#include "ui/bank/KVBankBrowser.h"

/** The colours of everything in the browser, and button texts that grow with their buttons. */
class KVBankBrowser::BrowserLAF final : public juce::LookAndFeel_V4
{
public:
    BrowserLAF();

    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
};

/** A button that is only an outline until the pointer is over it. Its text grows with it, as the browser's do. */
class KVBankBrowser::EdgeButtonLAF final : public juce::LookAndFeel_V4
{
public:
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool highlighted,
                               bool down) override;
};

/** A button that shows a star in place of its text. */
class KVBankBrowser::GlyphFitLAF final : public juce::LookAndFeel_V4
{
public:
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;
};
