/*
 * Moves an item into a trash folder of two parts: "files" holds the item and "info" a note of its
 * old path and the time. Both go by one name, which is chosen once the folders exist and before
 * anything is written. The note is written first and taken back if the move then fails.
 */
#include "platform/FreedesktopTrash.h"

#include "platform/Files.h"
#include "platform/Paths.h"

#include <filesystem>

namespace platform
{
namespace
{
constexpr auto infoExtension = ".trashinfo";

// Of a name's 255 bytes, this leaves room for a number, the extension above and a temporary file's suffix.
constexpr size_t maxNameBytes = 220;

juce::String percentEncoded (const juce::String& path)
{
    constexpr std::string_view unescapedMarks = "/-_.~";
    juce::String encoded;

    for (const auto byte : path.toStdString())
    {
        // Works on the bytes of the UTF-8 text, so a character outside ASCII becomes several
        // escapes: "é" gives "%C3%A9", and a space "%20".
        const auto isAscii = static_cast<unsigned char> (byte) < 0x80;

        if ((isAscii && juce::CharacterFunctions::isLetterOrDigit (byte))
            || unescapedMarks.find (byte) != std::string_view::npos)
            encoded << byte;
        else
            encoded << '%' << juce::String::toHexString (&byte, 1).toUpperCase();
    }

    return encoded;
}

juce::MemoryBlock describe (const juce::File& item)
{
    const auto text = "[Trash Info]\nPath=" + percentEncoded (item.getFullPathName())
                      + "\nDeletionDate=" + juce::Time::getCurrentTime().formatted ("%Y-%m-%dT%H:%M:%S") + "\n";

    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}

juce::String unusedName (juce::String name, const juce::File& files, const juce::File& info)
{
    // Drops whole characters while counting bytes, so the cut never splits a UTF-8 sequence.
    while (name.getNumBytesAsUTF8() > maxNameBytes)
        name = name.dropLastCharacters (1);

    auto candidate = name;

    // A name must be free in both folders, as a leftover in either would collide. When "a.txt" is
    // taken, "a.txt.2" is tried next, then "a.txt.3".
    for (int number = 2; childOf (files, candidate).exists() || childOf (info, candidate + infoExtension).exists();)
        candidate = name + "." + juce::String (number++);

    return candidate;
}

/** What was thrown away is nobody else's to read. */
bool createPrivateFolder (const juce::File& folder)
{
    if (folder.isDirectory())
        return true;

    if (folder.createDirectory().failed())
        return false;

    std::error_code notSupportedHere;
    // The cast makes the path be read as UTF-8. An error is ignored, so the folder still counts as
    // created where permissions cannot be set.
    std::filesystem::permissions (reinterpret_cast<const char8_t*> (folder.getFullPathName().toRawUTF8()),
                                  std::filesystem::perms::owner_all, notSupportedHere);
    return true;
}
} // namespace

bool moveToFreedesktopTrash (const juce::File& item, const juce::File& trash)
{
    const auto files = childOf (trash, "files");
    const auto info = childOf (trash, "info");

    if (! (createPrivateFolder (trash) && createPrivateFolder (files) && createPrivateFolder (info)))
        return false;

    const auto name = unusedName (item.getFileName(), files, info);
    const auto infoFile = childOf (info, name + infoExtension);

    // The note comes first: without it a file manager could not put the item back.
    if (! writeFileSafely (infoFile, describe (item)))
        return false;

    if (moveWithoutReplacing (item, childOf (files, name)))
        return true;

    // The item is still in its old place, so the note would describe something that the trash does
    // not hold.
    infoFile.deleteFile();
    return false;
}
} // namespace platform
