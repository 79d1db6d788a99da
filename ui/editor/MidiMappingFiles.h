#pragma once

#include "processor/storage/MidiLearnMap.h"

/** What the user can do to mapping files. Each returns "" or a sentence that says what went wrong. */
namespace MidiMappingFiles
{
/** The file that saving under this name writes: without spaces round the name, and with the extension added to a
    name that lacks it. No file for a name of spaces alone. */
juce::File fileToSave (const juce::File&);

/** Why nothing may be saved under this name, or "". The current mappings' own file is refused: every instance
    shares it, and it is only changed under its lock. */
juce::String refusalToSave (const juce::File&);

juce::String save (const MidiLearnMap&, const juce::File&);

/** "no mappings", "1 mapping", "2 mappings": as many as the map holds. */
juce::String countOf (const MidiLearnMap&);

/** The file's mappings also become the ones that new instances start with. What was left out of the file is said
    after how many mappings it brought. */
juce::String load (MidiLearnMap&, const juce::File&);

juce::String setAsDefault (const MidiLearnMap&);
juce::String clearDefault();

/** Runs an edit of the map and stores its outcome as the current mappings. */
juce::String change (MidiLearnMap&, const std::function<void()>& edit);

/** Once for each run of failed writes of the current mappings that nobody has told the user of yet. */
juce::String takeUnreportedFailure (MidiLearnMap&);
} // namespace MidiMappingFiles
