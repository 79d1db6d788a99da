#pragma once

#include "ui/bank/InlinePanel.h"

/** Asks a question, which it keeps as its title so that a screen reader can ask it too. */
class KVBankBrowser::WarningInlinePanel final : public InlinePanel
{
public:
    WarningInlinePanel();

    /** Replaces a question that is open. OK closes the panel and then runs the action. */
    void ask (const juce::String& message, std::function<void()> action);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    juce::Rectangle<int> contentArea() const;
};
