/*
 * Decides what the browser's strip says and when it is repainted. A passing status message
 * outranks the hover hint, which outranks the selected preset's info, with a text for the view as
 * the last resort. The three are stored separately, so when a status expires the text beneath it
 * shows again without being worked out anew.
 */
#include "platform/Files.h"
#include "processor/storage/PresetFile.h"
#include "processor/storage/Text.h"
#include "ui/bank/BankText.h"
#include "ui/bank/KVBankBrowser.h"
#include "ui/common/HelpSwitch.h"

namespace
{
constexpr int statusHoldMs = 4000;
constexpr auto unreadableText = "(unreadable preset)";

juce::String summarise (bool readable, const juce::StringArray& tags, const juce::String& description)
{
    return readable ? bank::summaryLine (tags, description) : juce::String ("  ") + unreadableText;
}
} // namespace

juce::String KVBankBrowser::getStripText() const
{
    // The order is the priority: with no status, a hover hint of "Names a new preset." hides the
    // info text until the pointer moves away.
    for (const auto& text : { statusText, hoverText, infoText })
        if (text.isNotEmpty())
            return text;

    if (viewMode == ViewMode::search)
        return searchSummary();

    return "hover a preset to read what it does. Click loads; double-click loads and closes.";
}

juce::String KVBankBrowser::searchSummary() const
{
    return bank::searchStatusText (index.get(), searchBox.getText(), matchCount, starToggle.getToggleState());
}

void KVBankBrowser::showStatus (const juce::String& text)
{
    // A hidden browser has no strip to read, so the text goes to onMessage, if one is set, and the
    // stored status is left alone.
    if (! isVisible())
    {
        juce::NullCheckedInvocation::invoke (onMessage, text);
        return;
    }

    statusText = text;
    statusShownAt = juce::Time::getMillisecondCounter();
    repaint (stripArea);
}

void KVBankBrowser::expireStatus (juce::uint32 now)
{
    // The unsigned subtraction survives the counter's wrap: shown at 4294967000 and checked at
    // 704, the age is 1000 ms and the text stays. An age of exactly 4000 still stays; 4001 clears
    // it.
    if (statusText.isNotEmpty() && (int) (now - statusShownAt) > statusHoldMs)
    {
        statusText.clear();
        repaint (stripArea);
    }
}

// An empty message means the rule is met. A failure is shown at once and returns false, so checks
// chained with || stop at the first one that fails.
bool KVBankBrowser::passesRule (const juce::String& message)
{
    if (message.isNotEmpty())
        showStatus (capitaliseFirst (message));

    return message.isEmpty();
}

juce::String KVBankBrowser::unreadableMessage (const juce::File& preset, const juce::String& what)
{
    return preset.existsAsFile() ? "Could not read that file." : "That preset moved or vanished; " + what + ".";
}

void KVBankBrowser::updateInfoStrip()
{
    const auto preset = selectedPreset();

    // Both branches set the text, so nothing is left over from the previous selection. A failed
    // read counts as unreadable only if a preset is selected.
    if (PresetRecord record; PresetFile::read (preset, record))
        infoText = bank::infoLine (record.tags, record.note);
    else
        infoText = preset == juce::File() ? "" : unreadableText;

    repaint (stripArea);
}

void KVBankBrowser::updateHoverHint()
{
    const auto pointer = presetList.getMouseXYRelative();
    // The rows are child components of the list, so the test for the pointer has to include
    // children. Over the empty part below the last row the position gives -1, and the hint for the
    // control is used instead.
    const auto row = presetList.isMouseOver (true) ? presetList.getRowContainingPosition (pointer.x, pointer.y) : -1;
    const auto hint = row >= 0 ? bank::nameOf (presets[row]) + hoverSummary (presets[row]) : controlHint();

    if (std::exchange (hoverText, hint) != hint)
        repaint (stripArea);
}

juce::String KVBankBrowser::hoverSummary (const juce::File& preset)
{
    const auto mtime = platform::modificationTime (preset);

    // An index entry that matches the file's present modification time saves reading the file
    // while the pointer rests on it.
    if (const auto* entry = index != nullptr ? index->findCurrent (preset, mtime) : nullptr)
        return summarise (entry->readable, entry->tags, entry->description);

    // The first hover creates an empty entry, which the test below fills. An unreadable preset
    // also gets a non-empty text, so it is not read again until its modification time changes or
    // rebuildView clears the cache.
    auto& cached = hoverCache[preset.getFullPathName()];

    if (cached.text.isEmpty() || cached.mtime != mtime)
    {
        PresetRecord record;
        const auto readable = PresetFile::read (preset, record);
        cached = { mtime, summarise (readable, record.tags, record.note) };
    }

    return cached.text;
}

juce::String KVBankBrowser::controlHint() const
{
    struct Hint
    {
        const juce::Component& control;
        bool applies;
        const char* text;
    };

    // The first entry that applies and lies under the pointer wins, so a conditional entry must
    // stand before the general one for the same control, as with rename and delete. The conditions
    // are worked out afresh on each call.
    const Hint hints[] = {
        { categoryList, true,
          "Click a folder to show its presets. Drag a preset onto a folder to move it. "
          "Right-click to add, rename, or delete." },
        { presetList, viewMode == ViewMode::favourites,
          "Starred presets from across the bank. Click a preset's star to unstar it." },
        { presetList, viewMode == ViewMode::search,
          "Presets matching every word you typed. Click to load; double-click to load and close." },
        { presetList, viewMode == ViewMode::folder,
          "Click to load; double-click to load and close. Click the star to add a favorite. Right-click for more." },
        { newFolderButton, true, "Creates a folder inside the selected folder." },
        { saveButton, true,
          "Opens a form for the preset you loaded, with its description and tags filled in, ready to type. OK "
          "writes the settings into it, under its own name and folder, with the description and tags as you leave "
          "them. Nothing loaded? Use SAVE AS." },
        { saveAsButton, true, "Names a new preset." },
        { renameButton, renameAimsAtFolder(),
          "Renames the FOLDER highlighted on the left, because that is what you clicked last. "
          "The presets inside keep their own names untouched." },
        { renameButton, true,
          "Renames the selected preset and re-edits its description. "
          "Click a folder on the left first if you mean to rename the folder." },
        { deleteButton, folderListClickedLast, "Moves the selected folder and everything in it to the Trash." },
        { deleteButton, true, "Moves the selected preset to the Trash." },
        { closeButton, true, "Closes the browser. Nothing is saved or discarded by closing." },
        { searchBox, true, "Search names, folders, descriptions, and tags. Start a word with # to search tags only." },
        { tagsButton, true, "Add or remove tags for this preset. Choose New tag... to create one." },
        { starToggle, true,
          "While lit, search results are restricted to favorites. It stacks with the search box; nothing else does." },
    };

    // With hints switched off the result is empty, and the strip falls through to the info text.
    if (shouldShowHelpHints())
        for (const auto& hint : hints)
            if (hint.applies && hint.control.isMouseOver (true))
                return hint.text;

    return {};
}
