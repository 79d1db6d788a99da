#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <optional>
#include <utility>
#include <vector>

/** Which MIDI controller drives which parameter. handleController runs on the audio thread while everything else
    runs on the message thread; they share nothing but atomics.
*/
class MidiLearnMap
{
public:
    static constexpr int numControllers = 128;
    static constexpr auto fileExtension = ".t519midi";

    /** A controller number and the id of the parameter it drives. */
    using Mapping = std::pair<int, juce::String>;

    /** Every automatable parameter of the tree can be learned, except the one with the given id. */
    MidiLearnMap (juce::AudioProcessorValueTreeState& tree, juce::String idToLeaveOut);

    /** Finds the learnable parameters and loads the current mapping, or else the default one. Call it before any
        other thread uses the map.
    */
    void rebuild();

    /** Gives the controller to the armed parameter, if there is one, and moves the parameter it drives.
        A controller or value outside 0 to 127 is ignored. */
    void handleController (int cc, int value);

    /** Makes the parameter take the next controller that arrives. False, with no change, when it cannot learn. */
    bool arm (const juce::String& id);
    void disarm();
    bool isArmed (const juce::String& id) const;

    void forget (const juce::String& id);
    void clearAll();

    /** By ascending controller number. */
    std::vector<Mapping> getMappings() const;

    /** The lowest controller that drives the parameter, or -1. */
    int getControllerFor (const juce::String& id) const;

    /** The parameter's place among the learnable ones, or -1. */
    int indexOf (const juce::String& id) const;

    bool saveToFile (const juce::File& file) const;

    /** Leaves the map alone when the file is no mapping. Otherwise the whole map is replaced, and so is the current
        file's at the next write.
    */
    bool loadFromFile (const juce::File& file);

    /** True when there was a change and it was written. After a failed write the change stays due.
        Other instances share the current file, so only the controllers that this instance changed since it last read
        or wrote the file are written over what the file holds now; after clearAll or loadFromFile the whole map is.
    */
    bool saveCurrentIfDirty();

    /** For a timer: writes what is due, but after each failed write waits for more calls before it tries again. */
    void saveCurrentWhenDue();

    /** True once after the current mappings could not be written, until a write succeeds. */
    bool takeUnreportedFailure();
    bool saveAsDefault() const;

    static juce::File getMapFolder();
    static juce::File getDefaultFile();
    static juce::File getCurrentFile();

    /** The editor's MIDI LEARN button, kept here so that it outlives the window. */
    std::atomic<bool> learnEnabled { false };

private:
    static constexpr int none = -1;

    /** A parameter index, or none, for each controller. */
    using Slots = std::array<int, numControllers>;

    /** Returns whether the parameter had a controller. */
    bool unassign (int parameterIndex);

    Slots currentSlots() const;
    std::optional<Slots> readSlots (const juce::File& file) const;
    bool writeSlots (const juce::File& file, const Slots& slots) const;

    juce::AudioProcessorValueTreeState& owner;
    const juce::String excludedId;

    // Written by rebuild alone.
    std::vector<juce::RangedAudioParameter*> parameters;
    std::vector<juce::String> parameterIds;

    // Indices into `parameters`.
    std::array<std::atomic<int>, numControllers> ccToParameter;
    std::atomic<int> armedParameter { none };

    std::atomic<bool> dirty { false };

    // Message thread.
    Slots slotsAtLastReadOrWrite;
    bool replaceWholeFile = false;
    int failedWrites = 0;
    int callsBeforeRetry = 0;
    bool failureUnreported = false;

    JUCE_DECLARE_NON_COPYABLE (MidiLearnMap)
};
