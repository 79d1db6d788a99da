/*
 * Translates between preset files and keys, which are paths below one preset root with "/" between
 * the parts, and checks paths before a save or rename. keyForFile returns only keys that
 * fileForKey accepts, so a key can be turned back into a file. Functions that return a message
 * return an empty one on success.
 */
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/UserFolders.h"
#include "processor/storage/PresetFile.h"
#include "processor/storage/Text.h"

namespace PresetFile
{
juce::File getPresetRoot()
{
    // Worked out and created once, at the first call. A failure to create the folder is not
    // reported here; writing a preset tries again.
    static const auto root = []
    {
        const auto folder =
            platform::descendantOf (platform::commonDocumentsFolder(), { kMakerName, kPluginName, "Presets" });

        createFolder (folder);
        return folder;
    }();

    return root;
}

juce::File getDefaultPresetFile()
{
    return platform::childOf (getPresetRoot(), juce::String ("Default") + kPresetExtension);
}

bool hasPresetExtension (const juce::File& file)
{
    return file.getFullPathName().endsWithIgnoreCase (kPresetExtension);
}

juce::String keyForFile (const juce::File& file)
{
    const auto root = getPresetRoot();

    if (! platform::isInside (file, root))
        return {};

    // The 1 skips the separator after the root: with the root "/P", "/P/Bass/Sub" becomes
    // "Bass/Sub".
    const auto key = file.getFullPathName()
                         .substring (root.getFullPathName().length() + 1)
                         .replaceCharacter (juce::File::getSeparatorChar(), '/');

    return fileForKey (key) != juce::File() ? key : juce::String();
}

juce::File fileForKey (const juce::String& key)
{
    // Refused on every system, so that a key means the same on all of them.
    if (key.isEmpty() || key.containsAnyOf ("\\:") || containsControlCharacter (key))
        return {};

    return platform::descendantOf (getPresetRoot(), juce::StringArray::fromTokens (key, "/", {}));
}

juce::String checkWritable (const juce::File& file)
{
    // Tested first, so that a read-only folder is not reported as a locked preset.
    if (file.isDirectory())
        return inQuotes (file.getFileName())
               + " is a folder on disk, not a preset. Move it or remove it, then try again.";

    if (platform::isReadOnly (file))
        return inQuotes (file.getFileNameWithoutExtension()) + " is locked (read-only). Unlock it, then save again.";

    return {};
}

juce::String createFolder (const juce::File& folder)
{
    return folder.createDirectory().getErrorMessage();
}

bool renameFile (const juce::File& from, const juce::File& to)
{
    return platform::moveWithoutReplacing (from, to);
}

bool changedOnDisk (const juce::File& file, juce::int64 recordedTime)
{
    // Zero stands for no recorded time, so there is nothing to compare with.
    if (recordedTime == 0)
        return false;

    // Any difference counts, also an older time, as when a backup is put back.
    if (platform::modificationTime (file) != recordedTime)
        return true;

    // Where the file system ignores case, a rename from "Lead" to "lead" keeps the time and the
    // old path still opens; only the stored name shows it.
    const auto storedName = platform::nameOnDisk (file);
    return storedName.isNotEmpty() && storedName != file.getFileName();
}
} // namespace PresetFile
