#include "processor/storage/SetAside.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "processor/storage/XmlGuard.h"

#include <algorithm>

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

    const auto reading = [&] (const juce::MemoryBlock& bytes, Verdict verdict) -> Reading
    {
        if (verdict == Verdict::empty)
            return { juce::MemoryBlock(), {} };

        return { verdict == Verdict::readable ? std::optional (bytes) : std::nullopt, {} };
    };

    const auto firstLook = lookAt (file);
    const auto firstBytes = PresetFile::readWholeFile (file, maxBytes);

    const auto firstVerdict = judge (firstBytes);

    // A program that rewrites the file in place first empties it, so an empty file that is there is looked at twice
    // too.
    if (firstVerdict == Verdict::readable || firstVerdict == Verdict::heldElsewhere || ! file.existsAsFile())
        return reading (firstBytes, firstVerdict);

    pauseBeforeRereading();
    const auto bytes = PresetFile::readWholeFile (file, maxBytes);

    // Still being written, unless it is whole now.
    // Sizes first: JUCE compares two empty blocks through a null pointer.
    const auto changed = bytes.getSize() != firstBytes.getSize() || (bytes.getSize() > 0 && bytes != firstBytes);

    if (lookAt (file) != firstLook || changed)
        return reading (bytes, judge (bytes) == Verdict::readable ? Verdict::readable : Verdict::heldElsewhere);

    if (firstVerdict == Verdict::empty)
        return reading (bytes, firstVerdict);

    if (auto name = moveAside (file); name.isNotEmpty())
        return { juce::MemoryBlock(), name };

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
