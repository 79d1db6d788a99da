/*
 * Renames presets and folders and creates new folders, each in two stages. The first stage checks
 * that there is a target and opens the save panel with a callback; the confirmed stage runs when
 * the form is accepted. Since the disk may change while the form is open, the rename callbacks
 * check their target again before touching it. A refused name leaves the panel open for another
 * try, and success ends by hiding it.
 */
#include "platform/Files.h"
#include "platform/Paths.h"
#include "processor/PluginProcessor.h"
#include "processor/storage/PresetFile.h"
#include "processor/storage/PresetRules.h"
#include "processor/storage/Text.h"
#include "ui/bank/BankText.h"
#include "ui/bank/KVBankBrowser.h"
#include "ui/bank/SavePanel.h"

namespace
{
/** Why the preset is no longer the one that the form was filled from, or "". */
juce::String describeChangeSinceOpening (const juce::File& preset, juce::int64 mtimeAtOpening)
{
    const auto name = bank::quotedNameOf (preset);

    // The tests run from the widest cause to the narrowest. With the folder gone the preset is
    // missing too, so testing the file first would hide the real reason. Likewise a folder under
    // the preset's name fails existsAsFile and would be reported as merely gone.
    if (! preset.getParentDirectory().isDirectory())
        return "The folder that held " + name
               + " was renamed, moved or deleted outside T519. T519 does not guess which folder it became. "
                 "Nothing was renamed - close this, find the preset in the browser and rename it there.";

    if (preset.isDirectory())
        return "A folder now has the name " + name + ". The preset file is gone. Nothing was renamed.";

    if (! preset.existsAsFile())
        return name + " is gone (moved or deleted outside T519). Nothing was renamed.";

    if (PresetFile::changedOnDisk (preset, mtimeAtOpening))
        return name
               + " changed on disk since you opened RENAME (another instance, or the Finder). "
                 "Nothing was renamed - close this and reopen RENAME to work from the current contents.";

    return {};
}
} // namespace

bool KVBankBrowser::hasFolderTarget (const juce::String& verb)
{
    // Both refusals show their own message, so callers just return on false. The bank root is
    // refused because isInside holds for folders below it, not for the root itself.
    if (viewMode != ViewMode::folder)
        showStatus (viewName() + " is a view, not a folder. Click a preset to " + verb
                    + " it, or pick a folder on the left.");
    else if (! platform::isInside (selectedFolder, folders.getFirst()))
        showStatus ("That is the preset bank itself, not a folder. Select a folder to " + verb + " it.");
    else
        return true;

    return false;
}

// The refusalForDefault text completes a sentence that begins with "Default" being the startup
// preset, so it has to start with a verb.
bool KVBankBrowser::hasPresetTarget (const juce::String& verb, const juce::String& refusalForDefault)
{
    if (const auto preset = selectedPreset(); preset == juce::File())
        showStatus ("Select a preset to " + verb + ", or pick a folder on the left.");
    else if (isStartupDefault (preset))
        showStatus ("\"Default\" is the startup preset and " + refusalForDefault);
    else
        return true;

    return false;
}

bool KVBankBrowser::renameAimsAtFolder() const
{
    // A selected preset wins even when the folder list was clicked last.
    return folderListClickedLast && presetList.getSelectedRow() < 0;
}

void KVBankBrowser::doRename()
{
    if (renameAimsAtFolder())
    {
        if (hasFolderTarget ("rename"))
            renameFolderPrompt (selectedFolder);

        return;
    }

    if (! hasPresetTarget ("rename", "cannot be renamed. Every new instance looks for it by that name."))
        return;

    const auto preset = selectedPreset();
    // Taken before the contents are read. If the file changes between the two steps, the older
    // time no longer matches at confirmation and the rename is refused; the other way round, that
    // change would go unnoticed.
    const auto mtime = platform::modificationTime (preset);

    if (PresetRecord record; PresetFile::read (preset, record))
        savePanel->open (SavePanel::Job::renamePreset, record,
                         [this, preset, mtime] { renameConfirmed (preset, mtime); });
    else
        showStatus (unreadableMessage (preset, "nothing was renamed"));
}

