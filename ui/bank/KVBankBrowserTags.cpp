/*
 * Edits a preset's tags and description, either in the save panel or from an inline tag menu. The
 * panel route has two halves: opening notes the file's modification time, and confirming compares
 * the file with it before writing. The menu route keeps the preset and the offered tags with its
 * callback, so that an item id can be turned back into a tag; its editing items join the panel
 * route.
 */
#include "platform/Files.h"
#include "platform/LetterCase.h"
#include "processor/storage/PresetFile.h"
#include "processor/storage/PresetRules.h"
#include "processor/storage/Text.h"
#include "ui/bank/BankText.h"
#include "ui/bank/KVBankBrowser.h"
#include "ui/bank/SavePanel.h"

namespace
{
constexpr int maxTagsInMenu = 12;
constexpr int editTagsId = 1;
// Tag n gets the id 100 + n, so the twelve possible tags take 100 to 111 and stay clear of
// editTagsId.
constexpr int firstTagId = 100;
} // namespace

void KVBankBrowser::doEditMetadata()
{
    const auto preset = selectedPreset();

    if (preset == juce::File())
        return showStatus ("Select a preset first, then EDIT DESCRIPTION AND TAGS.");

    // Taken before the read: if the file changes in between, the older time makes the confirmation
    // refuse to write, where a later one would hide the change.
    const auto mtime = platform::modificationTime (preset);

    // The callback holds its own copy of the file, so the confirmation writes to the preset that
    // was opened even if the selection has moved since.
    if (PresetRecord record; PresetFile::read (preset, record))
        savePanel->open (SavePanel::Job::editMetadata, record,
                         [this, preset, mtime] { editMetadataConfirmed (preset, mtime); });
    else
        showStatus (unreadableMessage (preset, "nothing was changed"));
}

void KVBankBrowser::editMetadataConfirmed (const juce::File& preset, juce::int64 mtimeAtOpening)
{
    const auto name = bank::quotedNameOf (preset);

    // Every early return from here on leaves the panel open with the entered text; it is hidden
    // only after a successful write.
    if (! validateDescriptionAndTags())
        return;

    if (! preset.existsAsFile())
        return showStatus (name + " is gone (moved or deleted outside T519). Nothing was written.");

    if (PresetFile::changedOnDisk (preset, mtimeAtOpening))
        return showStatus (name
                           + " changed on disk since you opened EDIT DESCRIPTION AND TAGS (another instance, or the "
                             "Finder). Nothing was written - close this and reopen it to work from the current "
                             "contents.");

    if (! updateTexts (preset, savePanel->getEnteredDescription(),
                       PresetRules::splitTags (savePanel->getEnteredTags())))
        return showStatus ("Could not update that preset's description and tags.");

    hideSavePanel();
    reportChange ("Description and tags updated for " + name + ".");
}

void KVBankBrowser::showTagsForSelection()
{
    if (const auto preset = selectedPreset(); preset != juce::File())
        showTagMenu (preset, tagsButton.getBounds().getBottomLeft());
    else
        showStatus ("Select a preset first; TAGS edits the tags of one preset.");
}

void KVBankBrowser::showTagMenu (const juce::File& preset, juce::Point<int> position)
{
    juce::StringArray offeredTags;
    auto items = buildTagMenu (preset, offeredTags);

    showInlineMenu (position, std::move (items),
                    [this, preset, offeredTags] (int id) { runTagMenuItem (preset, offeredTags, id); });
}

