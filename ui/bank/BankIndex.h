#pragma once

#include "ui/bank/BankListing.h"

#include <memory>
#include <unordered_map>

/** What every preset says about itself, so that searching and hovering read no file. Never changed once built, and
    so free to be shared between threads.
*/
struct BankIndex
{
    struct Entry
    {
        juce::File file;

        /** The path as platform::comparablePath gives it. */
        juce::String comparablePath;
        juce::int64 mtime = 0;

        /** Name, folder, description and tags, folded for search. */
        juce::String searchText;
        juce::String description;
        juce::StringArray tags, tagsLower;

        /** Whether the file has been read yet, and whether it then turned out to be a preset. */
        bool parsed = false;
        bool readable = false;
    };

    /** The entry for this file, provided that it was read from the file as it was at `mtime`. */
    const Entry* findCurrent (const juce::File& file, juce::int64 mtime) const;

    /** By full path, in natural order. */
    std::vector<Entry> entries;
    std::unordered_map<juce::String, size_t> byPath;

    /** Entries known by name and folder only, which a later pass will read. */
    int unparsedCount = 0;
};

namespace bank
{
inline constexpr int readsPerPass = 2000;

/** Reads the presets that `previous` (which may be null) does not know as they are now, up to readsPerPass of them.
    Returns `previous` itself when it knows exactly these, and null when asked to stop.
*/
std::shared_ptr<const BankIndex> buildIndex (const juce::File& root, const BankListing&,
                                             std::shared_ptr<const BankIndex> previous,
                                             const StopRequest& shouldStop = {});
} // namespace bank
