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

/** Puts a finished temporary file in its target's place, or leaves the target as it was. */
bool replaceTarget (const juce::TemporaryFile& temporary);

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
