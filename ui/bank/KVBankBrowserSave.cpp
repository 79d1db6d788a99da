/*
 * Saves the current sound over the loaded preset, as a new preset, or as the startup default. SAVE
 * and SAVE AS open the panel first, and their confirmed callbacks validate the entries and meet in
 * saveCore, which writes the file. finishSave then records the write, reports it and makes the
 * file the loaded preset, which also hides the panel. The startup default skips the form and
 * leaves the loaded preset as it is.
 */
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
constexpr auto defaultNote = "Loaded on every new instance of T519.";

/** True for a preset such as "Default 2" in the root, which the user may take for the startup preset. */
bool resemblesStartupDefault (const juce::File& preset)
{
    const auto startup = PresetFile::getDefaultPresetFile();

    // A prefix test in the root alone: "Default 2" and "Defaults" match, while the startup preset
    // itself and a "Default 2" in a subfolder don't.
    return ! platform::samePath (preset, startup)
           && platform::samePath (preset.getParentDirectory(), startup.getParentDirectory())
           && bank::nameOf (preset).startsWith (bank::nameOf (startup));
}
} // namespace

void KVBankBrowser::doSave (bool saveAs)
{
    if (saveAs)
    {
        if (hasFolderToSaveInto())
            savePanel->open (SavePanel::Job::saveAs, {}, [this] { saveAsConfirmed(); });

        return;
    }

    // One snapshot of the slot on show gives both the file and its deletedHere flag, so the
    // message for a missing file fits that file.
    const auto shown = processor.abSlots.getShown();
    const auto loaded = shown.file;

    if (loaded == juce::File())
        return showStatus ("Nothing loaded to overwrite. Use SAVE AS (or load a preset first).");

    if (! loaded.existsAsFile())
        return showStatus (PresetRules::describeMissingLoaded (loaded, shown.deletedHere));

    PresetRecord stored;
    // The result isn't needed to go on: the form opens even for an unreadable file, since saving
    // replaces its contents. The name comes from the file name, not from the stored record.
    PresetFile::read (loaded, stored);
    stored.name = PresetFile::nameWithRole (bank::nameOf (loaded));
    savePanel->open (SavePanel::Job::save, stored, [this, loaded] { saveConfirmed (loaded); });
}

bool KVBankBrowser::hasFolderToSaveInto()
{
    if (viewMode != ViewMode::folder)
        showStatus ("Pick a folder on the left to save into; " + viewName()
                    + " is a view, not a folder. SAVE (overwrite the loaded preset) still works from here.");

    return viewMode == ViewMode::folder;
}

bool KVBankBrowser::validateNewPresetName (const juce::String& name)
{
    if (! passesRule (PresetRules::validateName (name)))
        return false;

    // Tested on the name with its role applied, because that is the form the file name takes.
    const auto looksTemporary = PresetRules::isTempLeftover (PresetFile::nameWithRole (name));

    // An empty text means the rule is met, so passesRule returns true for it.
    return passesRule (looksTemporary ? "that ending (\"_temp\" and digits or the letters a to f) marks a temporary "
                                        "file, which search skips. Pick another name."
                                      : "");
}

bool KVBankBrowser::validateDescriptionAndTags()
{
    // The tags are checked once the description passes, so one complaint is shown at a time.
    return passesRule (PresetFile::noteLengthHint (savePanel->getEnteredDescription()))
           && passesRule (PresetRules::validateTagList (savePanel->getEnteredTags()));
}

void KVBankBrowser::saveConfirmed (const juce::File& presetAtOpening)
{
    // The host may restore its state at any moment, and the form is about the preset that it shows.
    if (const auto loaded = processor.getLoadedPresetFile(); ! platform::samePath (loaded, presetAtOpening))
    {
        // The form holds the texts of the earlier preset, so it is closed rather than used on the
        // one loaded now.
        hideSavePanel();
        return showStatus (loaded == juce::File() ? "There is nothing loaded to overwrite any more (the host restored "
                                                    "this session's state). Use SAVE AS."
                                                  : "Another preset is loaded now (the host restored this session's "
                                                    "state). Nothing was written.");
    }

    if (validateDescriptionAndTags())
        saveCore (bank::nameOf (presetAtOpening), false);
}

