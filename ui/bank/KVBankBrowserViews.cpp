/*
 * Fills the folder and preset lists and switches between folder, favourites and search.
 * rebuildView rescans the bank before it calls refreshView, while showView only changes the mode
 * first. refreshView gets its rows from listView and restores the selection by path, since row
 * numbers shift.
 */
#include "platform/Paths.h"
#include "processor/storage/FavouritesStore.h"
#include "processor/storage/PresetFile.h"
#include "processor/storage/Text.h"
#include "ui/bank/KVBankBrowser.h"

void KVBankBrowser::rebuildView (bool pruneStars)
{
    const auto root = PresetFile::getPresetRoot();

    if (root != juce::File() && ! root.exists())
        PresetFile::createFolder (root);

    auto listing = bank::scanDirectory (root);
    lastFingerprint = listing.fingerprint;
    // Passes started before this scan carry a lower number, so applyScanResult does not take their
    // fingerprint for a change on disk.
    ++generation;

    folders = std::move (listing.folders);
    sortByPresetPath (folders);
    // Inserted after the sort, so the root is always at 0. If the selected folder is gone, its
    // position of -1 becomes 0 and the root is selected.
    folders.insert (0, root);
    selectedFolder = folders[std::max (0, bank::indexOfPath (folders, selectedFolder))];

    if (pruneStars)
        FavouritesStore::prune (listing.hasEntries);

    reloadFavourites();
    hoverCache.clear();

    categoryList.updateContent();
    categoryList.selectRow (catRowForView());
    refreshView();
}

void KVBankBrowser::rebuildViewIfIdle()
{
    if (isVisible() && ! isPanelShowing())
        rebuildView();
}

void KVBankBrowser::rebuildViewLater()
{
    // The browser may be deleted before the message runs; the safe pointer is then null.
    juce::MessageManager::callAsync (
        [browser = SafePointer (this)]
        {
            if (browser != nullptr && browser->viewMode != ViewMode::folder)
                browser->refreshView();
        });
}

void KVBankBrowser::showView (ViewMode mode)
{
    viewMode = mode;
    // Without this, refreshView would carry the old selection into the new view wherever the same
    // preset appears.
    presetList.deselectAllRows();
    refreshView();
    presetList.setVerticalPosition (0.0);
    categoryList.selectRow (catRowForView());
}

void KVBankBrowser::refreshView()
{
    constexpr bool dontScroll = true;
    // Must be read before the presets are replaced, as the selected row refers to the old list.
    const auto selected = selectedPreset();

    presets = listView();
    presetList.updateContent();
    presetList.selectRow (bank::indexOfPath (presets, selected), dontScroll);
    presetList.repaint();
    categoryList.repaint();
    updateInfoStrip();
}

juce::Array<juce::File> KVBankBrowser::listView()
{
    if (viewMode == ViewMode::search)
        return listMatches();

    return viewMode == ViewMode::favourites ? FavouritesStore::getStarredFiles() : bank::listFolder (selectedFolder);
}

void KVBankBrowser::selectFolder (const juce::File& folder)
{
    const auto position = bank::indexOfPath (folders, folder);

    if (position < 0)
        return;

    if (viewMode != ViewMode::folder || ! platform::samePath (folder, selectedFolder))
    {
        selectedFolder = folders[position];
        showView (ViewMode::folder);
        // Comes after showView, so that the mode is already folder and only the search text and
        // count are cleared.
        clearSearch();
    }

    categoryList.selectRow (catRowForView());
}

void KVBankBrowser::selectCategory (int row)
{
    folderListClickedLast = true;

    if (row == favouritesRow)
    {
        reloadFavourites();
        showView (ViewMode::favourites);
    }
    else if (row >= firstFolderRow)
    {
        selectFolder (folders[row - firstFolderRow]);
    }
}

int KVBankBrowser::catRowForView() const
{
    if (viewMode == ViewMode::folder)
        return firstFolderRow + bank::indexOfPath (folders, selectedFolder);

    return viewMode == ViewMode::favourites ? favouritesRow : searchRow;
}

juce::String KVBankBrowser::viewName() const
{
    if (viewMode == ViewMode::folder)
        return selectedFolder.getFileName();

    return viewMode == ViewMode::favourites ? "Favorites" : "Search";
}

juce::File KVBankBrowser::selectedPreset() const
{
    // With no selection the row is -1, for which juce::Array returns a default value, so callers
    // test for an empty file.
    return presets[presetList.getSelectedRow()];
}

bool KVBankBrowser::selectPresetByPath (const juce::File& preset)
{
    const auto row = bank::indexOfPath (presets, preset);
    folderListClickedLast = false;
    presetList.selectRow (row);

    if (row >= 0)
        presetList.scrollToEnsureRowIsOnscreen (row);

    updateInfoStrip();
    return row >= 0;
}
