/*
 * Keeps the browser's set of favourites in step with the store, and stars or un-stars presets. The
 * set holds comparable path strings, so a lookup has to convert its file in the same way. A toggle
 * goes to the store first, and the set is then reloaded from it.
 */
#include "platform/Paths.h"
#include "processor/storage/FavouritesStore.h"
#include "processor/storage/PresetFile.h"
#include "ui/bank/BankText.h"
#include "ui/bank/KVBankBrowser.h"

void KVBankBrowser::reloadFavourites()
{
    favourites.clear();

    for (const auto& key : FavouritesStore::load())
        if (const auto preset = PresetFile::fileForKey (key); preset != juce::File())
            favourites.insert (platform::comparablePath (preset.getFullPathName()));
}

void KVBankBrowser::followOtherInstancesStars()
{
    if (viewMode != ViewMode::favourites)
        return;

    const auto before = favourites;
    reloadFavourites();

    if (favourites != before)
        refreshView();
}

bool KVBankBrowser::isFavourite (const juce::File& preset) const
{
    return favourites.contains (platform::comparablePath (preset.getFullPathName()));
}

void KVBankBrowser::toggleStar (const juce::File& preset, const juce::String& starredPhrase)
{
    const auto name = bank::quotedNameOf (preset);

    if (! preset.existsAsFile())
        return reportVanished (preset, name + " is gone (deleted or moved outside T519). It was not starred.");

    juce::String failure;
    const auto starred = FavouritesStore::toggle (preset, failure);

    if (failure.isNotEmpty())
        return showStatus (failure);

    reloadFavourites();
    // The posted refresh does nothing in folder view, so there the repaint is what shows the
    // changed star.
    rebuildViewLater();
    repaint();
    showStatus (name + (starred ? starredPhrase : " un-starred."));
}

void KVBankBrowser::starDroppedPreset (const juce::File& preset)
{
    // A drop never un-stars an existing file. A missing one goes on to toggleStar, which reports
    // it as vanished.
    if (preset.existsAsFile() && FavouritesStore::isStarred (preset))
        showStatus (bank::quotedNameOf (preset) + " is already a favorite. Click its star to remove it.");
    else
        toggleStar (preset, " is now a favorite; the file did not move.");
}
