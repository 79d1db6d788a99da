/*
 * Finds presets and folders on disk and works out how their paths relate. scanDirectory walks the
 * tree depth first, with one BankListing handed down through the recursion to gather everything;
 * listFolder looks at a single folder and orders it for display. Both leave it to isPreset to say
 * which files count.
 */
#include "ui/bank/BankListing.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "processor/storage/PresetFile.h"
#include "processor/storage/PresetRules.h"
#include "processor/storage/Text.h"
#include "ui/bank/BankText.h"

namespace bank
{
namespace
{
/** Leaves out the leftovers of interrupted saves: this version's writer hides its temporary files behind another
    extension, earlier ones named them "NAME_tempDIGITS" with the preset extension.
*/
bool isPreset (const juce::File& file)
{
    return PresetFile::hasPresetExtension (file) && ! PresetRules::isTempLeftover (nameOf (file));
}

void addFolder (const juce::File& folder, BankListing& listing, const StopRequest& shouldStop)
{
    constexpr int visibleEntries = juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles;

    // Not recursive itself: the walk goes down by calling addFolder, so that a link to a folder is
    // skipped below and not entered.
    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", visibleEntries))
    {
        // The folders above ask again at their next entry. The listing is then incomplete and
        // bears no mark of it, so the caller has to know that it asked for the stop.
        if (shouldStop && shouldStop())
            return;

        const auto file = entry.getFile();
        // Set ahead of the checks, so a root with nothing but links or other files still counts as
        // having entries.
        listing.hasEntries = true;

        if (file.getFileName().startsWithChar ('.') || platform::isLink (file))
            continue;

        const auto mtime = platform::modificationTime (file);
        // A sum, which wraps at 64 bits, does not depend on the order in which the system lists
        // the entries.
        listing.fingerprint += (juce::uint64) file.hashCode64() + (juce::uint64) mtime;

        if (entry.isDirectory())
        {
            listing.folders.add (file);
            addFolder (file, listing, shouldStop);
        }
        else if (isPreset (file))
        {
            listing.presets.push_back ({ file, mtime });
        }
    }
}
} // namespace

BankListing scanDirectory (const juce::File& root, const StopRequest& shouldStop)
{
    BankListing listing;

    if (root.isDirectory())
        addFolder (root, listing, shouldStop);

    return listing;
}

juce::Array<juce::File> listFolder (const juce::File& folder)
{
    if (! folder.isDirectory())
        return {};

    // A copy from another system can bring a "._" file of attributes for every file.
    auto presets = folder.findChildFiles (juce::File::findFiles, false);
    presets.removeIf ([] (const juce::File& file)
                      { return ! isPreset (file) || file.getFileName().startsWith ("._"); });
    sortByPresetPath (presets);

    const auto defaultName = nameOf (PresetFile::getDefaultPresetFile());

    for (int row = 1; row < presets.size(); ++row)
    {
        if (nameOf (presets[row]).equalsIgnoreCase (defaultName))
        {
            presets.move (row, 0);
            break;
        }
    }

    return presets;
}

int indexOfPath (const juce::Array<juce::File>& files, const juce::File& file)
{
    for (int index = 0; index < files.size(); ++index)
        if (platform::samePath (files.getReference (index), file))
            return index;

    return -1;
}

bool isAtOrInside (const juce::File& item, const juce::File& presetOrFolder)
{
    return platform::samePath (item, presetOrFolder) || platform::isInside (item, presetOrFolder);
}

juce::File afterMove (const juce::File& item, const juce::File& from, const juce::File& to)
{
    if (! isAtOrInside (item, from))
        return item;

    // With /bank/Bass renamed to /bank/Low, the item /bank/Bass/Sub loses its first 10 characters
    // and the rest, /Sub, goes behind the new path. For `from` itself nothing is left over and the
    // result is `to`.
    return to.getFullPathName() + item.getFullPathName().substring (from.getFullPathName().length());
}
} // namespace bank
