#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <optional>

/** The rule for a file of the user's that something writes over by itself (the settings, the current mappings): one
    that cannot be read is kept under a new name beside itself, and a fresh one is begun, so that nothing is lost and
    nothing stays stuck. Message thread, or any thread for the settings.
*/
namespace SetAside
{
/** What a crash or a power cut leaves of a file that was being written: nothing but zeros or blanks. */
bool holdsNothing (const juce::MemoryBlock& bytes);

/** Waits a moment before a file that could not be read is read again: long enough for another program that
    writes it in place to have written more. Tests put their own here.
*/
inline std::function<void()> pauseBeforeRereading = [] { juce::Thread::sleep (200); };

struct Reading
{
    /** Empty for a file that is missing, holds nothing or was just set aside: then begin afresh. Nothing while the
        file cannot be read for now: another program holds it, or is writing it.
    */
    std::optional<juce::MemoryBlock> bytes;

    /** The name that the file now has beside the fresh one, or "". */
    juce::String setAsideAs;
};

/** Reads the whole file for `isReadable`. A file that it cannot read, that is larger than `maxBytes` or that is there
    but holds nothing, is read again after pauseBeforeRereading: when it changed meanwhile, another program is writing
    it. It is moved aside only when it is still the same and still cannot be read.
*/
Reading read (const juce::File& file, juce::int64 maxBytes,
              const std::function<bool (const juce::MemoryBlock&)>& isReadable);

/** Moves the file to "NAME.unreadable", or "NAME (2).unreadable" and so on, beside it, never over an earlier one.
    The new name, or "" when it could not be moved.
*/
juce::String moveAside (const juce::File& file);
} // namespace SetAside
