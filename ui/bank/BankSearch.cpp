/*
 * Answers queries from a BankIndex in memory and words the outcome for the status strip. The
 * search goes through the entries in order and counts on past the row limit; that count and the
 * index's unparsedCount decide which sentence searchStatusText picks. The tag statistics group the
 * tags of the same entries by their folded form, so both cover just what has been read so far.
 */
#include "ui/bank/BankSearch.h"

#include "processor/storage/PresetRules.h"
#include "processor/storage/Text.h"

#include <algorithm>
#include <map>

namespace bank
{
namespace
{
// Letter case counts: after a rename that changes nothing else, the new name is not the one that has gone.
bool isStale (const juce::File& preset, const juce::Array<juce::File>& gone)
{
    const std::string_view path = preset.getFullPathName().toRawUTF8();

    return std::any_of (gone.begin(), gone.end(),
                        [path] (const juce::File& item)
                        {
                            const std::string_view start = item.getFullPathName().toRawUTF8();
                            // Equality comes first, so a path that gets to the second test and
                            // starts with `start` is longer and has a character at that place. The
                            // separator keeps /bank/Bassline from counting as inside /bank/Bass.
                            return path == start
                                   || (path.starts_with (start)
                                       && path[start.size()] == (char) juce::File::getSeparatorChar());
                        });
}

bool compareTagCounts (const TagCount& a, const TagCount& b)
{
    // Equal counts fall back to the key, which gives ties a settled order.
    return a.count != b.count ? a.count > b.count : a.key.compareIgnoreCase (b.key) < 0;
}
} // namespace

SearchResult search (const BankIndex& index, const juce::String& query, const juce::Array<juce::File>& gone,
                     const PathSet* only)
{
    const auto words = PresetRules::searchTokens (query);
    SearchResult result;

    for (const auto& entry : index.entries)
    {
        const auto matches = [&entry] (const juce::String& word)
        { return PresetRules::tokenMatches (word, entry.searchText, entry.tagsLower); };

        // Without words all_of is true, so an entry passes the first test. A null `only` sets no
        // limit, whereas an empty set lets nothing through.
        if (! std::all_of (words.begin(), words.end(), matches) || isStale (entry.file, gone)
            || (only != nullptr && ! only->contains (entry.comparablePath)))
            continue;

        // With 730 matches the rows stop at 500 while the count goes on to 730, which the status
        // text reports.
        if (++result.matchCount <= maxSearchRows)
            result.rows.add (entry.file);
    }

    return result;
}

juce::String searchStatusText (const BankIndex* index, const juce::String& query, int matchCount, bool favouritesOnly)
{
    const auto shown = inQuotes (query.trim());

    if (index == nullptr)
        return "still reading the bank - " + shown + " will be answered as soon as the first pass finishes.";

    const juce::String matches (matchCount), unread (index->unparsedCount);
    const auto stillReading = index->unparsedCount > 0;

    if (matchCount > maxSearchRows)
        return "showing the first " + juce::String (maxSearchRows) + " of " + matches + " matches - type another word.";

    if (matchCount > 0)
        return matches + (matchCount == 1 ? " match" : " matches") + " for " + shown
               + " - the folder each one lives in is on the right."
               + (stillReading ? " Still reading " + unread + " presets." : juce::String());

    // Must come before the last case: while presets are unread, finding nothing is not yet an
    // answer.
    if (stillReading)
        return "no match yet for " + shown + " - still reading " + unread + " of "
               + juce::String ((int) index->entries.size()) + " presets.";

    return "nothing matches " + shown + ". Descriptions and tags are searched too; type #tag to search tags only."
           + (favouritesOnly ? " The star is lit, so only favorites were considered." : "");
}

std::vector<TagCount> bankTagStats (const BankIndex& index)
{
    std::map<juce::String, TagCount> byKey;

    // The two tag lists run side by side, as makeEntry adds one folded form per tag. try_emplace
    // leaves an existing item alone, so the first spelling in index order stays while the count
    // grows: Warm and then warm, if they fold alike, give firstForm Warm and count 2.
    for (const auto& entry : index.entries)
        for (int tag = 0; tag < entry.tags.size(); ++tag)
            if (const auto& key = entry.tagsLower[tag]; key.isNotEmpty())
                ++byKey.try_emplace (key, TagCount { key, entry.tags[tag] }).first->second.count;

    std::vector<TagCount> stats;

    for (const auto& item : byKey)
        stats.push_back (item.second);

    std::stable_sort (stats.begin(), stats.end(), compareTagCounts);
    return stats;
}
} // namespace bank
