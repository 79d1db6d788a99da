#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

/** The mapping files as they are on disk. Each controller carries the time of its last change, so that instances that
    write the current file one after another keep every change, and the later change of a controller wins.

    A mapping file is the root "T519MIDIMAP" with one "map" child per controller that drives a parameter: "cc" and
    "param". A "changed" attribute, in milliseconds since 1970, gives the time of that controller's last change; on
    the root, it is the time of every controller without its own entry. A "map" without "param" but with "changed"
    says when the controller was freed. Files without times are read as changed before any time; versions that know
    no times ignore them, and the entries without "param" too.
*/
namespace MidiMapFile
{
inline constexpr int numControllers = 128;

struct Controller
{
    /** "" when the controller drives nothing. Kept as written, also when no parameter here has that id. */
    juce::String parameterId;
    juce::int64 changedAt = 0;

    bool operator== (const Controller&) const = default;
};

struct Contents
{
    std::array<Controller, numControllers> controllers;

    /** Children of tags that this version does not know, kept as they were: the first few, while they are small. */
    std::vector<juce::XmlElement> others;

    /** Entries that name no controller by a whole number from 0 to 127, a parameter by an overlong id, or neither a
        parameter nor a time; all but one of those for one controller; and the children of unknown tags that were not
        kept.
    */
    int entriesLeftOut = 0;
};

/** Tells the ids of the parameters that can be learned here. */
using Learnable = std::function<bool (const juce::String& parameterId)>;

/** Nothing when the bytes are no mapping file. Of several entries for one controller the last wins, but an entry
    for a parameter that is not `learnable` never replaces one for a parameter that is.
*/
std::optional<Contents> parse (const juce::MemoryBlock& bytes, const Learnable& learnable);

/** Nothing when the file is missing, larger than a mapping file can be, or no mapping file. */
std::optional<Contents> read (const juce::File& file, const Learnable& learnable);

/** With `withTimes` false, a file like those that the user saves, for any version. */
bool write (const juce::File& file, const Contents& contents, bool withTimes);

/** Whether `a` is the later change of a controller than `b`. Of two changes at one time the one with the greater
    parameter id is, so that every instance and every file decides a tie alike.
*/
bool isLater (const Controller& a, const Controller& b);

/** The later change of each controller. Then, since a learn gives a parameter one controller, a parameter keeps only
    those controllers that it took at its latest change.
*/
Contents merge (const Contents& file, const std::array<Controller, numControllers>& instance);

/** To be called on what is read from a file that instances share: a time more than a day ahead of the clock, which
    no real change can have, becomes the clock's, and every later change that this process makes is ordered after the
    times that are left.
*/
void takeTimesSeen (Contents& contents);

/** Milliseconds since 1970, later than any time that this process handed out or saw in a file before, and no
    earlier than the clock. Any thread, lock-free.
*/
juce::int64 nextChangeTime();
} // namespace MidiMapFile
