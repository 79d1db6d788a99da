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
    if (! loadQuietly (preset))
        return showStatus (unreadableMessage (preset, "nothing was loaded"));

    if (closeAfter)
        setOpen (false);
}

bool KVBankBrowser::loadQuietly (const juce::File& preset)
{
    PresetRecord record;

    if (! PresetFile::read (preset, record))
        return false;

    processor.applyPreset (record, bank::nameOf (preset), preset);
    adoptAsLoaded (preset);

    // Its description, or nothing: never what the strip said of an earlier preset or step.
    juce::NullCheckedInvocation::invoke (onMessage, record.note);

    return true;
}

void KVBankBrowser::adoptAsLoaded (const juce::File& preset)
{
    const auto name = bank::nameOf (preset);
    processor.setLoadedPreset (preset, name);

    if (selectPresetByPath (preset))
        setSteppingContext (presetList.getSelectedRow());

    hideSavePanel();
    juce::NullCheckedInvocation::invoke (onPresetLoaded, name);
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

    // From the preset that the slot on show names, which a save on the other slot did not move.
    const auto shown = processor.abSlots.getShown();
    const auto isShown = [&shown] (const juce::File& preset) { return shown.names (preset); };
    const auto current = bank::findShownRow (presets, isShown);

    if (current >= 0)
        setSteppingContext (current);

    const auto context = steppingContexts.find (shown.file.getFullPathName());
    auto row = bank::rowAfterStep (presets, current, delta,
                                   context == steppingContexts.end() ? bank::SteppingContext() : context->second,
                                   steppingContextKey());

    // A file that cannot be read is passed over, and reloading the preset on show would only throw its edits away.
    juce::StringArray passedOver;
    const auto passedOverText = [&passedOver]
    {
        return passedOver.isEmpty() ? juce::String()
                                    : " Passed over " + passedOver.joinIntoString (", ") + ", which could not be read.";
    };

    for (int tries = 0; tries < presets.size(); ++tries, row = juce::negativeAwareModulo (row + delta, presets.size()))
    {
        const auto preset = presets[row];

        if (isShown (preset))
            return showStatus ("There is no other preset to step to " + whereTheListIs() + "; nothing was changed."
                               + passedOverText());

        if (loadQuietly (preset))
        {
            if (! passedOver.isEmpty())
                showStatus (passedOverText().trimStart());

            return;
        }

        passedOver.add (preset.getFileName());
    }

    showStatus ("Nothing was loaded: no preset " + whereTheListIs() + " could be read." + passedOverText());
}

juce::String KVBankBrowser::whereTheListIs() const
{
    if (viewMode == ViewMode::folder)
        return "in this folder";

    return viewMode == ViewMode::favourites ? "in " + viewName() : "among the search results";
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
