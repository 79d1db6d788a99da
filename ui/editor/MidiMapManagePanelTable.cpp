/*
 * Fills, filters, sorts and draws the mapping table. refresh() reads the learn map into `rows`;
 * applyFilter() copies those that match the search into `visibleRows`, sorts them and updates the
 * table. The row numbers that the table passes back are indices into `visibleRows`, so a change to
 * `rows` must go through applyFilter() before it shows. Typing in the search field and clicking a
 * sortable header both rebuild the visible rows from `rows`.
 */
#include "processor/PluginProcessor.h"
#include "ui/editor/MidiMapManagePanel.h"
#include "ui/editor/MidiMapPanelLAF.h"

#include <algorithm>

namespace t519p
{
namespace
{
using Header = juce::TableHeaderComponent;
using Panel = MidiMapManagePanel;

constexpr int sortableFlags = Header::visible | Header::sortable;
constexpr int maxNameLength = 64;

// The shares add up to 1, so the columns fill the table: a width of 500 gives 210, 70, 70, 80 and
// 70. The sortedForwards flag draws the first arrow and must agree with the initial values of
// sortColumn and sortForwards.
constexpr struct
{
    int id;
    const char* name;
    float shareOfWidth;
    int minWidth;
    int flags;
} columns[] {
    { Panel::parameterColumn, "Parameter", 0.42f, 120, sortableFlags },
    { Panel::controllerColumn, "MIDI CC", 0.14f, 60, sortableFlags | Header::sortedForwards },
    { Panel::channelColumn, "Channel", 0.14f, 60, Header::notResizableOrSortable },
    { Panel::modeColumn, "Mode", 0.16f, 60, Header::notResizableOrSortable },
    { Panel::clearColumn, "", 0.14f, 60, Header::notResizableOrSortable },
};

std::pair<juce::String, juce::Colour> cellContent (const Panel::Row& row, int column)
{
    switch (column)
    {
        case Panel::parameterColumn: return { row.displayName, uiPalette().textPrimary };
        case Panel::controllerColumn: return { "CC " + juce::String (row.cc), uiPalette().textPrimary };
        // Channel and mode read the same in every row; a Row holds neither.
        case Panel::channelColumn: return { "Any", uiPalette().textSecondary };
        case Panel::modeColumn: return { "Absolute", uiPalette().textSecondary };
        default: return { "Clear", uiPalette().dangerRed };
    }
}
} // namespace

void MidiMapManagePanel::setUpTable()
{
    for (const auto& column : columns)
        table.getHeader().addColumn (column.name, column.id, column.minWidth, column.minWidth, -1, column.flags);

    table.setModel (this);
    table.setOutlineThickness (1);
    table.setAutoSizeMenuOptionShown (false);

    // Its column menu would be a window of its own, and could hide the Clear column.
    table.getHeader().setPopupMenuActive (false);

    // The columns fill the table, so the outline and the other scroll bar would always call for this one.
    table.getViewport()->setScrollBarsShown (true, false);
    addAndMakeVisible (table);
}

void MidiMapManagePanel::layOutTable (juce::Rectangle<int> area)
{
    // Row height follows the panel's height, not the table's area, and the header gets the same.
    const auto rowHeight = std::max (14, proportionOfHeight (0.06f));
    table.setBounds (area);
    table.setRowHeight (rowHeight);
    table.setHeaderHeight (rowHeight);

    for (const auto& column : columns)
        table.getHeader().setColumnWidth (column.id, shareOf (area.getWidth(), column.shareOfWidth));
}

void MidiMapManagePanel::refresh()
{
    const auto before = rows;
    reloadRows();

    // Clear All would have nothing to ask about.
    clearAllButton.setEnabled (! rows.empty());

    // An unchanged map leaves the table alone, so the regular refresh costs no sorting or
    // repainting.
    if (rows != before)
        applyFilter();
}

void MidiMapManagePanel::reloadRows()
{
    rows.clear();

    for (const auto& [cc, id] : processor.midiLearnMap.getMappings())
    {
        const auto* parameter = processor.apvts.getParameter (id);
        // A mapping whose parameter this processor does not have is listed under its id, so it can
        // still be seen and cleared.
        rows.push_back ({ cc, id, parameter != nullptr ? parameter->getName (maxNameLength) : id });
    }
}

void MidiMapManagePanel::applyFilter()
{
    const auto needle = search.getText().trim();
    visibleRows.clear();

    // The text searched looks like "Cutoff cutoff cc74", so "cut", "74" and "cc7" all find it. An
    // empty search keeps every row.
    for (const auto& row : rows)
        if ((row.displayName + " " + row.paramId + " cc" + juce::String (row.cc)).containsIgnoreCase (needle))
            visibleRows.push_back (row);

    sortRows();
    table.updateContent();
    // Repaints the whole panel, as the hint for an empty table is drawn by the panel itself.
    repaint();
}

void MidiMapManagePanel::sortRows()
{
    std::stable_sort (visibleRows.begin(), visibleRows.end(),
                      [this] (const Row& a, const Row& b)
                      {
                          // Names compare naturally, so "Osc 2" comes before "Osc 10".
                          const auto order = sortColumn == controllerColumn
                                                 ? a.cc - b.cc
                                                 : a.displayName.compareNatural (b.displayName);
                          // Equal rows must compare false in both directions, which
                          // std::stable_sort requires; negating the forward test would break that.
                          // Ties keep the order of the learn map.
                          return sortForwards ? order < 0 : order > 0;
                      });
}

void MidiMapManagePanel::sortOrderChanged (int column, bool forwards)
{
    // Other columns leave the present order as it is.
    if (column != parameterColumn && column != controllerColumn)
        return;

    sortColumn = column;
    sortForwards = forwards;
    applyFilter();
}

void MidiMapManagePanel::cellClicked (int row, int column, const juce::MouseEvent& e)
{
    // A click that the guard counts as part of the opening must not bring up a question.
    if (openingClickGuard.extendOpeningWith (e.mouseDownTime))
        return;

    // The table's row number is checked before it is used as an index.
    if (column == clearColumn && juce::isPositiveAndBelow (row, getNumRows()))
        confirmClear (visibleRows[(size_t) row]);
}

void MidiMapManagePanel::paintRowBackground (juce::Graphics& g, int row, int, int, bool selected)
{
    const auto& palette = uiPalette();
    g.fillAll (selected ? palette.selectionFill
                        : (row % 2 == 0 ? palette.fieldFill : palette.fieldFill.brighter (0.03f)));
}

void MidiMapManagePanel::paintCell (juce::Graphics& g, int row, int column, int width, int height, bool)
{
    if (! juce::isPositiveAndBelow (row, getNumRows()))
        return;

    const auto [text, colour] = cellContent (visibleRows[(size_t) row], column);
    g.setColour (colour);
    // Text scales with the row: at a height of 20 it is 9.6, and 8.8 in bold for Clear.
    g.setFont (column == clearColumn ? compat::font (0.44f * (float) height, juce::Font::bold)
                                     : compat::font (0.48f * (float) height));
    g.drawText (text, juce::Rectangle (width, height).reduced (PanelLAF::cellInset, 0),
                PanelLAF::justificationFor (column));
}

} // namespace t519p
