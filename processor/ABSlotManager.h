#pragma once

#include "processor/storage/PresetRecord.h"

#include <array>
#include <map>

class PluginProcessor;

/** The two settings that the user compares, and the preset that each of them names. Never saved with the host's
    state. Message thread only, but for the presets, which the host's thread may read and restore under the lock. */
class ABSlotManager
{
public:
    /** Plain values by parameter identifier. */
    using ValueMap = std::map<juce::String, float>;

    /** The preset that a slot names. While the slot is on show, the bar shows it, SAVE writes over it, the arrows step
        from it, the browser opens on it and the mark compares with it. */
    struct Preset
    {
        /** "" for none, which the bar shows as INIT. */
        juce::String name;

        /** None for a preset known by its name alone. */
        juce::File file;

        /** Of the file, in milliseconds since 1970, as it was loaded or written, by which SAVE notices a change. */
        juce::int64 mtime = 0;

        /** A file that a restored state named but that was not there. */
        juce::File missingFile;

        /** The file, or a folder that held it, that this instance moved to the Trash. */
        juce::File deletedHere;

        /** The bar's name for it. */
        juce::String label() const { return name.isEmpty() ? "INIT" : name; }

        /** The file that holds it: its own, or for the startup Default known by name alone, that preset's file. */
        juce::File namedFile() const;

        bool names (const juce::File&) const;
    };

    enum class SwitchResult
    {
        unchanged,
        startedFromCurrent,
        switched
    };

    ABSlotManager (PluginProcessor& processor, juce::CriticalSection& presetLock) : owner (processor), lock (presetLock)
    {
    }

    /** Puts the current settings into both slots, naming this preset; the active slot stays the active one. The
        reference of each is the current settings too, or what the preset's file holds when `compareWithFile` is set
        and the file can be read. */
    void seedBoth (const Preset&, bool compareWithFile = false);

    void copyActiveToOther();

    /** Keeps the current settings in the active slot and brings in those of the target. Bypass never changes. */
    SwitchResult switchTo (int target);

    /** 0 for A, 1 for B. */
    int getActive() const;

    /** Per slot, the values against which the editor tells whether anything was modified. */
    std::array<ValueMap, 2> valueMaps;

    //== The presets. Any thread =======================================================================================
    Preset getShown() const;
    Preset get (int slot) const;

    /** Names this preset in the slot on show. */
    void setShown (const Preset&);

    /** Names this preset in both slots, whose settings the message thread seeds later. */
    void setBoth (const Preset&);

    /** Gives the preset on show another name, as the bar does. */
    void nameShown (const juce::String&);

    //== What happened to preset files, for every slot that names them. Message thread =================================
    /** The current settings were just written into this preset: its slots compare with them and take its time. */
    void presetWritten (const juce::File&);

    /** Something else was written into it, such as its notes: a slot that knew the file as it was takes its time. */
    void presetRewritten (const juce::File&, const std::array<bool, 2>& knewItBefore);

    /** For each slot: whether it names this file, and nobody has written to it since. */
    std::array<bool, 2> whoKnows (const juce::File&) const;

    /** A file or folder was renamed or moved. */
    void presetMoved (const juce::File& from, const juce::File& to);

    /** A file or folder was moved to the Trash here. */
    void presetDeleted (const juce::File&);

    /** Looks again at the file that each slot names, as the bar does once a second. A slot whose file was written by
        somebody else compares with what the file now holds, or, when it cannot be read, counts as changed; its time
        stays the one it loaded or saved, so that SAVE still refuses to write over a change that it has not seen. */
    void checkFiles();

    /** As the last look found it. */
    bool isUnreadable (int slot) const { return unreadable[(size_t) juce::jlimit (0, 1, slot)]; }

private:
    /** A file as it was last looked at: its size is -1 while it is not there. */
    struct Stamp
    {
        juce::File file;
        juce::int64 size = -1, time = 0;

        static Stamp of (const juce::File&);
        bool operator== (const Stamp&) const = default;
    };

    std::array<bool, 2> slotsNaming (const juce::File&) const;
    void storeCurrentIn (size_t slot);
    ValueMap referenceFor (const Preset&, bool compareWithFile) const;
    static size_t contentsOf (const juce::File&);
    void takeStampOf (size_t slot);
    void checkFileOf (size_t slot);

    PluginProcessor& owner;
    juce::CriticalSection& lock;
    std::array<PresetRecord, 2> slots;
    std::array<bool, 2> filled {};

    // Of the file that each slot names, as it last compared with it.
    std::array<Stamp, 2> stamps;
    std::array<size_t, 2> contents {};
    std::array<bool, 2> unreadable {};

    // Guarded by the lock, which the host's thread takes to save the state.
    std::array<Preset, 2> presets;
    size_t active = 0;
};
