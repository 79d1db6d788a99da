/*
 * Colours the browser's widgets and draws its buttons through JUCE look-and-feel classes.
 * BrowserLAF fills JUCE's colour table from the palette once, when it is made; the button looks
 * find their colours through the button at each paint, so a colour set on a single button takes
 * effect. Text heights come from one shared rule.
 */
#include "ui/bank/BrowserLooks.h"

#include "platform/JuceCompat.h"
#include "ui/common/UiPalette.h"

namespace
{
// JUCE's own rule, without its cap of 16 pixels, by which a text would stop growing with its button.
juce::Font textThatGrowsWith (int buttonHeight)
{
    constexpr float textShare = 0.6f;
    // A button 20 pixels high gets text of 12, and one of 40 gets 24, where the cap would hold it
    // at 16.
    return compat::font (textShare * (float) buttonHeight);
}
} // namespace

KVBankBrowser::BrowserLAF::BrowserLAF()
{
    const auto& palette = uiPalette();

    // JUCE falls back on these for a component that has no colour of its own for the id.
    const std::pair<int, juce::Colour> colourTable[] = {
        { juce::TextButton::buttonColourId, palette.browserButtonFill },
        { juce::TextButton::buttonOnColourId, palette.browserButtonOnFill },
        { juce::TextButton::textColourOffId, palette.buttonText },
        { juce::TextButton::textColourOnId, palette.buttonText },
        { juce::ComboBox::outlineColourId, palette.outline },
        { juce::TextEditor::backgroundColourId, palette.fieldFill },
        { juce::TextEditor::textColourId, palette.textPrimary },
        { juce::TextEditor::outlineColourId, palette.outline },
        { juce::TextEditor::focusedOutlineColourId, palette.accentBrown },
        { juce::TextEditor::highlightColourId, palette.textHighlight },
        { juce::TextEditor::highlightedTextColourId, palette.textPrimary },
        { juce::CaretComponent::caretColourId, palette.accentAmber },
        { juce::ScrollBar::thumbColourId, palette.scrollThumb },
        { juce::ScrollBar::trackColourId, palette.scrollTrack },
        { juce::ListBox::backgroundColourId, palette.fieldFill },
        { juce::ListBox::outlineColourId, palette.outline },
        { juce::Label::textColourId, palette.textSecondary },
    };

    for (const auto& [id, colour] : colourTable)
        setColour (id, colour);
}

juce::Font KVBankBrowser::BrowserLAF::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    return textThatGrowsWith (buttonHeight);
}

// Needed again here because this class derives from LookAndFeel_V4 directly and not from
// BrowserLAF.
juce::Font KVBankBrowser::EdgeButtonLAF::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    return textThatGrowsWith (buttonHeight);
}

void KVBankBrowser::EdgeButtonLAF::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                         bool highlighted, bool down)
{
    constexpr float cornerRadius = 3.0f, idleThickness = 1.2f, pressedThickness = 1.6f;
    constexpr juce::uint8 hoverAlpha = 0x40;

    // A stroke lies half outside the line it follows. Half a pixel of inset keeps nearly all of
    // the 1.2 pixel outline within the button, where it is not clipped.
    const auto area = button.getLocalBounds().toFloat().reduced (0.5f);
    // JUCE passes in the "on" colour for a toggled button; looking this one up keeps the outline
    // the same in both states.
    const auto colour = button.findColour (juce::TextButton::buttonColourId);

    if (down || highlighted)
    {
        // Pressed wins over hover: the full colour against an alpha of 64 in 255, about a quarter.
        g.setColour (down ? colour : colour.withAlpha (hoverAlpha));
        g.fillRoundedRectangle (area, cornerRadius);
    }

    g.setColour (colour);
    g.drawRoundedRectangle (area, cornerRadius, down ? pressedThickness : idleThickness);
}

void KVBankBrowser::GlyphFitLAF::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    constexpr int points = 5;
    constexpr float outerShare = 0.36f, innerShare = 0.42f;

    // Taken from the shorter side, so the star fits a button of any shape. One of 40 by 30 gives
    // an outer radius of 10.8 and an inner one of about 4.5.
    const auto outerRadius = outerShare * (float) std::min (button.getWidth(), button.getHeight());
    juce::Path star;
    star.addStar (button.getLocalBounds().toFloat().getCentre(), points, innerShare * outerRadius, outerRadius);

    g.setColour (button.findColour (button.getToggleState() ? juce::TextButton::textColourOnId
                                                            : juce::TextButton::textColourOffId));
    g.fillPath (star);
}
