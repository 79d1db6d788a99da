#include "platform/Paths.h"
#include "processor/PluginProcessor.h"
#include "processor/storage/FavouritesStore.h"
#include "processor/storage/PresetFile.h"
#include "ui/bank/BankText.h"
#include "ui/bank/KVBankBrowser.h"

KVBankBrowser::CarriedStars KVBankBrowser::followMove (const juce::File& from, const juce::File& to)
{
    processor.abSlots.presetMoved (from, to);
    selectedFolder = bank::afterMove (selectedFolder, from, to);

    if (from.getFullPathName() != to.getFullPathName())
        markGone (from);

    juce::String failure;
    const auto carried = FavouritesStore::rename (from, to, failure);
    return { std::max (0, -carried), failure.isEmpty() };
}

bool KVBankBrowser::followDelete (const juce::File& item)
{
    // A slot that named a preset here keeps naming it, so that its bar says it is gone and SAVE refuses.
    processor.abSlots.presetDeleted (item);
    markGone (item);

    juce::String failure;
    FavouritesStore::removeUnder (item, failure);
    return failure.isEmpty();
}

bool KVBankBrowser::updateTexts (const juce::File& preset, const juce::String& note, const juce::StringArray& tags,
                                 const juce::String& name)
{
    // SAVE must not take this write for somebody else's. Nor may it hide one that somebody else made before it.
    const auto knewIt = processor.abSlots.whoKnows (preset);

    if (! PresetFile::updateNoteAndTags (preset, note, tags, name))
        return false;

    processor.abSlots.presetRewritten (preset, knewIt);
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
