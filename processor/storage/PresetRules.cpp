/*
 * Checks names, tags and save requests before a preset is written, and words the refusals that the
 * user reads. A save goes through checkSave, which validates the name first and then takes one of
 * two paths: SAVE AS needs a free place in the chosen folder, SAVE needs a loaded file that is
 * still there and unchanged. The first rule that fails decides the message, so the order of the
 * tests matters. The answer describes the disk only at the moment of asking.
 */
#include "processor/storage/PresetRules.h"

#include "platform/Files.h"
#include "platform/LetterCase.h"
#include "platform/Paths.h"
#include "processor/storage/PresetFile.h"
#include "processor/storage/Text.h"

#include <string_view>

namespace PresetRules
{
namespace
{
// A file name has 255 bytes. Earlier versions took 13 of them for the temporary file of a save, and names stay short
// enough for those versions to save over them.
constexpr size_t maxFileNameBytes = 242;
// What the extension leaves of the file name, in bytes: name and extension together stay within
// maxFileNameBytes.
constexpr size_t maxNameBytes = maxFileNameBytes - std::string_view (kPresetExtension).size();

bool isReservedOnWindows (const juce::String& name)
{
    // Only the part before the first dot counts, so "con.old" gives "CON" and is refused like
    // "con" itself.
    const auto stem = name.upToFirstOccurrenceOf (".", false, false).trim().toUpperCase();
    const auto isPort = stem.startsWith ("COM") || stem.startsWith ("LPT");

    // The length and digit tests limit the ports to "COM1" to "COM9" and "LPT1" to "LPT9"; "COM0",
    // "COM10" and "Compressor" pass.
    return juce::StringArray { "CON", "PRN", "AUX", "NUL" }.contains (stem)
           || (isPort && stem.length() == 4 && stem[3] >= '1' && stem[3] <= '9');
}

SaveCheckResult refuse (const juce::String& sentence)
{
    return { {}, {}, sentence };
}

// The loaded file is tested before the general case: it exists too, and would otherwise be
// reported as just another taken name.
SaveCheckResult checkSaveAs (const juce::File& loadedFile, const juce::File& folder, const juce::String& name)
{
    const auto target = platform::childOf (folder, name + kPresetExtension);

    // Once the loaded preset's file is gone, SAVE AS is the way to put it back.
    if (loadedFile.existsAsFile() && platform::samePath (target, loadedFile))
        return refuse ("That IS the loaded preset. Use SAVE.");

    if (target.existsAsFile())
        return refuse (inQuotes (name) + " is taken here. Pick another name, or rename the other one first.");

    return { target, {}, {} };
}

SaveCheckResult checkOverwrite (const juce::File& loadedFile, juce::int64 loadedTime, const juce::String& name)
{
    if (loadedFile == juce::File())
        return refuse ("Nothing loaded to overwrite. Use SAVE AS (or load a preset first).");

    if (! loadedFile.existsAsFile())
        return refuse (describeMissingLoaded (loadedFile));

    if (PresetFile::changedOnDisk (loadedFile, loadedTime))
        return refuse (
            "Changed on disk since you loaded it (another instance, or the Finder). Reload it, or use SAVE AS.");

    const auto target = platform::childOf (loadedFile.getParentDirectory(), name + kPresetExtension);

    // The name is unchanged to the letter, so the file is written over in place and nothing is
    // renamed.
    if (target.getFullPathName() == loadedFile.getFullPathName())
        return { target, {}, {} };

    // The paths differ as text, yet samePath takes them for one. This has to come before the test
    // for an existing target, which could find the loaded file itself and refuse the save.
    if (platform::samePath (target, loadedFile))
        return { target, loadedFile, {} };

    if (target.existsAsFile())
        return refuse ("Renaming to " + inQuotes (name)
                       + " would overwrite an existing preset. Rename or delete it first.");

    // For the default preset `replaced` stays empty, so a save under another name does not rename
    // it away and new instances still find it.
    const auto isDefault = platform::samePath (loadedFile, PresetFile::getDefaultPresetFile());
    return { target, isDefault ? juce::File() : loadedFile, {} };
}

// Only adds to the counts, because it calls itself for subfolders with the same two variables. The
// caller sets them to zero.
void addFileCounts (const juce::File& folder, int& presets, int& others)
{
    // Hidden entries too: they go wherever their folder goes.
    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories))
    {
        // Leaving out links also keeps the recursion from wandering out of the folder or going
        // round in a circle.
        const auto item = entry.getFile();

        // A writer's temporary file is no file of the user's, and the next write removes it anyway.
        if (platform::isLink (item) || platform::isWriterTemporary (item))
            continue;

        if (entry.isDirectory())
            addFileCounts (item, presets, others);
        else
            ++(PresetFile::hasPresetExtension (item) ? presets : others);
    }
}
} // namespace

// Judges a trimmed copy and returns only a message, so a caller has to trim the name that it goes
// on to use.
juce::String validateName (const juce::String& name)
{
    const auto trimmed = name.trim();

    if (trimmed.isEmpty())
        return "the name is empty.";

    if (trimmed.containsAnyOf ("/\\:*?\"<>|"))
        return "names cannot contain  / \\ : * ? \" < > |";

    if (trimmed.getNumBytesAsUTF8() > maxNameBytes)
        return "that name is too long (the limit is " + juce::String (maxNameBytes)
               + " bytes - accented or emoji characters cost 2-4 bytes each).";

    if (containsControlCharacter (trimmed))
        return "names cannot contain control characters.";

    if (trimmed.startsWithChar ('.'))
        return "a leading dot makes a hidden file the browser cannot show.";

    if (trimmed.endsWithChar ('.'))
        return "names cannot end with a dot.";

    if (isReservedOnWindows (trimmed))
        return "that name is reserved on Windows.";

    return {};
}

