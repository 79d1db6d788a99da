/*
 * Paints three centred lines of text over a translucent rounded box, with a link near its foot.
 * The texts are fixed at construction, and all sizes follow the component's bounds. A request sets
 * a flag and ties the box to the latest press; each later press is checked against that gesture
 * and clears the flag if it is a new one. Nothing here shows or hides the component itself.
 */
#include "ui/editor/VersionWindowGui.h"

#include "platform/Desktop.h"
#include "platform/JuceCompat.h"
#include "processor/storage/Identity.h"
#include "ui/common/UiPalette.h"

namespace
{
constexpr float baseWidth = 480.0f;
constexpr float baseFontHeight = 12.75f;
constexpr float lineSpacing = 1.7f;
constexpr float fillOpacity = 0.94f;

juce::String withoutScheme (const juce::String& address)
{
    // An address without a scheme is kept whole, as a search from the end that finds nothing
    // returns the full string.
    return address.fromLastOccurrenceOf ("://", false, false).trimCharactersAtEnd ("/");
}

// The compiler pads a day of one digit with a space.
juce::String dateOfBuild()
{
    // "Jan  5 2025" becomes "Jan 05 2025", so the year is the last four characters either way.
    return juce::String (__DATE__).replace ("  ", " 0");
}
} // namespace

VersionWindowGui::VersionWindowGui()
    : version (kPluginVersion), buildDate (dateOfBuild()), year (buildDate.getLastCharacters (4))
{
    // Given the address, the button would open it by itself.
    link.setButtonText (withoutScheme (T519_MAKER_URL));
    link.onClick = [] { platform::openUrl (juce::URL (T519_MAKER_URL)); };
    link.setColour (juce::HyperlinkButton::textColourId, uiPalette().linkText);
    addAndMakeVisible (link);

    // So that Escape reaches the editor while the box is up.
    setWantsKeyboardFocus (true);
}

juce::StringArray VersionWindowGui::getLines() const
{
    constexpr juce::juce_wchar copyrightSign = 0xa9;

    return { juce::String (kPluginName) + " " + version, "Built " + buildDate,
             juce::String::charToString (copyrightSign) + " " + year + " " + kMakerName };
}

void VersionWindowGui::ask()
{
    shown = true;
    opening.followLatestPress();
}

void VersionWindowGui::pressed (juce::Time press)
{
    if (! opening.extendWith (press))
        shown = false;
}

void VersionWindowGui::mouseDown (const juce::MouseEvent& e)
{
    // The link is a child and takes its own clicks, so a press on it does not get here.
    pressed (e.mouseDownTime);
}

void VersionWindowGui::paint (juce::Graphics& g)
{
    const auto& palette = uiPalette();
    const auto bounds = getLocalBounds().toFloat();
    const auto corner = 0.02f * bounds.getWidth();

    g.setColour (palette.windowFill.withAlpha (fillOpacity));
    g.fillRoundedRectangle (bounds, corner);
    g.setColour (palette.outline);
    // The half pixel inset keeps the one pixel stroke inside the bounds.
    g.drawRoundedRectangle (bounds.reduced (0.5f), corner, 1.0f);

    const auto lines = getLines();
    const auto fontHeight = baseFontHeight * bounds.getWidth() / baseWidth;
    const auto lineHeight = lineSpacing * fontHeight;
    auto text = bounds.withSizeKeepingCentre (bounds.getWidth(), lineHeight * (float) lines.size());
    g.setColour (palette.textPrimary);

    for (int line = 0; line < lines.size(); ++line)
    {
        g.setFont (compat::font (fontHeight, line == 0 ? juce::Font::bold : juce::Font::plain));
        g.drawText (lines[line], text.removeFromTop (lineHeight), juce::Justification::centred);
    }
}

void VersionWindowGui::resized()
{
    const auto share = [] (double fraction, int size) { return (int) (fraction * size); };

    link.setSize (share (0.9, getWidth()), share (0.06, getHeight()));
    // Centred at 95% with a height of 6%, the link covers roughly 92% to 98% of the way down.
    link.setCentrePosition (share (0.5, getWidth()), share (0.95, getHeight()));
}
