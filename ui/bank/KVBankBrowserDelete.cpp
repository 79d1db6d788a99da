/*
 * Moves the selected preset or folder to the Trash in two stages: a question in the warning panel,
 * then the move itself, run as that question's action. The item may disappear while the question
 * waits, so the second stage looks at the disk again. The stars and slots follow only after a
 * successful move, and a failed one leaves them untouched.
 */
#include "platform/Trash.h"
#include "processor/storage/PresetRules.h"
#include "processor/storage/Text.h"
#include "ui/bank/BankText.h"
#include "ui/bank/KVBankBrowser.h"
#include "ui/bank/WarningInlinePanel.h"

namespace
{
// One preset and no other file gives "which goes with it"; one preset and two other files make
// three, so the plural is used.
juce::String describeContents (const juce::File& folder)
{
    int presets = 0, others = 0;
    PresetRules::countFolder (folder, presets, others);

    if (presets + others == 0)
        return "It is empty.";

    return "It contains " + bank::countOf (presets, "preset")
           + (others > 0 ? " and " + bank::countOf (others, "other file") : juce::String())
           + (presets + others == 1 ? ", which goes with it." : ", which go with it.")
           + " You can put them back from the Trash.";
}
} // namespace

void KVBankBrowser::confirm (const juce::String& message, std::function<void()> action)
{
    hideSavePanel();
    warningPanel->ask (message, std::move (action));
}

void KVBankBrowser::doDelete()
{
    if (folderListClickedLast)
    {
        if (hasFolderTarget ("delete"))
            deleteFolder (selectedFolder);
    }
    else if (hasPresetTarget ("delete", "cannot be deleted here. To change what a new instance starts with, "
                                            + bank::howToChangeTheStartupDefault() + "."))
    {
        const auto preset = selectedPreset();
        // The action owns a copy of the path, so a list that is re-read behind the question cannot
        // redirect the deletion to another row.
        confirm ("Delete " + bank::quotedNameOf (preset) + "?", [this, preset] { deletePresetConfirmed (preset); });
    }
}

void KVBankBrowser::deletePresetConfirmed (const juce::File& preset)
{
    if (! preset.existsAsFile())
        return reportVanished (preset, bank::quotedNameOf (preset)
                                           + " is already gone (deleted or moved outside T519). "
                                             "It was NOT moved to the Trash.");

    if (! platform::moveToTrash (preset))
        return showStatus ("Could not move that preset to the Trash (permissions?). It was NOT deleted.");

    // Has to precede reportChange(): it adds the path to stalePaths and raises the generation
    // before the lists are re-read and the scan is started.
    const auto starsSaved = followDelete (preset);
    reportChange (juce::String ("Deleted (moved to the Trash).")
                  + (starsSaved ? "" : " Its star is still listed: the favorites list could not be saved."));
}

void KVBankBrowser::deleteFolder (const juce::File& folder)
{
    if (! folder.isDirectory())
        return reportVanished (folder, bank::describeVanishedFolder (folder) + " Nothing was deleted.");

    // The captured copy matters: doDelete() passes selectedFolder itself, which the confirmed
    // action reassigns while it still needs the old path.
    confirm ("Move the folder " + inQuotes (folder.getFileName()) + " to the Trash?\n\n" + describeContents (folder),
             [this, folder] { deleteFolderConfirmed (folder); });
}

void KVBankBrowser::deleteFolderConfirmed (const juce::File& folder)
{
    // Asked once, before the move: afterwards the folder is absent either way, and a success would
    // read as a vanished folder.
    const auto isThere = folder.isDirectory();

    if (isThere && ! platform::moveToTrash (folder))
        return showStatus ("Could not move that folder to the Trash.");

    // The next DELETE must not find itself aimed at the parent.
    selectedFolder = folder.getParentDirectory();
    folderListClickedLast = false;
    focusActiveList();

    if (! isThere)
        return reportVanished (folder, bank::describeVanishedFolder (folder)
                                           + " It was NOT moved to the Trash, and no stars were changed.");

    const auto starsSaved = followDelete (folder);
    reportChange ("Folder " + inQuotes (folder.getFileName()) + " moved to the Trash."
                  + (starsSaved ? "" : " Its stars are still listed: the favorites list could not be saved."));
}
