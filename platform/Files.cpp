#include "platform/Files.h"

#include "platform/Native.h"
#include "platform/Paths.h"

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

bool writeNewFile (const juce::File& file, const juce::MemoryBlock& bytes)
{
    juce::FileOutputStream stream (file);

    if (! stream.openedOk() || (! bytes.isEmpty() && ! stream.write (bytes.getData(), bytes.getSize())))
        return false;

    stream.flush();
    return stream.getStatus().wasOk();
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

bool writeFileSafely (const juce::File& file, const juce::MemoryBlock& bytes)
{
    if (file == juce::File() || file.isDirectory() || isReadOnly (file))
        return false;

    const juce::TemporaryFile temporary (file);

    // A full disk can cut a write short without any error, so the size is checked too.
    return writeNewFile (temporary.getFile(), bytes)
           && temporary.getFile().getSize() == static_cast<juce::int64> (bytes.getSize())
           && native::replaceTarget (temporary);
}
} // namespace platform
