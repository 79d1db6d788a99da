#include "processor/PluginProcessor.h"
#include "processor/storage/PresetFile.h"
#include "ui/bank/BankText.h"
#include "ui/bank/KVBankBrowser.h"

void KVBankBrowser::loadPresetAtRow (int row, bool closeAfter)
{
    if (juce::isPositiveAndBelow (row, presets.size()))
        loadPreset (presets[row], closeAfter);
}

void KVBankBrowser::loadPreset (const juce::File& preset, bool closeAfter)
{
    PresetRecord record;

    if (! PresetFile::read (preset, record))
        return showStatus (unreadableMessage (preset, "nothing was loaded"));

    processor.applyPreset (record, bank::nameOf (preset), preset);
    adoptAsLoaded (preset);

    if (record.note.isNotEmpty())
        juce::NullCheckedInvocation::invoke (onMessage, record.note);

    if (closeAfter)
        setOpen (false);
}

void KVBankBrowser::adoptAsLoaded (const juce::File& preset)
{
    loadedName = bank::nameOf (preset);
    processor.setLoadedPreset (preset, loadedName);
    processor.abSlots.files[(size_t) processor.abSlots.getActive()] = preset;

    if (selectPresetByPath (preset))
        setSteppingContext (presetList.getSelectedRow());

    hideSavePanel();
    juce::NullCheckedInvocation::invoke (onPresetLoaded, loadedName);
}

void KVBankBrowser::revealLoadedPreset()
{
    const auto loaded = processor.getLoadedPresetFile();

    if (! loaded.existsAsFile())
        return;

    if (viewMode == ViewMode::folder)
        selectFolder (loaded.getParentDirectory());

    if (selectPresetByPath (loaded))
        setSteppingContext (presetList.getSelectedRow());
}

void KVBankBrowser::step (int delta)
{
    // Nothing keeps a hidden browser's list current. While its folder stands, the rest of the bank can wait.
    if (! selectedFolder.isDirectory())
        rebuildView();
    else if (! isVisible())
        refreshView();

    if (presets.isEmpty())
        return showStatus ("Nothing to step through: " + whyTheListIsEmpty());

    // From the preset that the bar names for the slot on show, which a save on the other slot did not move.
    const auto& slots = processor.abSlots;
    const auto current = bank::findLoadedRow (presets, slots.files[(size_t) slots.getActive()], loadedName);

    if (current >= 0)
        setSteppingContext (current);

    loadPresetAtRow (bank::rowAfterStep (presets, current, delta, steppingContext, steppingContextKey()), false);
}

juce::String KVBankBrowser::whyTheListIsEmpty() const
{
    // Only an open browser searches: closing it clears the search.
    if (viewMode == ViewMode::search)
        return searchSummary();

    return (viewMode == ViewMode::folder ? "this folder" : viewName()) + " is empty. "
           + (isVisible() ? "Pick a folder on the left." : "Open the browser and pick a folder.");
}

void KVBankBrowser::setSteppingContext (int row)
{
    steppingContext = bank::neighboursOf (presets, row, steppingContextKey());
}

juce::String KVBankBrowser::steppingContextKey() const
{
    if (viewMode == ViewMode::folder)
        return "/" + selectedFolder.getFullPathName();

    return viewMode == ViewMode::favourites ? "*" : "?" + searchBox.getText();
}
