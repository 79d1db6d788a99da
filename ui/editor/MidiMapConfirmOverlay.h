#pragma once

#include "ui/common/OpeningClickGuard.h"
#include "ui/editor/MidiMapManagePanel.h"

namespace t519p
{

/** A question that covers the panel, and takes its clicks, until it is answered. */
class MidiMapManagePanel::ConfirmOverlay final : public juce::Component
{
public:
    ConfirmOverlay();

    /** Either answer hides the overlay; only Delete runs the action. */
    void ask (const juce::String& question, std::function<void()> action);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    juce::Rectangle<int> boxBounds() const;
    int buttonRowHeight() const;

    juce::String message;
    std::function<void()> onConfirm;
    juce::TextButton deleteButton { "Delete" }, cancelButton { "Cancel" };
    OpeningClickGuard openingClickGuard;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ConfirmOverlay)
};

} // namespace t519p
