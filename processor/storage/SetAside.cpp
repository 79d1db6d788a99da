#include "processor/storage/SetAside.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "processor/storage/XmlGuard.h"

#include <juce_events/juce_events.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string_view>

namespace SetAside
{
namespace
{
constexpr auto suffix = ".unreadable";
constexpr int maxCopies = 1000;

/** What tells two states of a file apart when its bytes are too many to read. */
struct Look
{
    juce::int64 size, modified;
    bool operator== (const Look&) const = default;
};

Look lookAt (const juce::File& file)
{
    return { file.getSize(), platform::modificationTime (file) };
}

/** What tells one state of a file that cannot be read from another. */
struct Fingerprint
{
    Look look;
    size_t hash;
    bool operator== (const Fingerprint&) const = default;
};

Fingerprint fingerprintOf (const Look& look, const juce::MemoryBlock& bytes)
{
    return { look, std::hash<std::string_view>() (
                       std::string_view (static_cast<const char*> (bytes.getData()), bytes.getSize())) };
}

/** For each file, the first of the readings in a row that could not read it, and when it was made. */
struct FirstSeen
{
    Fingerprint fingerprint;
    double at;
};

std::mutex firstSeenMutex;
std::map<juce::String, FirstSeen> firstSeen;

void forget (const juce::File& file)
{
    const std::scoped_lock lock (firstSeenMutex);
    firstSeen.erase (file.getFullPathName());
}

/** True when the same reading was already made unchangedForMs ago or earlier; otherwise the reading is kept, unless
    an earlier one just like it is.
*/
bool seenLongEnough (const juce::File& file, const Fingerprint& fingerprint)
{
    const auto now = millisecondsNow();
    const std::scoped_lock lock (firstSeenMutex);
    const auto [entry, isNew] = firstSeen.try_emplace (file.getFullPathName(), FirstSeen { fingerprint, now });

    if (isNew)
        return false;

    if (entry->second.fingerprint != fingerprint)
    {
        entry->second = { fingerprint, now };
        return false;
    }

    return now - entry->second.at >= unchangedForMs;
}
} // namespace

bool holdsNothing (const juce::MemoryBlock& bytes)
{
    return std::all_of (bytes.begin(), bytes.end(),
                        [] (char byte) { return byte == 0 || juce::CharacterFunctions::isWhitespace (byte); });
}

Reading read (const juce::File& file, juce::int64 maxBytes,
              const std::function<bool (const juce::MemoryBlock&)>& isReadable)
{
    enum class Verdict
    {
        empty,
        readable,
        heldElsewhere,
        unreadable
    };

    const auto judge = [&] (const juce::MemoryBlock& bytes)
    {
        if (! file.existsAsFile() || file.getSize() <= 0)
            return Verdict::empty;

        // Another program holds it, or it grew while it was read.
        if (bytes.isEmpty())
            return file.getSize() > maxBytes ? Verdict::unreadable : Verdict::heldElsewhere;

        if (holdsNothing (bytes))
            return Verdict::empty;

        return isReadable (bytes) ? Verdict::readable : Verdict::unreadable;
    };

    const Reading readAgainSoon { std::nullopt, {}, true };

    const auto look = lookAt (file);
    const auto bytes = PresetFile::readWholeFile (file, maxBytes);
    const auto verdict = judge (bytes);

    if (verdict == Verdict::readable || ! file.existsAsFile())
    {
        forget (file);
        return { verdict == Verdict::readable ? bytes : juce::MemoryBlock(), {} };
    }

    if (lookAt (file) != look)
        return readAgainSoon;

    if (verdict == Verdict::heldElsewhere)
        return {};

    // A program that rewrites the file in place first empties it, so an empty file that is there is looked at twice
    // too.
    const auto fingerprint = fingerprintOf (look, bytes);

    if (juce::MessageManager::existsAndIsCurrentThread())
    {
        if (! seenLongEnough (file, fingerprint))
            return readAgainSoon;
    }
    else
    {
        juce::Thread::sleep (static_cast<int> (unchangedForMs));
        const auto again = PresetFile::readWholeFile (file, maxBytes);

        // Still being written, unless it is whole now.
        if (fingerprintOf (lookAt (file), again) != fingerprint)
            return judge (again) == Verdict::readable ? Reading { again, {} } : readAgainSoon;
    }

    // The reading stays known, so that a file that goes on holding nothing is taken for empty at once.
    if (verdict == Verdict::empty)
        return { juce::MemoryBlock(), {} };

    if (auto name = moveAside (file); name.isNotEmpty())
    {
        forget (file);
        return { juce::MemoryBlock(), name };
    }

    return {};
}

juce::String moveAside (const juce::File& file)
{
    const auto folder = file.getParentDirectory();

    for (int number = 1; number < maxCopies; ++number)
    {
        const auto name = file.getFileName() + (number > 1 ? " (" + juce::String (number) + ")" : "") + suffix;

        if (const auto aside = platform::childOf (folder, name); ! aside.exists())
            return platform::moveWithoutReplacing (file, aside) ? name : "";
    }

    return {};
}
} // namespace SetAside
