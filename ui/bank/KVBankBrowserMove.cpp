/*
 * Handles drops on the category list: a preset or folder is moved on disk, or a preset is starred
 * when it lands on Favorites. The drag description tells the two kinds apart, and the row picks
 * the action. Both move methods check everything first, then rename the file or folder to its new
 * path, and then call followMove so that the stars can follow. From that rename on the move
 * stands, and trouble with stars is merely added to the status sentence.
 */
#include "platform/Paths.h"
#include "processor/storage/PresetFile.h"
#include "processor/storage/Text.h"
#include "ui/bank/BankText.h"
#include "ui/bank/KVBankBrowser.h"

namespace
{
juce::String describeFailedMove (const juce::String& what, const juce::String& place)
{
    return "Could not move " + what + " to " + place
           + ". Something took that name just now, or the folder refused the write. Nothing was moved.";
}

juce::String describeClash (const juce::String& what, const juce::String& place)
{
    return place + " already has a " + what + ". Rename one of them first; nothing was moved.";
}
} // namespace

void KVBankBrowser::handleCategoryDrop (const juce::String& description, int row)
{
    // A folder's description is folderDragPrefix followed by its path, while a preset's is the
    // bare path that getDragSourceDescription returns.
    const auto isFolderDrag = description.startsWith (bank::folderDragPrefix);
    const juce::File item (description.substring (isFolderDrag ? bank::folderDragPrefix.length() : 0));

    if (row == favouritesRow && isFolderDrag)
        showStatus ("Folders cannot be favorites. Star the presets inside it instead.");
    else if (row == favouritesRow)
        starDroppedPreset (item);
    else if (row == searchRow)
        showStatus ("Search is a view, not a place. Drop it on a folder, or on Favorites to star it.");
    else if (isFolderDrag)
        moveFolderTo (item, folders[row - firstFolderRow]);
    else
        movePresetTo (item, folders[row - firstFolderRow]);
}

// Reports a missing folder itself, so callers just return on false. The folder may have
// disappeared outside the program since the list was read.
bool KVBankBrowser::isValidDestination (const juce::File& folder)
{
    const auto isThere = folder.isDirectory();

    if (! isThere)
        reportVanished (folder, "That folder is no longer in the bank. Nothing was moved.");

    return isThere;
}

void KVBankBrowser::movePresetTo (const juce::File& preset, const juce::File& destination)
{
    const auto name = bank::quotedNameOf (preset);

    if (! preset.existsAsFile())
        return reportVanished (preset, name + " is gone (deleted or moved outside T519). Nothing was moved.");

    // The startup preset is looked up at a fixed path in the bank root, so moving it would leave
    // new instances without it.
    if (isStartupDefault (preset))
        return showStatus ("\"Default\" is the startup preset and stays in the bank root. Nothing was moved.");

    if (! isValidDestination (destination))
        return;

    const auto root = folders.getFirst();
    const auto place = platform::samePath (destination, root) ? bank::describePlace (root, root)
                                                              : inQuotes (destination.getFileName());
    const auto target = platform::childOf (destination, preset.getFileName());

    // This has to come before the clash test. For a preset dropped on its own folder, target is
    // the preset itself, which exists and would be reported as a clash.
    if (platform::samePath (preset.getParentDirectory(), destination))
        return showStatus (name + " is already in " + place + ".");

    if (target.existsAsFile())
        return showStatus (describeClash (name, place));

    if (! PresetFile::renameFile (preset, target))
        return showStatus (describeFailedMove (name, place));

    // The file is already at its new path here. leftBehind counts stars that couldn't follow, and
    // saved tells whether the favorites list was written; each adds its own sentence.
    const auto stars = followMove (preset, target);
    auto sentence = "Moved " + name + " to " + place + ".";

    if (stars.leftBehind > 0)
        sentence += " ITS STAR DID NOT FOLLOW: that folder's name holds a character the favorites list cannot store. "
                    "Rename the folder and star it again.";

    if (! stars.saved)
        sentence += " ITS STAR DID NOT FOLLOW: the favorites list could not be saved.";

    selectedFolder = destination;
    reportChange (sentence);
    // The old path no longer exists, so the selection is made by the new one.
    selectPresetByPath (target);
}

void KVBankBrowser::moveFolderTo (const juce::File& folder, const juce::File& destination)
{
    const auto name = inQuotes (folder.getFileName());

    if (! folder.isDirectory())
        return reportVanished (folder, bank::describeVanishedFolder (folder) + " Nothing was moved.");

    if (! isValidDestination (destination))
        return;

    // A folder can't become its own descendant: moving "Bass" to "Bass/Deep" would need a parent
    // that moves along with it. Dropping a folder on itself ends here too.
    if (bank::isAtOrInside (destination, folder))
        return showStatus ("Cannot move " + name + " inside itself.");

    const auto place = bank::describePlace (destination, folders.getFirst());
    const auto target = platform::childOf (destination, folder.getFileName());

    if (platform::samePath (folder.getParentDirectory(), destination))
        return showStatus (name + " is already in " + place + ".");

    // exists() also finds a plain file of that name, which blocks a folder just as another folder
    // would. There is no merging of two folders with the same name.
    if (target.exists())
        return showStatus (describeClash ("folder called " + name, place));

    if (! PresetFile::renameFile (folder, target))
        return showStatus (describeFailedMove ("folder " + name, place));

    const auto stars = followMove (folder, target);
    auto sentence = "Moved folder " + name + " to " + place + ", with everything in it.";

    // One folder may hold many starred presets, so the number is given, unlike for a single
    // preset.
    if (stars.leftBehind > 0)
        sentence += " " + juce::String (stars.leftBehind)
                    + " star(s) inside DID NOT FOLLOW: the destination folder's name holds a character the favorites "
                      "list cannot store. Rename it and star them again.";

    if (! stars.saved)
        sentence += bank::starsInsideNotSaved;

    // The browser goes to the folder that received the drop, not into the moved folder.
    selectedFolder = destination;
    reportChange (sentence);
}