// Lists the preset's own tags first, ticked, then the bank's others. offeredTags grows in step
// with the item ids, and runTagMenuItem relies on that to find the tag. After a failed read it
// stays empty and the only item is disabled.
InlineMenu::Page KVBankBrowser::buildTagMenu (const juce::File& preset, juce::StringArray& offeredTags) const
{
    InlineMenu::Page items { InlineMenu::makeHeader (bank::nameOf (preset) + " - tags") };
    PresetRecord record;

    if (! PresetFile::read (preset, record))
    {
        items.push_back (InlineMenu::makeItem (0, "(could not read that preset)", false));
        return items;
    }

    const auto stats = index != nullptr ? bank::bankTagStats (*index) : std::vector<bank::TagCount>();
    juce::StringArray offeredKeys;

    const auto addTagItem = [&] (const juce::String& tag, bool ticked)
    {
        // The limit covers both groups: a preset with five tags of its own leaves room for seven
        // from the bank.
        if (offeredTags.size() == maxTagsInMenu)
            return;

        // The folded key links a tag to its count. A tag that the index does not know, or any tag
        // while there is no index, shows a count of 0.
        const auto key = PresetRules::foldForSearch (tag);
        const auto found = std::find_if (stats.begin(), stats.end(), [&] (auto& stat) { return stat.key == key; });
        const auto text = tag + "  (" + juce::String (found != stats.end() ? found->count : 0) + ")";

        items.push_back (InlineMenu::makeItem (firstTagId + offeredTags.size(), text, true, ticked));
        offeredTags.add (tag);
        offeredKeys.add (key);
    };

    for (const auto& tag : record.tags)
        addTagItem (tag, true);

    // Compares folded keys, so a tag the preset already has is not offered again in another
    // spelling with the same key.
    for (const auto& stat : stats)
        if (! offeredKeys.contains (stat.key))
            addTagItem (stat.firstForm, false);

    items.push_back (InlineMenu::makeSeparator());
    items.push_back (InlineMenu::makeItem (editTagsId, "New tag..."));

    // With 30 tags in the bank and 12 offered, this reads "More tags... (30 in the bank)". It
    // shares its id with the item above, so both open the panel.
    if (const auto inBank = (int) stats.size(); inBank > offeredTags.size())
        items.push_back (InlineMenu::makeItem (editTagsId, "More tags... (" + juce::String (inBank) + " in the bank)"));

    return items;
}

void KVBankBrowser::runTagMenuItem (const juce::File& preset, const juce::StringArray& offeredTags, int id)
{
    if (id == editTagsId)
    {
        // doEditMetadata works on the selected preset, so the menu's preset has to be selected
        // first.
        selectPresetByPath (preset);
        doEditMetadata();

        // The user asked for a tag, so the tags get the keys.
        if (savePanel->isVisible())
            savePanel->giveTagsTheKeys();
    }
    else if (juce::isPositiveAndBelow (id - firstTagId, offeredTags.size()))
    {
        toggleTag (preset, offeredTags[id - firstTagId]);
    }
}

void KVBankBrowser::toggleTag (const juce::File& preset, const juce::String& tag)
{
    PresetRecord record;

    if (! PresetFile::read (preset, record))
        return showStatus ("Could not read that preset.");

    auto& tags = record.tags;
    // Case is ignored, so choosing "Bass" removes a stored "bass" and does not add a second form.
    const auto found = std::find_if (tags.begin(), tags.end(),
                                     [&tag] (const auto& own) { return platform::equalsIgnoringCase (own, tag); });
    // Settled before the list changes: adding a tag can move the array's storage, after which the
    // iterator must not be used.
    const auto adding = found == tags.end();

    if (adding)
    {
        tags.add (tag);

        // Only the local record has changed so far, so a refusal leaves the file as it was.
        // Removal skips these rules, so a tag that breaks them can still be taken off.
        if (! passesRule (PresetRules::validateTag (tag))
            || ! passesRule (PresetRules::validateTagList (PresetRules::normaliseTagList (tags))))
            return;
    }
    else
    {
        tags.remove ((int) std::distance (tags.begin(), found));
    }

    if (updateTexts (preset, record.note, tags))
        reportChange (inQuotes (tag) + (adding ? " added to " : " removed from ") + bank::quotedNameOf (preset) + ".");
    else
        showStatus ("Could not update that preset's tags.");
}
