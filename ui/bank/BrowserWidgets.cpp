/*
 * Extends JUCE's list box and text field so that their owner can step in through callbacks, which
 * may be left empty. A key goes to onKey first and reaches the JUCE class only if it is not used
 * there; a list then reports a selection that the key has moved. Drags over the category list are
 * turned into row numbers for the owner to mark or act on.
 */
#include "ui/bank/BrowserWidgets.h"

#include "platform/JuceCompat.h"
#include "processor/storage/Identity.h"
#include "ui/bank/Drawing.h"
#include "ui/common/UiPalette.h"

// The model is also kept as a reference, so it must outlive the list and not be swapped for
// another.
BrowserListBox::BrowserListBox (const juce::String& name, juce::ListBoxModel& listModel)
    : ListBox (name, &listModel), rows (listModel)
{
    setOutlineThickness (1);

    // A click loads a preset, which cannot be undone. A press may yet become a drag or a long press.
    setRowSelectedOnMouseDown (false);
}

void BrowserListBox::deliverClick (const juce::MouseEvent& e)
{
    // The event may come from another component, such as one inside a row, so its position is
    // converted to the list's. The model still gets the event as it came.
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

    // A used key need not move anything: Down on the last row leaves the selection where it is,
    // and no change is reported.
    if (const auto row = getSelectedRow(); row != rowBefore)
        juce::NullCheckedInvocation::invoke (onSelectionChanged, row);

    return true;
}

void BrowserListBox::resized()
{
    // Set before the base class lays out the list. The row height is read here, so it should be
    // set before the list is sized; 24 gives a bar of 12.
    getViewport()->setScrollBarThickness (getRowHeight() / 2);
    ListBox::resized();
}

juce::ScaledImage BrowserListBox::createSnapshotOfRows (const juce::SparseSet<int>& draggedRows, int& x, int& y)
{
    constexpr float fontHeight = 0.6f, margin = 0.4f;
    constexpr int oversampling = 2;

    // Drawn at twice the size and shown at half, which keeps the text sharp on dense displays: a
    // row of 22 pixels gives an image 44 high.
    const auto scale = bank::rowScale (oversampling * getRowHeight());
    const auto name = rows.getNameForRow (draggedRows[0]);
    const auto font = compat::font (scale.exact (fontHeight));
    const auto width = (int) std::ceil (compat::textWidth (font, name)) + 2 * scale (margin);

    // Opaque, as not every desktop can show a window that is not.
    juce::Image label (juce::Image::RGB, std::min (width, oversampling * getWidth()), scale (1), false);
    juce::Graphics g (label);
    g.fillAll (uiPalette().panelFill);
    g.setColour (uiPalette().outline);
    g.drawRect (label.getBounds(), oversampling);
    g.setColour (uiPalette().textPrimary);
    g.setFont (font);
    g.drawText (name, label.getBounds().reduced (scale (margin), 0), juce::Justification::centred);

    // The label hangs from the pointer by its top left corner.
    x = getWidth();
    y = getHeight();
    return { label, oversampling };
}

bool CatListBox::isInterestedInDragSource (const SourceDetails& details)
{
    const auto description = details.description.toString();

    // toString turns a number into text as well, hence the test for a real string.
    return details.description.isString()
           && (description.endsWithIgnoreCase (kPresetExtension) || description.startsWith (bank::folderDragPrefix));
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
    // The row's mark goes first, so that onDrop runs with none set.
    itemDragExit (details);
    juce::NullCheckedInvocation::invoke (onDrop, details.description.toString(), rowUnder (details));
}

int CatListBox::rowUnder (const SourceDetails& details) const
{
    // -1 below the rows, which onDrop gets as it is; for the hover callback it means that no row
    // is marked.
    return getRowContainingPosition (details.localPosition.x, details.localPosition.y);
}

bool SearchEditor::keyPressed (const juce::KeyPress& key)
{
    return (onKey && onKey (key)) || TextEditor::keyPressed (key);
}
