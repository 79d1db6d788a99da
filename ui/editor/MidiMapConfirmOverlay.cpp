#include "ui/editor/MidiMapConfirmOverlay.h"

#include "platform/JuceCompat.h"
#include "ui/editor/MidiMapPanelLAF.h"

namespace t519p
{

MidiMapManagePanel::ConfirmOverlay::ConfirmOverlay()
{
    deleteButton.setColour (juce::TextButton::textColourOffId, uiPalette().dangerRed);
    openingClickGuard.guard (deleteButton,
                             [this]
                             {
                                 setVisible (false);
                                 juce::NullCheckedInvocation::invoke (onConfirm);
                             });

    openingClickGuard.guard (cancelButton, [this] { setVisible (false); });

    for (auto* button : { &deleteButton, &cancelButton })
    {
        button->setWantsKeyboardFocus (false);
        addAndMakeVisible (button);
    }
}

void MidiMapManagePanel::ConfirmOverlay::ask (const juce::String& question, std::function<void()> action)
{
    message = question;
    onConfirm = std::move (action);
    setDescription (question);
    openingClickGuard.panelOpened();
    setVisible (true);
    toFront (true);
    repaint();
}

juce::Rectangle<int> MidiMapManagePanel::ConfirmOverlay::boxBounds() const
{
    const auto width = std::clamp (proportionOfWidth (0.62f), 220, 520);
    const auto height = std::clamp (proportionOfHeight (0.45f), 120, 320);
    return { getWidth() / 2 - width / 2, getHeight() / 2 - height / 2, width, height };
}

int MidiMapManagePanel::ConfirmOverlay::buttonRowHeight() const
{
    return shareOf (boxBounds().getHeight(), 0.3f);
}

void MidiMapManagePanel::ConfirmOverlay::paint (juce::Graphics& g)
{
    const auto& palette = uiPalette();
    const auto box = boxBounds();

    g.setColour (palette.overlayShade.withAlpha ((juce::uint8) 0x8c));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), PanelLAF::cornerRadius);

    g.setColour (palette.panelFill);
    PanelLAF::drawBox (g, box);

    const auto textArea = box.reduced (shareOf (box.getWidth(), 0.06f), shareOf (box.getHeight(), 0.1f));
    g.setColour (palette.textPrimary);
    g.setFont (compat::font (0.11f * (float) box.getHeight()));
    g.drawFittedText (message, textArea.withTrimmedBottom (buttonRowHeight()), juce::Justification::centred, 4);
}

void MidiMapManagePanel::ConfirmOverlay::resized()
{
    auto box = boxBounds();
    auto row = box.removeFromBottom (buttonRowHeight()).reduced (shareOf (box.getWidth(), 0.06f), 0);
    const auto gap = shareOf (row.getWidth(), 0.04f);

    // Clear of the box's outline.
    row.removeFromBottom (gap);

    cancelButton.setBounds (row.removeFromRight (row.getWidth() / 2 - gap / 2));
    deleteButton.setBounds (row.withTrimmedRight (gap));
}

} // namespace t519p
