#include "ui/bank/BrowserWidgets.h"

#include "processor/storage/Identity.h"

BrowserListBox::BrowserListBox (const juce::String& name, juce::ListBoxModel& listModel)
    : ListBox (name, &listModel), rows (listModel)
{
    setOutlineThickness (1);

    // A click loads a preset, which cannot be undone. A press may yet become a drag or a long press.
    setRowSelectedOnMouseDown (false);
}

void BrowserListBox::deliverClick (const juce::MouseEvent& e)
{
    const auto position = e.getEventRelativeTo (this).getPosition();

    if (const auto row = getRowContainingPosition (position.x, position.y); row >= 0)
        rows.listBoxItemClicked (row, e);
    else
        rows.backgroundClicked (e);
}

bool BrowserListBox::keyPressed (const juce::KeyPress& key)
{
    if (onKey && onKey (key))
        return true;

    const auto rowBefore = getSelectedRow();

    if (! ListBox::keyPressed (key))
        return false;

    if (const auto row = getSelectedRow(); row != rowBefore)
        juce::NullCheckedInvocation::invoke (onSelectionChanged, row);

    return true;
}

void BrowserListBox::resized()
{
    getViewport()->setScrollBarThickness (getRowHeight() / 2);
    ListBox::resized();
}

bool CatListBox::isInterestedInDragSource (const SourceDetails& details)
{
    const auto description = details.description.toString();

    return details.description.isString()
           && (description.endsWith (kPresetExtension) || description.startsWith (bank::folderDragPrefix));
}

void CatListBox::itemDragEnter (const SourceDetails& details)
{
    itemDragMove (details);
}

void CatListBox::itemDragMove (const SourceDetails& details)
{
    juce::NullCheckedInvocation::invoke (onDragHoverRow, rowUnder (details));
}

void CatListBox::itemDragExit (const SourceDetails&)
{
    juce::NullCheckedInvocation::invoke (onDragHoverRow, -1);
}

void CatListBox::itemDropped (const SourceDetails& details)
{
    itemDragExit (details);
    juce::NullCheckedInvocation::invoke (onDrop, details.description.toString(), rowUnder (details));
}

int CatListBox::rowUnder (const SourceDetails& details) const
{
    return getRowContainingPosition (details.localPosition.x, details.localPosition.y);
}

bool SearchEditor::keyPressed (const juce::KeyPress& key)
{
    return (onKey && onKey (key)) || TextEditor::keyPressed (key);
}
