#pragma once

#include <juce_core/juce_core.h>

namespace platform
{
/** True for a symbolic link or a junction. */
bool isLink (const juce::File& item);

/** True when the file is marked read-only, even if this user could write to it regardless. */
bool isReadOnly (const juce::File& file);

/** Milliseconds since 1970, or 0 when the item cannot be examined. Take every time that is compared with another
    from here: on Linux, JUCE's own has whole seconds only.
*/
juce::int64 modificationTime (const juce::File& item);

/** The item's name in the letter case that the disk holds, or "" when it is not there. */
juce::String nameOnDisk (const juce::File& item);

/** Renames or moves a file or folder, a change of letter case included. False, with nothing changed, when something
    else stands at `to` or the system refuses.
*/
bool moveWithoutReplacing (const juce::File& from, const juce::File& to);

/** Makes `bytes` the contents of a file in an existing folder, whole or not at all. A link is written through to the
    file it leads to. A folder, a device, a pipe, a link that leads round in a circle, a write-protected file and one
    that this user may not write are refused. On any failure the old file is whole and no temporary file is left, and
    the result holds a sentence for the user that says why.
*/
juce::Result writeFileSafely (const juce::File& file, const juce::MemoryBlock& bytes);

/** True for the temporary file of a write, which every listing leaves out. A writer killed half-way leaves one; the
    next write in its folder removes it once it is an hour old.
*/
bool isWriterTemporary (const juce::File& file);
} // namespace platform
