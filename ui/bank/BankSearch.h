#pragma once

#include "ui/bank/BankIndex.h"

#include <unordered_set>

namespace bank
{
/** Full paths as platform::comparablePath gives them. */
using PathSet = std::unordered_set<juce::String>;

inline constexpr int maxSearchRows = 500;

struct SearchResult
{
    /** The first maxSearchRows matches. */
    juce::Array<juce::File> rows;
    int matchCount = 0;
};

/** The presets that match every word of the query, in the index's order.

    `gone` holds presets and folders that the index may still know but the disk does not. With `only`, nothing outside
    that set matches.
*/
SearchResult search (const BankIndex&, const juce::String& query, const juce::Array<juce::File>& gone = {},
                     const PathSet* only = nullptr);

/** What the status strip says about a search. The index is null until the first pass has ended. */
juce::String searchStatusText (const BankIndex*, const juce::String& query, int matchCount, bool favouritesOnly);

struct TagCount
{
    /** The tag folded for search, and as it was first met. */
    juce::String key, firstForm;
    int count = 0;
};

/** Every tag in the bank, the most used first. */
std::vector<TagCount> bankTagStats (const BankIndex&);
} // namespace bank
