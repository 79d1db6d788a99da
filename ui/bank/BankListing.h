#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <vector>

/** What the bank's folders hold, found without opening a file. */
struct BankListing
{
    struct Preset
    {
        juce::File file;
        juce::int64 mtime = 0;
    };

    /** Both in the order the system gave them. The root is not among the folders. */
    juce::Array<juce::File> folders;
    std::vector<Preset> presets;

    bool hasEntries = false;

    /** Changes when any file or folder, a preset or not, comes, goes or is written to. */
    juce::uint64 fingerprint = 0;
};

namespace bank
{
/** Asked often during long work, which ends early once it says true. May be empty. */
using StopRequest = std::function<bool()>;

/** Walks the whole tree, leaving out hidden entries, links and the leftovers of interrupted saves. Any thread. */
BankListing scanDirectory (const juce::File& root, const StopRequest& shouldStop = {});

/** The presets directly in a folder as the list shows them: "Default" first, then in natural order. */
juce::Array<juce::File> listFolder (const juce::File& folder);

/** Where a path stands in a list, or -1. */
int indexOfPath (const juce::Array<juce::File>& files, const juce::File& file);

bool isAtOrInside (const juce::File& item, const juce::File& presetOrFolder);

/** Where an item is now that `from` has become `to`. */
juce::File afterMove (const juce::File& item, const juce::File& from, const juce::File& to);
} // namespace bank
