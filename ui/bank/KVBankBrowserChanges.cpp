#include "platform/Paths.h"
#include "processor/PluginProcessor.h"
#include "processor/storage/FavouritesStore.h"
#include "processor/storage/PresetFile.h"
#include "ui/bank/BankText.h"
#include "ui/bank/KVBankBrowser.h"

KVBankBrowser::CarriedStars KVBankBrowser::followMove (const juce::File& from, const juce::File& to)
{
    if (const auto loaded = processor.getLoadedPresetFile(); platform::samePath (loaded, from))
        processor.moveLoadedPreset (to, bank::nameOf (to));
    else if (platform::isInside (loaded, from))
        processor.moveLoadedPreset (bank::afterMove (loaded, from, to), processor.getLoadedPresetName());

    selectedFolder = bank::afterMove (selectedFolder, from, to);

    for (auto& slotPreset : processor.abSlots.files)
        slotPreset = bank::afterMove (slotPreset, from, to);

    if (from.getFullPathName() != to.getFullPathName())
        markGone (from);

    juce::String failure;
    const auto carried = FavouritesStore::rename (from, to, failure);
    return { std::max (0, -carried), failure.isEmpty() };
}

bool KVBankBrowser::followDelete (const juce::File& item)
{
    if (bank::isAtOrInside (processor.getLoadedPresetFile(), item))
        processor.clearLoadedPreset();

    markGone (item);

    juce::String failure;
    FavouritesStore::removeUnder (item, failure);
    return failure.isEmpty();
}

bool KVBankBrowser::updateTexts (const juce::File& preset, const juce::String& note, const juce::StringArray& tags,
                                 const juce::String& name)
{
    // SAVE must not take this write for somebody else's. Nor may it hide one that somebody else made before it.
    const auto isLoadedAndUnchanged = processor.isLoadedAndUnchanged (preset);

    if (! PresetFile::updateNoteAndTags (preset, note, tags, name))
        return false;

    if (isLoadedAndUnchanged)
        processor.setLoadedPreset (preset, processor.getLoadedPresetName());

    return true;
}

void KVBankBrowser::markGone (const juce::File& item)
{
    stalePaths.add (item);
    ++generation;
}

void KVBankBrowser::reportVanished (const juce::File& item, const juce::String& sentence)
{
    if (item != juce::File())
        markGone (item);

    // The sentence says that nothing was changed, and that goes for the stars too.
    constexpr bool pruneStars = false;
    rebuildView (pruneStars);
    showStatus (sentence);
}

void KVBankBrowser::reportChange (const juce::String& sentence)
{
    rebuildView();
    startScan();
    showStatus (sentence);
}

bool KVBankBrowser::isStartupDefault (const juce::File& preset)
{
    return platform::samePath (preset, PresetFile::getDefaultPresetFile());
}
