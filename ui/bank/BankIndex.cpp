/*
 * Turns a listing of preset files into an index that can be searched without touching the disk.
 * Each pass makes a new index: entries whose path and time still match are copied from the
 * previous one, and the rest are read until the pass's budget runs out. What is left over goes in
 * by name and folder alone, and as findCurrent does not hand such entries out, the next pass takes
 * them up.
 */
#include "ui/bank/BankIndex.h"

#include "platform/Paths.h"
#include "processor/storage/PresetFile.h"
#include "processor/storage/PresetRules.h"
#include "ui/bank/BankText.h"

#include <algorithm>

const BankIndex::Entry* BankIndex::findCurrent (const juce::File& file, juce::int64 mtime) const
{
    const auto found = byPath.find (file.getFullPathName());

    if (found == byPath.end())
        return nullptr;

    const auto& entry = entries[found->second];
    return entry.parsed && entry.mtime == mtime ? &entry : nullptr;
}

namespace bank
{
namespace
{
BankIndex::Entry makeEntry (const juce::File& root, const BankListing::Preset& preset, bool mayRead)
{
    BankIndex::Entry entry;
    entry.file = preset.file;
    entry.comparablePath = platform::comparablePath (preset.file.getFullPathName());
    // The scan's time, taken before the read: a write in between gives a newer time at the next
    // scan, and the file is read again.
    entry.mtime = preset.mtime;
    // Set even when the read below fails, so an unreadable file is not tried again until its time
    // changes.
    entry.parsed = mayRead;

    const auto trail = folderTrail (preset.file.getParentDirectory(), root);
    auto text = nameOf (preset.file) + " " + trail.joinIntoString (juce::File::getSeparatorString());

    if (PresetRecord record; mayRead && PresetFile::read (preset.file, record))
    {
        entry.readable = true;
        entry.description = record.note;
        entry.tags = record.tags;
        text << " " << record.note << " " << record.tags.joinIntoString (" ");

        for (const auto& tag : record.tags)
            entry.tagsLower.add (PresetRules::foldForSearch (tag));
    }

    entry.searchText = PresetRules::foldForSearch (text);
    return entry;
}

bool isUpToDate (const BankIndex& index, const BankListing& listing)
{
    // Equal sizes rule out deleted presets, the lookups new or changed ones. An entry still
    // unparsed fails its lookup, so an unfinished index does not pass.
    return index.entries.size() == listing.presets.size()
           && std::all_of (listing.presets.begin(), listing.presets.end(),
                           [&] (const auto& preset) { return index.findCurrent (preset.file, preset.mtime); });
}
} // namespace

std::shared_ptr<const BankIndex> buildIndex (const juce::File& root, const BankListing& listing,
                                             std::shared_ptr<const BankIndex> previous, const StopRequest& shouldStop)
{
    if (previous != nullptr && isUpToDate (*previous, listing))
        return previous;

    const auto index = std::make_shared<BankIndex>();
    index->entries.reserve (listing.presets.size());
    auto budget = readsPerPass;

    for (const auto& preset : listing.presets)
    {
        if (shouldStop && shouldStop())
            return nullptr;

        const auto* known = previous != nullptr ? previous->findCurrent (preset.file, preset.mtime) : nullptr;
        // A known entry costs no budget. With 4500 new presets, successive passes leave 2500, 500
        // and then 0 unparsed.
        index->entries.push_back (known != nullptr ? *known : makeEntry (root, preset, budget-- > 0));

        if (! index->entries.back().parsed)
            ++index->unparsedCount;
    }

    std::stable_sort (index->entries.begin(), index->entries.end(),
                      [] (const auto& a, const auto& b)
                      { return a.file.getFullPathName().compareNatural (b.file.getFullPathName()) < 0; });

    // Filled after the sort, because it holds positions.
    index->byPath.reserve (index->entries.size());

    for (size_t position = 0; position < index->entries.size(); ++position)
        index->byPath[index->entries[position].file.getFullPathName()] = position;

    return index;
}
} // namespace bank
