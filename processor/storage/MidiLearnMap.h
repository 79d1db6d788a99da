#pragma once

#include "processor/storage/MidiMapFile.h"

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
    static constexpr int numControllers = MidiMapFile::numControllers;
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

    /** Frees each of these controllers that still drives its parameter, as one change. Another instance's
        controllers stay in the current file, and so does a change of one of these that this instance has not seen.
    */
    void clear (const std::vector<Mapping>& mappings);
    void clearAll();

    /** By ascending controller number. */
    std::vector<Mapping> getMappings() const;

    /** The lowest controller that drives the parameter, or -1. */
    int getControllerFor (const juce::String& id) const;

    /** The parameter's place among the learnable ones, or -1. */
    int indexOf (const juce::String& id) const;

    bool saveToFile (const juce::File& file) const;

    /** Leaves the map alone when the file is no mapping. Otherwise the whole map is replaced, as one change of every
        controller, and so is the current file's at the next write.
    */
    bool loadFromFile (const juce::File& file);

    /** Of the file that loadFromFile last took, the entries that no parameter here could take. */
    int getEntriesLeftOut() const { return entriesLeftOut; }

    /** True when there was a change and it was written. After a failed write the change stays due.
        Other instances share the current file. Under a lock between processes, taken without waiting, the file is
        read, each controller keeps its later change, this instance's or the file's, and the result is written. For
        each controller that it changed or shows, and every other where the file holds the later change, the instance
        then shows what the file holds, unless it changed it again meanwhile. A current file that cannot be read is
        kept beside a fresh one.
    */
    bool saveCurrentIfDirty();

    /** For a timer: writes what is due. After another instance's lock was met, it waits for more calls after each try
        before it tries again; a folder or file that cannot be written is tried again only after the next change.
    */
    void saveCurrentWhenDue();

    /** For the same timer: about once a second, when the current file changed since this instance last read or
        wrote it, reads it without the lock and shows what it holds for each controller where the file holds the
        later change, except those that this instance changed and has not written yet.
    */
    void followCurrentFileWhenDue();

    /** For the end: the changes that could not be written yet are kept in a file of this process's own, which the
        next write of any instance takes in.
    */
    void keepDueForLater();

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

    using Controllers = std::array<MidiMapFile::Controller, numControllers>;

    /** Returns whether the parameter had a controller. */
    bool unassign (int parameterIndex, juce::int64 changeTime);
    void assign (size_t cc, int parameterIndex, juce::int64 changeTime);

    /** As this instance holds them now, with the time of each one's last change here. */
    Controllers currentControllers() const;
    MidiMapFile::Contents withoutTimes() const;
    MidiMapFile::Learnable learnable() const;
    void take (const MidiMapFile::Contents& contents, juce::int64 changeTime);

    /** After a change of a controller: due, and new since the last try. */
    void markChanged();

    struct Merge
    {
        /** What the file held, with what closed instances left; nothing when it could not be read. */
        std::optional<MidiMapFile::Contents> read;
        /** That merged with this instance's changes, as written; nothing when it could not be written. */
        std::optional<MidiMapFile::Contents> written;

        enum class Unwritten
        {
            /** Another instance holds the lock. */
            lockHeld,
            /** The file changed while it was read, or it cannot be read and has not yet stayed so long enough to
                tell whether another program is writing it: a read a moment later tells. */
            fileUndecided,
            /** The folder or the file cannot be written, or read: that stays so until something changes. */
            cannotWrite
        };

        /** Why nothing was written, when nothing was. */
        Unwritten unwritten = Unwritten::cannotWrite;
    };

    Merge mergeIntoCurrentFile (Controllers mine);

    enum class Where
    {
        /** After a write: each controller that it changed or that drives a parameter here, and every other where the
            contents hold the later change. */
        merged,
        /** Each controller where the contents hold the later change, also one that this instance changed and has
            not written yet. */
        later
    };

    /** The instance takes what the contents hold where it is told to, unless it changed the controller again
        meanwhile.
    */
    void showWhatTheFileHolds (const Controllers& mine, const MidiMapFile::Contents& contents, Where where);

    /** The current file's size and modification time, by which a look tells that another instance wrote it. */
    struct FileStamp
    {
        juce::int64 size = -1;
        juce::int64 modified = -1;

        bool operator== (const FileStamp&) const = default;
    };

    static FileStamp stampOfCurrentFile();
    void followCurrentFile();

    juce::AudioProcessorValueTreeState& owner;
    const juce::String excludedId;

    // Written by rebuild alone.
    std::vector<juce::RangedAudioParameter*> parameters;
    std::vector<juce::String> parameterIds;

    // Indices into `parameters`. Each change sets the slot, then its time, then `dirty`: whoever reads them in the
    // opposite order sees a time no later than its slot.
    std::array<std::atomic<int>, numControllers> ccToParameter;
    std::array<std::atomic<juce::int64>, numControllers> changeTimes;
    std::atomic<int> armedParameter { none };

    std::atomic<bool> dirty { false };
    std::atomic<bool> changedSinceTry { false };

    // Message thread.
    /** What the current file held when this instance last read or wrote it. */
    MidiMapFile::Contents lastSeen;
    int entriesLeftOut = 0;
    int failedWrites = 0;
    int callsBeforeRetry = 0;
    /** The last try could not write: the next is made after a change, or at the end. */
    bool waitForChange = false;
    bool failureUnreported = false;
    /** The current file as this instance last read or wrote it. */
    FileStamp lastStamp;
    int callsBeforeLook = 0;
    /** For each controller freed by a clear that is not written yet, the time in the file that it frees. */
    std::array<std::optional<juce::int64>, numControllers> clearedOver;

    JUCE_DECLARE_NON_COPYABLE (MidiLearnMap)
};
