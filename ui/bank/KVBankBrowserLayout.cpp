/*
 * Places and paints the browser, with rows, gaps and fonts sized by its width. resized() cuts
 * pieces off one shrinking rectangle, so the order of the cuts decides what lies where: search row
 * on top, buttons and status strip at the bottom, the two lists in what remains. The strip is not
 * a component; its place is kept in stripArea, which paint() fills and writes into.
 */
#include "platform/JuceCompat.h"
#include "ui/bank/KVBankBrowser.h"
#include "ui/bank/PanelShield.h"
#include "ui/bank/SavePanel.h"
#include "ui/bank/WarningInlinePanel.h"
#include "ui/common/UiPalette.h"

namespace
{
constexpr int designWidth = 720;
constexpr float margin = 10, rowGap = 6, columnGap = 8;
constexpr float cornerRadius = 8, outlineThickness = 1.4f;

constexpr float searchRowHeight = 22, tagsButtonWidth = 90, countWidth = 90;
constexpr float searchFontHeight = 15, countFontHeight = 10;
constexpr float categoryListWidth = 190, listRowHeight = 24;
constexpr float buttonRowHeight = 24, buttonGap = 6;

constexpr float stripHeight = 38, stripCornerRadius = 4, stripTextMargin = 4, stripFontHeight = 15;
constexpr int stripLines = 2;

// The save panel's margins are the browser's width and height divided by these.
constexpr int savePanelSideDivisor = 6, savePanelTopDivisor = 8;
// Left, top, width and height as shares of the browser: at 720 by 480 the panel is 576 by 192,
// placed at 72, 144.
const juce::Rectangle<float> warningPanelShare { 0.1f, 0.3f, 0.8f, 0.4f };
} // namespace

void KVBankBrowser::resized()
{
    const bank::Scale scale (getWidth(), designWidth);
    auto area = getLocalBounds().reduced (scale (margin));

    auto topRow = area.removeFromTop (scale (searchRowHeight));
    countLabel.setBounds (topRow.removeFromRight (scale (countWidth)));
    topRow.removeFromRight (scale (columnGap));
    // The row's height serves as the width, which makes the toggle square.
    starToggle.setBounds (topRow.removeFromRight (topRow.getHeight()));
    topRow.removeFromRight (scale (columnGap));
    tagsButton.setBounds (topRow.removeFromRight (scale (tagsButtonWidth)));
    topRow.removeFromRight (scale (columnGap));
    // The search box gets whatever width is left by the controls cut from the right, so it has to
    // come last.
    searchBox.setBounds (topRow);
    bank::scaleTextField (searchBox, scale, searchFontHeight);
    countLabel.setFont (compat::font (scale.exact (countFontHeight)));
    area.removeFromTop (scale (rowGap));

    auto buttonRow = area.removeFromBottom (scale (buttonRowHeight));
    const auto buttons = bottomButtons();
    const auto numButtons = (int) buttons.size();
    // The gaps come off first: a row 700 wide with gaps of 6 gives (700 - 5 * 6) / 6 = 111 in
    // integer division, and the 4 pixels left over stay empty at the right. The lower limit of 0
    // keeps a very narrow browser from producing negative widths.
    const auto buttonWidth = std::max (0, (buttonRow.getWidth() - (numButtons - 1) * scale (buttonGap)) / numButtons);

    for (auto* button : buttons)
    {
        button->setBounds (buttonRow.removeFromLeft (buttonWidth));
        buttonRow.removeFromLeft (scale (buttonGap));
    }

    area.removeFromBottom (scale (rowGap));
    stripArea = area.removeFromBottom (scale (stripHeight));
    area.removeFromBottom (scale (rowGap));

    categoryList.setRowHeight (scale (listRowHeight));
    presetList.setRowHeight (scale (listRowHeight));
    categoryList.setBounds (area.removeFromLeft (scale (categoryListWidth)));
    area.removeFromLeft (scale (columnGap));
    presetList.setBounds (area);

    // The form ends with the lists: the strip below them says why it was refused.
    const auto form = getLocalBounds().reduced (getWidth() / savePanelSideDivisor, getHeight() / savePanelTopDivisor);
    // Moves just the bottom edge, and only upwards. By now area is the preset list's, whose bottom
    // is also that of the category list.
    savePanel->setBounds (form.withBottom (std::min (form.getBottom(), area.getBottom())));
    warningPanel->setBounds (getLocalBounds().toFloat().getProportion (warningPanelShare).toNearestInt());
    panelShield->setBounds (getLocalBounds());
}

void KVBankBrowser::paint (juce::Graphics& g)
{
    const auto& palette = uiPalette();
    const bank::Scale scale (getWidth(), designWidth);

    bank::paintBox (g, getLocalBounds().toFloat(), palette.windowFill, palette.outline, scale.exact (cornerRadius),
                    scale.exact (outlineThickness));

    g.setColour (palette.barFill);
    g.fillRoundedRectangle (stripArea.toFloat(), scale.exact (stripCornerRadius));

    // Line breaks in a description would take the text out of the strip.
    g.setColour (palette.accentGold);
    g.setFont (compat::font (scale.exact (stripFontHeight)));
    // Characters are exchanged one for one, so a carriage return with its line feed leaves two
    // spaces.
    g.drawFittedText (getStripText().replaceCharacters ("\r\n\t", "   "),
                      stripArea.reduced (scale (margin), scale (stripTextMargin)), juce::Justification::centredLeft,
                      stripLines);
}
