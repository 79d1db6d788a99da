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

    if (selectPresetByPath (preset))
        setSteppingContext (presetList.getSelectedRow());

    hideSavePanel();
    juce::NullCheckedInvocation::invoke (onPresetLoaded, loadedName);
}

void KVBankBrowser::revealLoadedPreset()
{
    const auto loaded = processor.getLoadedPresetFile();

    // A deleted preset's folder still holds its neighbours.
    if (viewMode == ViewMode::folder && loaded != juce::File() && loaded.getParentDirectory().isDirectory())
        selectFolder (loaded.getParentDirectory());

    if (loaded.existsAsFile() && selectPresetByPath (loaded))
        setSteppingContext (presetList.getSelectedRow());
}

void KVBankBrowser::followShownSlot()
{
    loadedName = processor.abSlots.getShown().label();
    revealLoadedPreset();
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
    const auto loaded = processor.getLoadedPresetFile();
    const auto current = bank::findLoadedRow (presets, loaded, loadedName);

    if (current >= 0)
        setSteppingContext (current);

    const auto context = steppingContexts.find (loaded.getFullPathName());
    loadPresetAtRow (bank::rowAfterStep (presets, current, delta,
                                         context == steppingContexts.end() ? bank::SteppingContext() : context->second,
                                         steppingContextKey()),
                     false);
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
    // Each slot steps on from where its own preset stood, which is remembered for as long as a slot names it.
    const auto slotA = processor.abSlots.get (0).file.getFullPathName();
    const auto slotB = processor.abSlots.get (1).file.getFullPathName();
    std::erase_if (steppingContexts, [&] (const auto& entry) { return entry.first != slotA && entry.first != slotB; });

    steppingContexts[processor.getLoadedPresetFile().getFullPathName()] =
        bank::neighboursOf (presets, row, steppingContextKey());
}

juce::String KVBankBrowser::steppingContextKey() const
{
    if (viewMode == ViewMode::folder)
        return "/" + selectedFolder.getFullPathName();

    return viewMode == ViewMode::favourites ? "*" : "?" + searchBox.getText();
}