void KVBankBrowser::saveAsConfirmed()
{
    // The category list stays within reach while the form is open.
    if (const auto name = savePanel->getEnteredName();
        validateNewPresetName (name) && validateDescriptionAndTags() && hasFolderToSaveInto())
        saveCore (name, true);
}

void KVBankBrowser::saveCore (const juce::String& name, bool saveAs)
{
    auto record = processor.capturePreset (name, savePanel->getEnteredDescription());
    record.tags = PresetRules::splitTags (savePanel->getEnteredTags());

    // An error stops the save before anything is written. An empty replaced means that target is
    // written directly; otherwise the loaded file is to end up under a new name.
    const auto [target, replaced, error] = PresetRules::checkSave (
        processor.getLoadedPresetFile(), processor.getLoadedPresetMtime(), selectedFolder, saveAs, record.name);

    if (error.isNotEmpty())
        return showStatus (error);

    const auto saved = "Saved " + record.name;

    if (replaced == juce::File())
    {
        if (! PresetFile::write (target, record))
            return showStatus ("Could not write that file.");

        // Just for SAVE, where someone overwriting "Default 2" might believe that the startup
        // sound has changed.
        const auto reassure = ! saveAs && resemblesStartupDefault (target);
        return finishSave (target, saved + (reassure ? " - your startup Default is kept unchanged" : ""));
    }

    // Written first and renamed second, so that at no moment are there two presets, or none.
    if (! PresetFile::write (replaced, record))
        return showStatus ("Could not write that file. Nothing was changed.");

    // The new contents are already in the old file, so this still finishes as a save, with the old
    // path as the loaded preset.
    if (! PresetFile::renameFile (replaced, target))
        return finishSave (replaced, "Saved, but could not rename the file to " + inQuotes (record.name)
                                         + " (something took that name, or permissions). "
                                           "The name will follow on the next save.");

    const auto stars = followMove (replaced, target);
    finishSave (target, saved
                            + (stars.saved ? ""
                                           : " Its star DID NOT FOLLOW the new name: "
                                             "the favorites list could not be saved."));
}

void KVBankBrowser::finishSave (const juce::File& preset, const juce::String& sentence)
{
    // The slots are told of the write first; adoptAsLoaded comes last and selects the preset in
    // the list that the change left behind.
    processor.abSlots.presetWritten (preset);
    reportChange (sentence);
    adoptAsLoaded (preset);
}

void KVBankBrowser::saveStartupDefault()
{
    const auto file = PresetFile::getDefaultPresetFile();
    auto record = processor.capturePreset (bank::nameOf (file), defaultNote);

    // Tags and description that the user gave the existing default survive. A note of blanks
    // counts as none and gets defaultNote. If there is no readable default yet, the fresh record
    // is used as it is.
    if (PresetRecord stored; PresetFile::read (file, stored))
    {
        record.tags = stored.tags;

        if (stored.note.trim().isNotEmpty())
            record.note = stored.note;
    }

    if (! PresetFile::write (file, record, &processor))
        return showStatus ("Could not write the startup default.");

    // finishSave isn't used here, because it would make the default the loaded preset, and a later
    // SAVE would then overwrite it.
    processor.abSlots.presetWritten (file);
    reportChange ("Saved as the startup default (in the bank root); every new insert of T519 starts here. To change "
                  "it again, "
                  + bank::howToChangeTheStartupDefault() + ".");
    // The default lies in the bank root, so that folder has to be shown before its row can be
    // selected.
    selectFolder (folders.getFirst());
    selectPresetByPath (file);
}
