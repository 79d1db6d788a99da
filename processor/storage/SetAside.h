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

/** How long a file that cannot be read must stay just as it is before it is taken for damaged rather than for one
    that another program is writing in place.
*/
constexpr double unchangedForMs = 200.0;

/** A clock in milliseconds that only goes forward. Tests put their own here. */
inline std::function<double()> millisecondsNow = [] { return juce::Time::getMillisecondCounterHiRes(); };

struct Reading
{
    /** Empty for a file that is missing, holds nothing or was just set aside: then begin afresh. Nothing while the
        file cannot be read for now: another program holds it, or is writing it.
    */
    std::optional<juce::MemoryBlock> bytes;

    /** The name that the file now has beside the fresh one, or "". */
    juce::String setAsideAs;

    /** With no bytes: the file changed while it was read, or it cannot be read and has not yet stayed so for long
        enough to tell. A read a moment later tells.
    */
    bool readAgainSoon = false;
};

/** Reads the whole file for `isReadable`. A file that it cannot read, that is larger than `maxBytes` or that is there
    but holds nothing, may be one that another program is writing in place. It is taken for what it is only once it
    has stayed just the same for unchangedForMs since a read first found it so; until then the reading says to read
    again soon. Never waits on the message thread. Elsewhere, where no timer of ours reads it again, it waits that
    long once and reads it again, so that the caller has an answer at once.
*/
Reading read (const juce::File& file, juce::int64 maxBytes,
              const std::function<bool (const juce::MemoryBlock&)>& isReadable);

/** Moves the file to "NAME.unreadable", or "NAME (2).unreadable" and so on, beside it, never over an earlier one.
    The new name, or "" when it could not be moved.
*/
juce::String moveAside (const juce::File& file);
} // namespace SetAside
