#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace bank
{
/** A dragged preset is described by its full path, a dragged folder by this and its full path. */
inline const juce::String folderDragPrefix { "T519FOLDER:" };
} // namespace bank

/** A list that offers every key to its owner first, and reports where the keyboard moves the selection. */
class BrowserListBox : public juce::ListBox
{
public:
    BrowserListBox (const juce::String& name, juce::ListBoxModel&);

    /** Returns true for a key that it used. */
    std::function<bool (const juce::KeyPress&)> onKey;
    std::function<void (int row)> onSelectionChanged;

    juce::ListBoxModel& getRows() const noexcept { return rows; }

    /** Tells the model of a click on the row, or on the background, where this event lies. */
    void deliverClick (const juce::MouseEvent&);

    bool keyPressed (const juce::KeyPress&) override;
    void resized() override;

    /** The picture that is dragged: a label with the row's name, small enough to leave the drop target in view. */
    juce::ScaledImage createSnapshotOfRows (const juce::SparseSet<int>& draggedRows, int& x, int& y) override;

private:
    juce::ListBoxModel& rows;
};

/** The category list, on which presets and folders are dropped. Row -1 is the space below the rows. */
class CatListBox final : public BrowserListBox, public juce::DragAndDropTarget
{
public:
    using BrowserListBox::BrowserListBox;

    std::function<void (const juce::String& description, int row)> onDrop;
    std::function<void (int row)> onDragHoverRow;

    bool isInterestedInDragSource (const SourceDetails&) override;
    void itemDragEnter (const SourceDetails&) override;
    void itemDragMove (const SourceDetails&) override;
    void itemDragExit (const SourceDetails&) override;
    void itemDropped (const SourceDetails&) override;

private:
    int rowUnder (const SourceDetails&) const;
};

/** A text field that offers every key to its owner first. */
class SearchEditor final : public juce::TextEditor
{
public:
    using TextEditor::TextEditor;

    /** Returns true for a key that it used. */
    std::function<bool (const juce::KeyPress&)> onKey;

    bool keyPressed (const juce::KeyPress&) override;
};
