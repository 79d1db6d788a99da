/*
 * Turns mapping files into Contents and back, and settles which of two states of a controller
 * wins. parse fills one slot per controller and carries unknown children along; write lays the
 * same data out as XML. merge relies wholly on the change times, so what comes from a shared file
 * belongs through takeTimesSeen first. That bounds the times and raises latestTime, the one value
 * kept between calls, from which nextChangeTime counts on.
 */
#include "processor/storage/MidiMapFile.h"

#include "processor/storage/XmlGuard.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <utility>

namespace MidiMapFile
{
namespace
{
constexpr auto rootTag = "T519MIDIMAP";
constexpr auto mappingTag = "map";
constexpr auto controllerAttribute = "cc";
constexpr auto parameterAttribute = "param";
constexpr auto changedAttribute = "changed";

std::unique_ptr<juce::XmlElement> parseDocument (const juce::MemoryBlock& bytes)
{
    auto document = PresetFile::parsePlainXml (bytes).element;
    // Another root gives nothing, since a foreign document could otherwise pass for a mapping with
    // all controllers free.
    return document != nullptr && PresetFile::hasTag (*document, rootTag) ? std::move (document) : nullptr;
}

// Entries of tags that a later version may write are carried on, but so few and so small that a file written with
// them stays far within what its reader takes, however many a file brings.
constexpr size_t maxOthers = 64;
constexpr size_t maxOtherBytes = 64 * 1024;

// No parameter has a longer id, and 128 of them stay small.
constexpr int maxIdLength = 256;

/** The number that the text is when it is a whole number from 0 to 127 in plain digits, as the writer writes it. */
std::optional<int> controllerNumber (const juce::String& text)
{
    constexpr int mostDigits = 3;

    // The length limit keeps getIntValue from overflowing. "007" passes as 7; "200" passes here
    // and fails the range test below.
    if (text.isEmpty() || text.length() > mostDigits || ! text.containsOnly ("0123456789"))
        return {};

    const auto number = text.getIntValue();
    return number < numControllers ? std::optional (number) : std::nullopt;
}

size_t bytesOf (const juce::XmlElement& element)
{
    return (size_t) element.toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()).getNumBytesAsUTF8();
}

// Only a missing attribute gives `otherwise`; text that does not start with a number reads as 0.
juce::int64 changedAt (const juce::XmlElement& element, juce::int64 otherwise)
{
    return element.hasAttribute (changedAttribute) ? element.getStringAttribute (changedAttribute).getLargeIntValue()
                                                   : otherwise;
}

/** The time that most free controllers share, which the root then carries for all of them. */
juce::int64 commonFreeTime (const Contents& contents)
{
    std::map<juce::int64, int> counts;

    for (const auto& controller : contents.controllers)
        if (controller.parameterId.isEmpty())
            ++counts[controller.changedAt];

    // On a tie the earliest time wins, because the map is ordered and max_element returns the
    // first maximum.
    const auto most = std::max_element (counts.begin(), counts.end(),
                                        [] (const auto& a, const auto& b) { return a.second < b.second; });
    return most != counts.end() ? most->first : 0;
}

void setTime (juce::XmlElement& element, juce::int64 time)
{
    if (time != 0)
        element.setAttribute (changedAttribute, juce::String (time));
}
} // namespace

std::optional<Contents> parse (const juce::MemoryBlock& bytes, const Learnable& learnable)
{
    const auto document = parseDocument (bytes);

    if (document == nullptr)
        return {};

    Contents contents;
    const auto rootTime = changedAt (*document, 0);

    for (auto& controller : contents.controllers)
        controller.changedAt = rootTime;

    // Needed beside the slots themselves: an entry that frees its controller leaves an empty id,
    // just like no entry at all.
    std::array<bool, numControllers> entryTaken {};
    size_t otherBytes = 0;

    for (const auto* entry : document->getChildIterator())
    {
        if (! PresetFile::hasTag (*entry, mappingTag))
        {
            // Once 64 children are kept, a size above the whole budget makes the test below fail
            // without turning the element into text.
            const auto size = contents.others.size() < maxOthers ? bytesOf (*entry) : maxOtherBytes + 1;

            if (otherBytes + size > maxOtherBytes)
            {
                ++contents.entriesLeftOut;
                continue;
            }

            otherBytes += size;
            contents.others.push_back (*entry);
            continue;
        }

        const auto cc = controllerNumber (entry->getStringAttribute (controllerAttribute));
        const auto id = entry->getStringAttribute (parameterAttribute);

        if (! cc.has_value() || id.length() > maxIdLength || (id.isEmpty() && ! entry->hasAttribute (changedAttribute)))
        {
            ++contents.entriesLeftOut;
            continue;
        }

        auto& controller = contents.controllers[static_cast<size_t> (*cc)];
        auto& taken = entryTaken[static_cast<size_t> (*cc)];

        // Of two entries for one controller, one is not used.
        if (std::exchange (taken, true))
            ++contents.entriesLeftOut;

        // With "a" learnable and "x" not, the entries a, x leave a, and x, a leave a too. An entry
        // without an id always takes the slot, so a mapping can be freed by a later entry.
        if (id.isEmpty() || learnable (id) || ! learnable (controller.parameterId))
            controller = { id, changedAt (*entry, rootTime) };
    }

    return contents;
}

