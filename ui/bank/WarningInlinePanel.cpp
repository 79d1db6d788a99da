/*
 * Shows a question and runs an action once it is confirmed. ask stores the message as the
 * component's title and gives show a callback; paint reads the title back, so the drawn text and
 * the title cannot differ.
 */
#include "ui/bank/WarningInlinePanel.h"

#include "platform/JuceCompat.h"
#include "ui/common/UiPalette.h"

namespace
{
constexpr int panelWidth = 576;
constexpr float sideMargin = 16, topMargin = 12, roomForButtons = 32;
constexpr float messageFontHeight = 12;
} // namespace

KVBankBrowser::WarningInlinePanel::WarningInlinePanel() : InlinePanel ("warningPanel", panelWidth) {}

void KVBankBrowser::WarningInlinePanel::ask (const juce::String& message, std::function<void()> action)
{
    const auto closeAndAct = [this, confirmed = std::move (action)]
    {
        // Closing comes first, so that a panel opened by the action, even this one, is not
        // dismissed straight after.
        dismiss();
        confirmed();
    };

    setTitle (message);
    show (closeAndAct, okButton);
}

juce::Rectangle<int> KVBankBrowser::WarningInlinePanel::contentArea() const
{
    const auto scale = getScale();
    return getLocalBounds().reduced (scale (sideMargin), scale (topMargin));
}

void KVBankBrowser::WarningInlinePanel::resized()
{
    layOutButtons (contentArea());
}

void KVBankBrowser::WarningInlinePanel::paint (juce::Graphics& g)
{
    InlinePanel::paint (g);

    const auto scale = getScale();
    const auto font = compat::font (scale.exact (messageFontHeight));
    g.setColour (uiPalette().textPrimary);
    // The strip kept free at the bottom stops a centred message from running into the buttons.
    paintSentence (g, getTitle(), font, contentArea().withTrimmedBottom (scale (roomForButtons)), font.getHeight(),
                   juce::Justification::centred);
}
