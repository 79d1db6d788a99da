#include "platform/Files.h"

#include "platform/Native.h"
#include "platform/Paths.h"

#include <cstring>

namespace platform
{
namespace
{
/** Some file systems report success for a change of letter case and change nothing. They take it in two moves. */
bool changeLetterCase (const juce::File& from, const juce::File& to)
{
    if (native::move (from, to) && nameOnDisk (to) == to.getFileName())
        return true;

    // A visible name with the same extension: should the second move never come, the user still finds the item.
    const auto stopover = from.getParentDirectory().getNonexistentChildFile ("Renaming", from.getFileExtension());

    if (! native::move (from, stopover))
        return false;

    if (native::move (stopover, to))
        return true;

    native::move (stopover, from);
    return false;
}

constexpr auto temporaryExtension = ".partial";
constexpr int temporaryDigits = 8;

// What a writer killed half-way leaves is surely abandoned by then: no write takes that long.
constexpr juce::int64 abandonedAfterMs = 60 * 60 * 1000;

// Most systems take no longer file name.
constexpr int longestNameBytes = 255;

/** Hidden where names with a dot in front are, and with an extension that no reader of the plug-in or of the user's
    takes: ".NAME.1a2b3c4d.partial", the name cut short when it would make the whole too long.
*/
juce::File temporaryFor (const juce::File& target)
{
    // A generator of its own: the system's is shared by every thread. Another writer's file is never taken over.
    constexpr int tries = 16;
    juce::Random random;
    juce::File temporary;

    for (int attempt = 0; attempt < tries && (attempt == 0 || temporary.exists()); ++attempt)
    {
        const auto digits = juce::String::toHexString (random.nextInt()).paddedLeft ('0', temporaryDigits);
        const auto ending = "." + digits + temporaryExtension;
        auto name = target.getFileName();

        while (name.isNotEmpty() && 1 + name.getNumBytesAsUTF8() + ending.getNumBytesAsUTF8() > longestNameBytes)
            name = name.dropLastCharacters (1);

        temporary = target.getSiblingFile ("." + name + ending);
    }

    return temporary;
}

void removeAbandonedTemporaries (const juce::File& folder)
{
    const auto oldest = juce::Time::currentTimeMillis() - abandonedAfterMs;

    for (const auto& entry :
         juce::RangedDirectoryIterator (folder, false, juce::String ("*") + temporaryExtension, juce::File::findFiles))
        if (const auto item = entry.getFile(); isWriterTemporary (item) && modificationTime (item) < oldest)
            item.deleteFile();
}

juce::Result refusal (const juce::File& file, const juce::String& why)
{
    return juce::Result::fail (file.getFullPathName().quoted() + " " + why);
}
} // namespace

bool isLink (const juce::File& item)
{
    return item.isSymbolicLink();
}

bool moveWithoutReplacing (const juce::File& from, const juce::File& to)
{
    if (to == juce::File() || ! from.exists())
        return false;

    if (from.getFullPathName() == to.getFullPathName())
        return true;

    return samePath (from, to) ? changeLetterCase (from, to) : native::move (from, to);
}

juce::Result writeFileSafely (const juce::File& file, const juce::MemoryBlock& bytes)
{
    if (file == juce::File())
        return juce::Result::fail ("No file was named to write to.");

    const auto target = native::followLinks (file);

    if (target == juce::File())
        return refusal (file, "is a link that leads round in a circle or nowhere, so nothing was written.");

    switch (native::kindOf (target))
    {
        case native::Kind::folder: return refusal (file, "is a folder, not a file, so nothing was written.");
        case native::Kind::other:
            return refusal (file, "is no plain file (a device, a pipe, or something that cannot be reached), so "
                                  "nothing was written to it.");
        case native::Kind::file:
            if (isReadOnly (target))
                return refusal (file, "is write-protected, so it was left as it was.");

            if (! native::mayWrite (target))
                return refusal (file, "belongs to someone who does not let you write to it, so it was left as it was.");

            break;
        case native::Kind::nothing:
            if (! target.getParentDirectory().isDirectory())
                return refusal (file, "cannot be written: its folder is not there.");

            break;
    }

    removeAbandonedTemporaries (target.getParentDirectory());
    const auto temporary = temporaryFor (target);

    if (const auto failure = native::writeNewFile (temporary, bytes, target); failure.isNotEmpty())
        return refusal (file, "could not be written (" + failure + "), so the old file, if any, is as it was.");

    if (! native::replace (temporary, target))
    {
        temporary.deleteFile();
        return refusal (file, "could not be replaced, so it is as it was.");
    }

    return juce::Result::ok();
}

bool isWriterTemporary (const juce::File& file)
{
    const auto name = file.getFileName();
    const auto withoutExtension = name.dropLastCharacters ((int) std::strlen (temporaryExtension));
    const auto digits = withoutExtension.getLastCharacters (temporaryDigits);

    return name.startsWithChar ('.') && name.endsWith (temporaryExtension)
           && withoutExtension.dropLastCharacters (temporaryDigits).endsWithChar ('.')
           && digits.length() == temporaryDigits && digits.containsOnly ("0123456789abcdef");
}
} // namespace platform
