#pragma once

#include "ui/common/OpeningClickGuard.h"
#include "ui/editor/MidiMapManagePanel.h"

namespace t519p
{

/** A question that covers its parent, and takes its clicks and keys, until it is answered. */
class MidiMapManagePanel::ConfirmOverlay final : public juce::Component
{
public:
    ConfirmOverlay();
    ~ConfirmOverlay() override;

    /** Either answer hides the overlay; only Delete runs the action. The items, if any, end the question: as many
        as the box has room for, and how many more. */
    void ask (const juce::String& question, const juce::StringArray& items, std::function<void()> action);

    /** Called as either answer hides the overlay, before Delete runs the action. */
    std::function<void()> onAnswered;

    /** Escape is Cancel. */
    bool keyPressed (const juce::KeyPress&) override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void answer (bool confirmed);
    juce::Rectangle<int> boxBounds() const;
    int buttonRowHeight() const;

    // Its own, as the editor shows it too: the captions then grow with the box wherever it is.
    std::unique_ptr<PanelLAF> look;
    juce::String question;
    juce::StringArray items;
    std::function<void()> onConfirm;
    juce::TextButton deleteButton { "Delete" }, cancelButton { "Cancel" };
    OpeningClickGuard openingClickGuard;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ConfirmOverlay)
};

/** The lines in which a question that ends in a list of items is shown, in this font and at most this wide. They
    break between words but never inside an item, and name as many of the items as `maxLines` lines hold, with a
    count of the rest. */
juce::StringArray layOutQuestion (const juce::String& question, const juce::StringArray& items, const juce::Font&,
                                  float width, int maxLines);

} // namespace t519p
