#include "ui/editor/MidiMappingFiles.h"

#include "platform/Paths.h"
#include "processor/storage/Text.h"

namespace MidiMappingFiles
{
namespace
{
constexpr auto notSaved = "MIDI - could not write that mapping file. Nothing was saved.";
constexpr auto nameless = "MIDI - a mapping file needs a name. Nothing was saved.";
constexpr auto currentRefused = "MIDI - \"Current.t519midi\" holds the mappings in use, which T519 keeps up to date "
                                "itself. Save under another name. Nothing was saved.";
constexpr auto notLoaded = "MIDI - could not read that mapping file. The mappings were NOT changed.";
constexpr auto defaultNotSet = "MIDI - could not write the default mapping file. The default was NOT changed.";
constexpr auto defaultNotCleared = "MIDI - could not delete the default mapping file. The default was NOT cleared.";
// A change that could not be written stays due: the processor tries it again while another process holds the file,
// and otherwise with the next change and as the instance closes.
constexpr auto currentNotYetStored = "MIDI - could not save the mappings. T519 tries again with the next change and "
                                     "as it closes; until then only this instance has the change.";

juce::String unless (bool succeeded, const char* sentence)
{
    return succeeded ? "" : sentence;
}

/** The caller says so at once, so the next tick need not. */
juce::String storedOrSaid (MidiLearnMap& map, bool stored)
{
    if (! stored)
        map.takeUnreportedFailure();

    return unless (stored, currentNotYetStored);
}
} // namespace

juce::File fileToSave (const juce::File& file)
{
    const juce::String extension (MidiLearnMap::fileExtension);
    const auto typed = file.getFileName().trim();
    const auto hasExtension = typed.endsWithIgnoreCase (extension);

    // Spaces round the name would make a file that looks like one beside it; Windows drops those at the end anyway.
    // Not withFileExtension, by which "Set 1.2" would silently replace "Set 1".
    const auto name = (hasExtension ? typed.dropLastCharacters (extension.length()) : typed).trim();

    if (name.isEmpty())
        return {};

    return platform::childOf (file.getParentDirectory(),
                              name + (hasExtension ? typed.getLastCharacters (extension.length()) : extension));
}

juce::String refusalToSave (const juce::File& file)
{
    if (fileToSave (file) == juce::File())
        return nameless;

    // Every instance shares that file, and changes it only under its lock.
    if (platform::samePath (fileToSave (file), MidiLearnMap::getCurrentFile()))
        return currentRefused;

    return {};
}

juce::String save (const MidiLearnMap& map, const juce::File& file)
{
    if (const auto refusal = refusalToSave (file); refusal.isNotEmpty())
        return refusal;

    return unless (map.saveToFile (fileToSave (file)), notSaved);
}

juce::String countOf (const MidiLearnMap& map)
{
    const auto count = (int) map.getMappings().size();
    return (count == 0 ? juce::String ("no") : juce::String (count)) + (count == 1 ? " mapping" : " mappings");
}

juce::String load (MidiLearnMap& map, const juce::File& file)
{
    if (! map.loadFromFile (file))
        return notLoaded;

    const auto leftOut = map.getEntriesLeftOut();

    if (const auto failure = storedOrSaid (map, map.saveCurrentIfDirty()); failure.isNotEmpty() || leftOut == 0)
        return failure;

    return "MIDI - loaded " + countOf (map) + " from " + inQuotes (file.getFileName()) + ", but "
           + juce::String (leftOut) + (leftOut == 1 ? " entry" : " entries") + " of that file could not be used and "
           + (leftOut == 1 ? "was" : "were") + " left out.";
}

juce::String setAsDefault (const MidiLearnMap& map)
{
    return unless (map.saveAsDefault(), defaultNotSet);
}

juce::String clearDefault()
{
    return unless (MidiLearnMap::getDefaultFile().deleteFile(), defaultNotCleared);
}

juce::String change (MidiLearnMap& map, const std::function<void()>& edit)
{
    const auto before = map.getMappings();
    edit();
    return storedOrSaid (map, map.saveCurrentIfDirty() || map.getMappings() == before);
}

juce::String takeUnreportedFailure (MidiLearnMap& map)
{
    return map.takeUnreportedFailure() ? currentNotYetStored : "";
}
} // namespace MidiMappingFiles