std::optional<Contents> read (const juce::File& file, const Learnable& learnable)
{
    return parse (PresetFile::readWholeFile (file), learnable);
}

bool write (const juce::File& file, const Contents& contents, bool withTimes)
{
    juce::XmlElement document (rootTag);
    const auto freeTime = withTimes ? commonFreeTime (contents) : 0;
    setTime (document, freeTime);

    for (size_t cc = 0; cc < contents.controllers.size(); ++cc)
    {
        const auto& [id, time] = contents.controllers[cc];

        // The root speaks for controllers that are free since freeTime. If 127 are free since 1000
        // and controller 7 since 5000, the root carries 1000 and only 7 gets an entry, with its
        // time and no parameter.
        if (id.isEmpty() && (! withTimes || time == freeTime))
            continue;

        auto* entry = document.createNewChildElement (mappingTag);
        entry->setAttribute (controllerAttribute, static_cast<int> (cc));

        if (id.isNotEmpty())
            entry->setAttribute (parameterAttribute, id);

        if (withTimes)
            setTime (*entry, time);
    }

    // The document deletes its children, so it is given copies and `contents` keeps its own.
    for (const auto& other : contents.others)
        document.addChildElement (new juce::XmlElement (other));

    return PresetFile::writePlainXml (file, document);
}

// False both ways for equal controllers, so merge then keeps the file's. At equal times an empty
// id loses to any other.
bool isLater (const Controller& a, const Controller& b)
{
    return a.changedAt > b.changedAt || (a.changedAt == b.changedAt && a.parameterId > b.parameterId);
}

Contents merge (const Contents& file, const std::array<Controller, numControllers>& instance)
{
    auto merged = file;

    for (size_t cc = 0; cc < instance.size(); ++cc)
        if (isLater (instance[cc], file.controllers[cc]))
            merged.controllers[cc] = instance[cc];

    // The slots were merged one by one, so a parameter can now sit on two controllers: "x" on 1
    // since 100 from the file and on 7 since 200 from the instance. Its latest change is 200, so 7
    // keeps it and 1 is freed.
    std::map<juce::String, juce::int64> latestChange;

    for (const auto& [id, time] : merged.controllers)
        if (id.isNotEmpty())
            latestChange[id] = std::max (latestChange[id], time);

    // The freed slot takes the time of the newer change, not its own, so that an older copy of the
    // assignment elsewhere loses the next merge as well. Controllers that share the latest time
    // all keep the parameter.
    for (auto& controller : merged.controllers)
        if (controller.parameterId.isNotEmpty() && controller.changedAt < latestChange[controller.parameterId])
            controller = { {}, latestChange[controller.parameterId] };

    return merged;
}

namespace
{
std::atomic<juce::int64> latestTime { 0 };

void noteTime (juce::int64 time)
{
    // A failed exchange reloads `previous`, so the loop ends as soon as another thread has stored
    // a time at least as late. The value is never lowered.
    auto previous = latestTime.load();

    while (previous < time && ! latestTime.compare_exchange_weak (previous, time))
    {
    }
}
} // namespace

void takeTimesSeen (Contents& contents)
{
    constexpr juce::int64 day = 24 * 60 * 60 * 1000;
    const auto now = juce::Time::currentTimeMillis();

    for (auto& controller : contents.controllers)
    {
        // A time far ahead would win each merge until the clock reached it. It must be pulled back
        // before noteTime, or it would drag all later change times of this process along.
        if (controller.changedAt > now + day)
            controller.changedAt = now;

        noteTime (controller.changedAt);
    }
}

juce::int64 nextChangeTime()
{
    const auto now = juce::Time::currentTimeMillis();
    auto previous = latestTime.load();

    // Two changes of one process never share a time, so that the later of them always wins.
    while (! latestTime.compare_exchange_weak (previous, std::max (now, previous + 1)))
    {
    }

    // After the successful exchange `previous` still holds the value that was replaced, so this
    // yields exactly what was stored. With the clock at 1000, a latest time of 900 gives 1000, and
    // one of 5000 gives 5001.
    return std::max (now, previous + 1);
}
} // namespace MidiMapFile
