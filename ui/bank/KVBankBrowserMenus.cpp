/*
 * Builds the browser's two context menus, one for presets and one for the category rows, and acts
 * on the picked item. A show method turns the click into browser coordinates, has a page of items
 * built and hands both to showInlineMenu together with a callback. The callback comes back later
 * with an item id, which the matching run method switches on. What was clicked is captured by
 * value when the menu opens, so the action doesn't depend on where the mouse or selection is by
 * then.
 */
#include "platform/Desktop.h"
#include "processor/storage/PresetRules.h"
#include "ui/bank/BankText.h"
#include "ui/bank/KVBankBrowser.h"
#include "ui/common/MenuHost.h"

namespace
{
namespace FileMenu
{
// Ids begin at 1, so an id of 0 matches no case and falls through to the default, which does
// nothing. They overlap with those of CatMenu: 2 is saveHere here but rename there, so an id must
// go to the run method of its own menu.
enum Id
{
    load = 1,
    saveHere,
    rename,
    remove,
    reveal,
    saveAsDefault,
    editMetadata,
    tags
};
} // namespace FileMenu

namespace CatMenu
{
enum Id
{
    newFolder = 1,
    rename,
    remove,
    reveal
};
} // namespace CatMenu

InlineMenu::Page buildViewMenu (const juce::String& viewName)
{
    return { InlineMenu::makeHeader (viewName),
             InlineMenu::makeItem (CatMenu::reveal, "Reveal preset bank in Finder") };
}

// Without rename and delete items, the bank root can't be renamed or removed from this menu.
InlineMenu::Page buildFolderMenu (const juce::File& folder, bool isRoot)
{
    InlineMenu::Page items { InlineMenu::makeHeader (isRoot ? "Preset bank" : folder.getFileName()),
                             InlineMenu::makeItem (CatMenu::newFolder, "New folder...") };

    if (! isRoot)
    {
        // The count warns how much a delete would take along: 12 presets give "Delete folder (12
        // presets)...", none gives plain "Delete folder...".
        int presets = 0, others = 0;
        PresetRules::countFolder (folder, presets, others);
        const auto count = presets > 0 ? " (" + juce::String (presets) + " presets)" : juce::String();

        items.push_back (InlineMenu::makeItem (CatMenu::rename, "Rename folder..."));
        items.push_back (InlineMenu::makeItem (CatMenu::remove, "Delete folder" + count + "..."));
    }

    items.push_back (InlineMenu::makeSeparator());
    items.push_back (InlineMenu::makeItem (CatMenu::reveal, "Reveal in Finder"));
    return items;
}
} // namespace

void KVBankBrowser::showInlineMenu (juce::Point<int> position, InlineMenu::Page items,
                                    InlineMenu::ResultCallback onResult)
{
    // The menu belongs to the host window, and outlives the browser.
    const auto whileAlive = [browser = SafePointer (this), callback = std::move (onResult)] (int id)
    {
        // The callbacks passed in capture a raw this, so they may run only while the browser still
        // exists.
        if (browser != nullptr)
            callback (id);
    };

    // Without a MenuHost among the parents no menu appears and the callback isn't called.
    if (auto* host = findParentComponentOfClass<MenuHost>())
        host->showInlineMenu (*this, position, { std::move (items) }, whileAlive);
}

void KVBankBrowser::showFileMenu (const juce::File& preset, const juce::MouseEvent& e)
{
    const auto position = e.getEventRelativeTo (this).getPosition();
    // Favourites and search have no folder of their own, so there Reveal falls back to the bank
    // root.
    const auto folder = viewMode == ViewMode::folder ? selectedFolder : folders.getFirst();

    showInlineMenu (position, buildFileMenu (preset),
                    [this, preset, folder, position] (int id) { runFileMenuItem (preset, folder, position, id); });
}

// An empty file means that the click hit no preset: the header then names the view, and the items
// that need a preset get false. "Save here" depends on the view instead, because a save needs a
// real folder.
InlineMenu::Page KVBankBrowser::buildFileMenu (const juce::File& preset) const
{
    const auto hasPreset = preset != juce::File();

    return { InlineMenu::makeHeader (hasPreset ? bank::nameOf (preset) : viewName()),
             InlineMenu::makeItem (FileMenu::load, "Load preset", hasPreset),
             InlineMenu::makeSeparator(),
             InlineMenu::makeItem (FileMenu::saveHere, "Save here...", viewMode == ViewMode::folder),
             InlineMenu::makeItem (FileMenu::rename, "Rename...", hasPreset),
             InlineMenu::makeItem (FileMenu::editMetadata, "Edit description and tags...", hasPreset),
             InlineMenu::makeItem (FileMenu::tags, "Tags", hasPreset),
             InlineMenu::makeItem (FileMenu::remove, "Delete", hasPreset),
             InlineMenu::makeSeparator(),
             InlineMenu::makeItem (FileMenu::saveAsDefault, bank::saveAsStartupDefaultItem),
             InlineMenu::makeSeparator(),
             InlineMenu::makeItem (FileMenu::reveal, "Reveal in Finder") };
}

void KVBankBrowser::runFileMenuItem (const juce::File& preset, const juce::File& folder, juce::Point<int> position,
                                     int id)
{
    // doRename takes its target from the list selection, not from an argument, so the clicked
    // preset has to be selected before the switch.
    const auto hasPreset = preset != juce::File();

    // The list may have been re-read under the menu.
    if (hasPreset)
        selectPresetByPath (preset);

    switch (id)
    {
        case FileMenu::load: return loadPreset (preset, true);
        case FileMenu::saveHere: return doSave (true);
        case FileMenu::rename: return doRename();
        case FileMenu::remove: return doDelete();
        case FileMenu::reveal: return platform::revealFile (hasPreset ? preset : folder);
        case FileMenu::saveAsDefault: return saveStartupDefault();
        case FileMenu::editMetadata: return doEditMetadata();
        case FileMenu::tags: return showTagMenu (preset, position);
        default: return;
    }
}

void KVBankBrowser::showCatMenu (int row, const juce::MouseEvent& e)
{
    // Rows before firstFolderRow count as the root too, which keeps the index below from going
    // negative. The row at firstFolderRow + 2 gives folders[2].
    const auto isRoot = row <= firstFolderRow;
    const auto folder = isRoot ? folders.getFirst() : folders[row - firstFolderRow];

    auto items = row == favouritesRow ? buildViewMenu ("Favorites")
                 : row == searchRow   ? buildViewMenu ("Search")
                                      : buildFolderMenu (folder, isRoot);

    showInlineMenu (e.getEventRelativeTo (this).getPosition(), std::move (items),
                    [this, folder] (int id) { runCatMenuItem (folder, id); });
}

// A new folder is the one action that ignores the folder argument: doNewFolder uses selectedFolder
// as the parent.
void KVBankBrowser::runCatMenuItem (const juce::File& folder, int id)
{
    switch (id)
    {
        case CatMenu::newFolder: return doNewFolder();
        case CatMenu::rename: return renameFolderPrompt (folder);
        case CatMenu::remove: return deleteFolder (folder);
        case CatMenu::reveal: return platform::revealFile (folder);
        default: return;
    }
}