void KVBankBrowser::renameConfirmed (const juce::File& preset, juce::int64 mtimeAtOpening)
{
    if (! validateNewPresetName (savePanel->getEnteredName()) || ! validateDescriptionAndTags())
        return;

    if (const auto change = describeChangeSinceOpening (preset, mtimeAtOpening); change.isNotEmpty())
        return showStatus (change);

    // nameWithRole may return something other than what was typed, so the name that will really be
    // used is validated again.
    const auto name = PresetFile::nameWithRole (savePanel->getEnteredName());

    if (! passesRule (PresetRules::validateName (name)))
        return;

    const auto target = platform::childOf (preset.getParentDirectory(), name + kPresetExtension);

    // A target that is the preset itself is no clash, so an unchanged name gets past this check,
    // for instance when just the tags were edited.
    if (! platform::samePath (target, preset) && target.existsAsFile())
        return showStatus (inQuotes (name) + " already exists there. Nothing was renamed.");

    if (! PresetFile::renameFile (preset, target))
        return showStatus ("Could not rename that file to " + inQuotes (name)
                           + ". Something took that name just now, or the folder refused the write. "
                             "Nothing was renamed.");

    // Asked with the old path, so it must come before followMove, which is told about the new one.
    const auto isShownInBar = processor.abSlots.getShown().names (preset);

    const auto stars = followMove (preset, target);
    auto sentence = "Renamed to " + name;

    // The texts go into the file at its new path. A failure here doesn't undo the rename; it just
    // extends the sentence.
    if (! updateTexts (target, savePanel->getEnteredDescription(), PresetRules::splitTags (savePanel->getEnteredTags()),
                       name))
        sentence += ", but could not update the file's contents - its description and tags are still the old ones.";

    if (! stars.saved)
        sentence += " Its star DID NOT FOLLOW: the favorites list could not be saved.";

    if (isShownInBar)
        juce::NullCheckedInvocation::invoke (onPresetNameChanged, name);

    reportChange (sentence);
    selectPresetByPath (target);
    // Hidden last, since the description and tags are read from the panel above.
    hideSavePanel();
}

void KVBankBrowser::renameFolderPrompt (const juce::File& folder)
{
    if (! folder.isDirectory())
        return reportFolderGoneBeforeRename (folder);

    // For a folder the form needs a name to start from; the other fields of the record stay at
    // their defaults.
    PresetRecord texts;
    texts.name = folder.getFileName();

    savePanel->open (
        SavePanel::Job::renameFolder, texts, [this, folder] { renameFolderConfirmed (folder); },
        "Rename the folder. The presets inside keep their own names untouched.");
}

void KVBankBrowser::renameFolderConfirmed (const juce::File& folder)
{
    if (! folder.isDirectory())
        return reportFolderGoneBeforeRename (folder);

    const auto name = savePanel->getEnteredName();

    if (! passesRule (PresetRules::validateName (name)))
        return;

    // An exact comparison: the same name just closes the form, while "pads" to "Pads" goes on as a
    // real rename.
    if (name == folder.getFileName())
        return hideSavePanel();

    const auto target = platform::childOf (folder.getParentDirectory(), name);

    // Anything at the target blocks the rename, file or folder, unless it is this very folder.
    if (! platform::samePath (target, folder) && target.exists())
        return showStatus (inQuotes (name) + " already exists.");

    if (! PresetFile::renameFile (folder, target))
        return showStatus ("Could not rename that folder to " + inQuotes (name)
                           + ". Something took that name just now, or the bank refused the write.");

    // Remembered before the change is reported, because the list is about to show another folder
    // path.
    const auto selected = selectedPreset();
    const auto stars = followMove (folder, target);

    reportChange ("Folder renamed to " + inQuotes (name) + "." + (stars.saved ? "" : bank::starsInsideNotSaved));
    selectFolder (target);

    // A selected preset inside the folder has a new path now: with "Bass" renamed to "Low",
    // "Bass/Sub" is looked up as "Low/Sub". Other selections aren't restored.
    if (platform::isInside (selected, folder))
        selectPresetByPath (bank::afterMove (selected, folder, target));

    hideSavePanel();
}

void KVBankBrowser::reportFolderGoneBeforeRename (const juce::File& folder)
{
    // Both stages come here, and the form has no use once its folder is gone.
    hideSavePanel();
    reportVanished (folder, bank::describeVanishedFolder (folder) + " Nothing was renamed.");
}

void KVBankBrowser::doNewFolder()
{
    if (viewMode != ViewMode::folder)
        return showStatus ("Pick a folder on the left first; " + viewName()
                           + " is a view, not a place a folder can go inside.");

    // The parent is captured when the form opens, so picking another folder meanwhile doesn't
    // change where the new one goes.
    savePanel->open (
        SavePanel::Job::newFolder, {}, [this, parent = selectedFolder] { newFolderConfirmed (parent); },
        "The new folder goes inside " + bank::describePlace (selectedFolder, folders.getFirst())
            + ". Right-click a folder to create one inside that folder instead.");
}

void KVBankBrowser::newFolderConfirmed (const juce::File& parent)
{
    const auto name = savePanel->getEnteredName();

    if (! passesRule (PresetRules::validateName (name)))
        return;

    const auto target = platform::childOf (parent, name);

    if (target.isDirectory())
        return showStatus ("Folder " + inQuotes (name) + " already exists.");

    // createFolder returns an error text, which is empty on success.
    if (PresetFile::createFolder (target).isNotEmpty())
        return showStatus ("Could not create that folder (permissions?)");

    // SAVE keeps the loaded preset in its own folder, so it is not what fills this one.
    reportChange (
        "Folder " + inQuotes (name)
        + " ready and selected: SAVE AS saves a new preset into it, and a preset dragged onto it moves there.");
    selectFolder (target);
    hideSavePanel();
}
