/*
 * Routes key presses to the part of the browser that should act on them: an open panel first, then
 * the search box, then the shortcuts shared by the whole browser, and last the list that the key
 * came from. The return value says whether the key was used. Return loads only a preset that the
 * user picked, which pickedByUser holds by path and pickedRow() checks against the selected row.
 */
#include "ui/bank/BrowserKeys.h"
#include "ui/bank/KVBankBrowser.h"
#include "ui/bank/SavePanel.h"
#include "ui/bank/WarningInlinePanel.h"

namespace
{
using Key = juce::KeyPress;

/** A key that edits text, typed into a text field, is the field's, unless the field is part of the open panel.
    Escape and the save keys still work the panel. */
bool isTypedIntoFieldBeside (const juce::Component& panel, const Key& key)
{
    const auto* focused = juce::Component::getCurrentlyFocusedComponent();

    return key != Key::escapeKey && ! bank::isSaveKey (key) && ! bank::isSaveAsKey (key)
           && dynamic_cast<const juce::TextEditor*> (focused) && ! panel.isParentOf (focused);
}
} // namespace

bool KVBankBrowser::keyPressed (const Key& key)
{
    // No source is known here, so a deletion keeps its last aim and the keys of the two lists go
    // unused.
    return handleKey (key, nullptr);
}

bool KVBankBrowser::handleKey (const Key& key, const juce::Component* source)
{
    if (! isVisible())
        return false;

    // While a panel is open its answer is final: a key that it declines returns false and does not
    // reach the shortcuts below.
    if (warningPanel->isVisible())
        return ! isTypedIntoFieldBeside (*warningPanel, key) && warningPanel->handleKey (key);

    if (savePanel->isVisible())
        return ! isTypedIntoFieldBeside (*savePanel, key) && savePanel->handleKey (key);

    // Comes ahead of the shortcuts, so that Backspace in the search text does not start a
    // deletion.
    if (source == &searchBox)
        return handleSearchBoxKey (key);

    if (key == Key::escapeKey)
    {
        setOpen (false);
    }
    else if (bank::isSaveKey (key) || bank::isSaveAsKey (key))
    {
        doSave (bank::isSaveAsKey (key));
    }
    else if (key == Key::deleteKey || key == Key::backspaceKey)
    {
        // With no presets listed, the key aims at the folder even when it was typed in the preset
        // list.
        if (source != nullptr)
            folderListClickedLast = source == &categoryList || presets.isEmpty();

        doDelete();
    }
    else
    {
        return (source == &categoryList && handleCategoryListKey (key))
               || (source == &presetList && handlePresetListKey (key));
    }

    return true;
}

bool KVBankBrowser::handleSearchBoxKey (const Key& key)
{
    if (key == Key::returnKey || key == Key::downKey)
        focusPresetList();
    else if (key == Key::escapeKey && searchBox.isEmpty())
        setOpen (false);
    else if (key == Key::escapeKey)
        clearSearch();
    else
        return false;

    return true;
}

bool KVBankBrowser::handleCategoryListKey (const Key& key)
{
    if (key != Key::rightKey && key != Key::returnKey)
        return false;

    focusPresetList();

    // The right arrow picks the row that it lands on; Return only moves the focus to it.
    if (key == Key::rightKey)
        pickRow (presetList.getSelectedRow());

    if (const auto row = pickedRow(); row >= 0)
        loadPresetAtRow (row, false);

    return true;
}

bool KVBankBrowser::handlePresetListKey (const Key& key)
{
    const auto row = presetList.getSelectedRow();

    if (key == Key::upKey && viewMode == ViewMode::search && (row == 0 || presets.isEmpty()))
    {
        bank::giveFocusTo (searchBox);
    }
    else if (key == Key::returnKey)
    {
        // Return counts as used even when nothing was picked; it then loads nothing.
        if (pickedRow() >= 0)
            loadPresetAtRow (row, true);
    }
    else if (key == Key::leftKey)
    {
        presetList.deselectAllRows();
        updateInfoStrip();
        folderListClickedLast = true;
        focusActiveList();
    }
    else
    {
        return false;
    }

    return true;
}

void KVBankBrowser::focusPresetList()
{
    // No selection (-1) becomes row 0. In an empty list that index is out of range, for which
    // juce::Array returns a default File.
    selectPresetByPath (presets[std::max (0, presetList.getSelectedRow())]);
    focusActiveList();
}

void KVBankBrowser::focusActiveList()
{
    bank::giveFocusTo (folderListClickedLast ? categoryList : presetList);
}

void KVBankBrowser::pickRow (int row)
{
    pickedByUser = presets[row];
}

// Comparing paths keeps the pick valid when the list is re-read: if the picked preset goes from
// row 3 to row 4 and is selected there, the result is 4, while a different preset selected at row
// 3 gives -1.
int KVBankBrowser::pickedRow() const
{
    const auto row = presetList.getSelectedRow();
    return pickedByUser != juce::File() && presets[row] == pickedByUser ? row : -1;
}
