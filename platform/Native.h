#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>

/** What each system does in its own way, behind the public headers of this folder. NativeLinux.cpp and
    NativeWindows.cpp define these, and the public functions that have no common part.
*/
namespace platform::native
{
juce::File commonDocumentsFolder();
juce::File applicationDataFolder();

/** Fails when another item stands at `to`. */
bool move (const juce::File& from, const juce::File& to);

enum class Kind
{
    nothing,
    file,
    folder,
    other ///< a device, a pipe or a socket
};

/** What stands at a path, links followed. */
Kind kindOf (const juce::File& item);

/** The file that a chain of links at `item` ends in, which may not exist, or `item` itself when it is no link. An
    empty File when the chain leads round in a circle, or to nothing that can be named.
*/
juce::File followLinks (const juce::File& item);

/** Whether the system lets this user write to the existing file, whatever its write-protection says. */
bool mayWrite (const juce::File& file);

/** Creates a file that is not there yet and puts all of `bytes` on the disk. `like`, when it exists, lends it its
    permissions. "" or a few words that say what failed, and then no file is left.
*/
juce::String writeNewFile (const juce::File& file, const juce::MemoryBlock& bytes, const juce::File& like);

/** Puts `from` in the place of `to` in one step, replacing a file there. */
bool replace (const juce::File& from, const juce::File& to);

bool moveToTrash (const juce::File& item);

/** Takes the lock that the file stands for, creating it when missing, without waiting. A handle for unlock, or
    FileLock::noHandle when another holds it or the file cannot be opened.
*/
juce::int64 tryLock (const juce::File& lockFile);
void unlock (juce::int64 handle);

void open (const juce::File& item);
void open (const juce::URL& url);
void reveal (const juce::File& item);

/** Readable and writable zeros of the process's own, or null when the system refuses. */
std::byte* mapPages (size_t bytes);

/** Gives back all that one mapPages took. */
void unmapPages (std::byte* start, size_t bytes);
} // namespace platform::native