juce::String validateTag (const juce::String& tag)
{
    const auto trimmed = tag.trim();

    if (trimmed.isEmpty())
        return "a tag cannot be empty.";

    // splitTags would read such a tag back as two. Tags from validateTagList are already split at
    // commas, so this is for tags passed in directly.
    if (trimmed.containsChar (','))
        return "a tag cannot contain a comma - the comma is what separates one tag from the next.";

    if (containsControlCharacter (trimmed))
        return "a tag cannot contain control characters.";

    if (trimmed.startsWithChar ('#'))
        return "a tag cannot start with # - typing #warm in the search box means \"the tag warm\", "
               "so a tag that started with one could never be searched for.";

    // Counts characters, not bytes: 24 pass, and 30 give an excess of 6.
    if (const auto excess = trimmed.length() - maxTagLength; excess > 0)
        return "that tag is " + characterCountText (excess) + " too long (the limit is " + juce::String (maxTagLength)
               + ").";

    return {};
}

juce::String validateTagList (const juce::String& commaSeparatedTags)
{
    const auto tags = splitTags (commaSeparatedTags);

    if (tags.size() > maxTags)
        return "that is " + juce::String (tags.size()) + " tags; the limit is " + juce::String (maxTags) + ".";

    for (int i = 0; i < tags.size(); ++i)
    {
        if (const auto message = validateTag (tags[i]); message.isNotEmpty())
            return message;

        // Compares each tag with those before it, so "Warm, pad, warm" fails at the third. With at
        // most 12 tags that is 66 comparisons.
        for (int earlier = 0; earlier < i; ++earlier)
            if (platform::equalsIgnoringCase (tags[i], tags[earlier]))
                return inQuotes (tags[i]) + " and " + inQuotes (tags[earlier])
                       + " are the same tag (case does not make two). Remove one.";
    }

    return {};
}

juce::StringArray splitTags (const juce::String& commaSeparatedTags)
{
    return splitAndTrim (commaSeparatedTags, ",");
}

// Joining and splitting again also breaks up an entry that holds a comma: " warm ", "" and
// "pad,bass" become "warm, pad, bass". Duplicates stay.
juce::String normaliseTagList (const juce::StringArray& tags)
{
    return splitTags (tags.joinIntoString (",")).joinIntoString (", ");
}

SaveCheckResult checkSave (const juce::File& loadedFile, juce::int64 loadedTime, const juce::File& folder, bool saveAs,
                           const juce::String& name)
{
    if (const auto message = validateName (name); message.isNotEmpty())
        return refuse (capitaliseFirst (message));

    return saveAs ? checkSaveAs (loadedFile, folder, name) : checkOverwrite (loadedFile, loadedTime, name);
}

juce::String describeMissingLoaded (const juce::File& loadedFile, const juce::File& deletedHere)
{
    const auto folderGone = ! loadedFile.getParentDirectory().isDirectory();
    // This instance takes the blame only while what it deleted is still absent. With the folder
    // gone, the loaded file must have been inside the deleted one; otherwise it must be the
    // deleted file itself.
    const auto byThisDelete =
        deletedHere != juce::File() && ! deletedHere.exists()
        && (folderGone ? platform::isInside (loadedFile, deletedHere) : platform::samePath (loadedFile, deletedHere));

    if (folderGone)
        return byThisDelete
                   ? "The folder that held the loaded preset was deleted here (moved to the Trash). Use SAVE AS."
                   : "The folder that held the loaded preset was renamed, moved or deleted outside T519. "
                     "T519 does not guess which folder it became. Open the preset again, or use SAVE AS.";

    if (loadedFile.isDirectory())
        return "A folder now has the loaded preset's name. The preset file is gone. Use SAVE AS.";

    return byThisDelete ? "The loaded preset was deleted here (moved to the Trash). Use SAVE AS."
                        : "The loaded preset's file is gone (moved or deleted outside T519). Use SAVE AS.";
}

void countFolder (const juce::File& folder, int& presets, int& others)
{
    // Reset here, so a folder that does not exist counts as 0 and 0.
    presets = others = 0;

    if (folder.isDirectory())
        addFileCounts (folder, presets, others);
}

bool isTempLeftover (const juce::String& fileStem)
{
    constexpr std::string_view marker = "_temp";
    constexpr size_t maxDigits = 8;

    const std::string_view stem (fileStem.toRawUTF8());
    // The last marker counts, since the name in front of it may contain "_temp" as well. A stem
    // that begins with its only marker is not a leftover.
    const auto position = stem.rfind (marker);

    if (position == std::string_view::npos || position == 0)
        return false;

    const auto digits = stem.substr (position + marker.size());

    // One to eight lower-case hex digits must follow, up to the end: "Pad_temp3fa9" matches, while
    // "Pad_temp" and "Pad_tempo" do not.
    return ! digits.empty() && digits.size() <= maxDigits
           && digits.find_first_not_of ("0123456789abcdef") == std::string_view::npos;
}
} // namespace PresetRules
