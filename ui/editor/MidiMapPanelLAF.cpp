/*
 * Gives the mapping panel and its confirmation overlay one look: palette colours for the stock
 * widgets, a shared rounded box, button captions that scale, and table headers that line up with
 * the cells. The constructor sets the colours as defaults, which a colour set on a single
 * component overrides, as the red buttons do. The static helpers are called directly by the code
 * that paints the panel, the overlay and the cells.
 */
#include "ui/editor/MidiMapPanelLAF.h"

#include "platform/JuceCompat.h"

namespace t519p
{

MidiMapManagePanel::PanelLAF::PanelLAF()
{
    const auto& palette = uiPalette();

    const std::pair<int, juce::Colour> scheme[] {
        { juce::TextButton::buttonColourId, palette.buttonFill },
        { juce::TextButton::textColourOffId, palette.textPrimary },
        { juce::ComboBox::outlineColourId, palette.outline },
        { juce::ScrollBar::thumbColourId, palette.scrollThumb },
        { juce::ScrollBar::trackColourId, palette.scrollTrack },
        { juce::ListBox::backgroundColourId, palette.fieldFill },
        { juce::ListBox::outlineColourId, palette.outline },
        { juce::TableHeaderComponent::backgroundColourId, palette.panelFill },
        { juce::TableHeaderComponent::textColourId, palette.textPrimary },
        { juce::TextEditor::backgroundColourId, palette.fieldFill },
        { juce::TextEditor::outlineColourId, palette.outline },
        { juce::TextEditor::focusedOutlineColourId, palette.accentBrown },
        { juce::TextEditor::highlightColourId, palette.textHighlight },
        { juce::CaretComponent::caretColourId, palette.textPrimary },
    };

    for (const auto& [id, colour] : scheme)
        setColour (id, colour);
}

void MidiMapManagePanel::PanelLAF::drawBox (juce::Graphics& g, juce::Rectangle<int> bounds)
{
    g.fillRoundedRectangle (bounds.toFloat(), cornerRadius);
    g.setColour (uiPalette().outline);
    // The stroke is 1.5 wide and centred half a pixel in, so it runs from 0.25 outside the bounds
    // to 1.25 inside. The outline colour stays set afterwards; callers must set their own before
    // drawing on.
    g.drawRoundedRectangle (bounds.toFloat().reduced (0.5f), cornerRadius, 1.5f);
}

juce::Justification MidiMapManagePanel::PanelLAF::justificationFor (int column)
{
    // Cells and headers both ask here, so a change moves them together.
    return column == parameterColumn ? juce::Justification::centredLeft : juce::Justification::centred;
}

juce::Font MidiMapManagePanel::PanelLAF::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    return compat::font (0.42f * (float) buttonHeight);
}

// The stock header would put its names left of the centred cells, and draw a black arrow on this dark ground.
void MidiMapManagePanel::PanelLAF::drawTableHeaderColumn (juce::Graphics& g, juce::TableHeaderComponent& header,
                                                          const juce::String& name, int column, int width, int height,
                                                          bool isMouseOver, bool, int flags)
{
    using Header = juce::TableHeaderComponent;

    // Columns that cannot be sorted do not light up, as a click on them does nothing.
    if (isMouseOver && (flags & Header::sortable) != 0)
        g.fillAll (uiPalette().selectionFill);

    const auto area = juce::Rectangle (width, height).reduced (cellInset, 0).toFloat();
    g.setColour (header.findColour (Header::textColourId));
    g.setFont (compat::font (0.5f * area.getHeight(), juce::Font::bold));
    g.drawText (name, area, justificationFor (column));

    if ((flags & (Header::sortedForwards | Header::sortedBackwards)) == 0)
        return;

    const auto half = 0.14f * area.getHeight();
    // y grows downwards, so a positive rise puts the base below the centre and the tip above it:
    // ascending order points up. At a height of 20 the arrow is 5.6 wide and 5.6 high.
    const auto rise = (flags & Header::sortedForwards) != 0 ? half : -half;
    // Half an arrow in from the right, so that its corner ends at the cell inset.
    const juce::Point centre (area.getRight() - half, area.getCentreY());

    juce::Path arrow;
    arrow.addTriangle (centre.translated (-half, rise), centre.translated (half, rise),
                       centre.translated (0.0f, -rise));
    g.setColour (uiPalette().accentAmber);
    g.fillPath (arrow);
}

} // namespace t519p
