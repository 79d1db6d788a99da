#pragma once

#include "ui/common/OpeningClickGuard.h"
#include "ui/editor/Hold.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <vector>

class PluginProcessor;

namespace t519p
{

/** The table of an instance's MIDI mappings. It follows the learn map for as long as it is visible. */
class MidiMapManagePanel final : public juce::Component, private juce::TableListBoxModel, private juce::Timer
{
public:
    struct Row
    {
        int cc = 0;
        juce::String paramId, displayName;

        bool operator== (const Row&) const = default;
    };

    enum Column
    {
        parameterColumn = 1,
        controllerColumn,
        channelColumn,
        modeColumn,
        clearColumn
    };

    /** The question that the panel asks before it removes anything, which the editor asks with too. */
    class ConfirmOverlay;

    explicit MidiMapManagePanel (PluginProcessor&);
    ~MidiMapManagePanel() override;

    std::function<void()> onLoad, onSave, onSetDefault, onClose;

    /** Reads the learn map again. */
    void refresh();

    /** Shows what was done or what went wrong in place of the title for a while, since the panel covers the help
        strip. "" for nothing. */
    void report (const juce::String& sentence);

    /** What the timer does twice a second. */
    void tick (juce::uint32 now);

    /** The rows that the search leaves, in the table's order. */
    const std::vector<Row>& getVisibleRows() const noexcept { return visibleRows; }

    /** Escape answers an open question Cancel, and otherwise closes the panel. */
    bool keyPressed (const juce::KeyPress&) override;

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    void visibilityChanged() override;

private:
    class PanelLAF;

    int getNumRows() override { return (int) visibleRows.size(); }
    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool selected) override;
    void paintCell (juce::Graphics&, int row, int column, int width, int height, bool selected) override;
    void cellClicked (int row, int column, const juce::MouseEvent&) override;
    void sortOrderChanged (int column, bool forwards) override;
    void timerCallback() override;

    void setUpTable();
    void layOutTable (juce::Rectangle<int> area);
    std::array<juce::TextButton*, 5> getButtons();

    void reloadRows();
    void applyFilter();
    void sortRows();
    void confirmClear (const Row&);
    void confirmClearAll();
    void askConfirm (const juce::String& question, const juce::StringArray& items, std::function<void()> action);

    PluginProcessor& processor;
    std::vector<Row> rows, visibleRows;
    int sortColumn = controllerColumn;
    bool sortForwards = true;
    Hold messageHold;

    std::unique_ptr<PanelLAF> look;
    juce::Label title { "title", "MIDI Mappings" }, messageLabel { "message" };
    juce::TextEditor search;
    juce::TableListBox table;
    juce::TextButton clearAllButton { "Clear All" }, loadButton { "Load..." }, saveButton { "Save..." },
        defaultButton { "Set As Default" }, closeButton { "Close" };
    std::unique_ptr<ConfirmOverlay> confirmOverlay;

    /** The rest of the double-click on the menu item that opened the manager reaches none of its buttons or cells. */
    OpeningClickGuard openingClickGuard;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiMapManagePanel)
};

} // namespace t519p
