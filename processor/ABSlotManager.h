#pragma once

#include "processor/storage/PresetRecord.h"

#include <array>
#include <map>

class PluginProcessor;

/** The two settings that the user compares. Never saved with the host's state. Message thread only. */
class ABSlotManager
{
public:
    /** Plain values by parameter identifier. */
    using ValueMap = std::map<juce::String, float>;

    enum class SwitchResult
    {
        unchanged,
        startedFromCurrent,
        switched
    };

    explicit ABSlotManager (PluginProcessor& processor) : owner (processor) {}

    /** Puts the current settings into both slots, naming this preset; the active slot stays the active one. */
    void seedBoth (const juce::String& label, const juce::File& preset);

    void copyActiveToOther();

    /** Keeps the current settings in the active slot and brings in those of the target. Bypass never changes. */
    SwitchResult switchTo (int target);

    /** 0 for A, 1 for B. */
    int getActive() const noexcept { return (int) active; }

    /** The preset name shown while a slot is active. The editor keeps the active one current. */
    std::array<juce::String, 2> labels { "INIT", "INIT" };

    /** Per slot, the values against which the editor tells whether anything was modified. */
    std::array<ValueMap, 2> valueMaps;

    /** The preset file that each slot names, none for a preset known by its name alone. Stepping starts there. */
    std::array<juce::File, 2> files;

    /** The current settings were just written into this preset: every slot that names it compares itself with them. */
    void presetWritten (const juce::File& preset);

private:
    void storeCurrentIn (size_t slot);

    PluginProcessor& owner;
    std::array<PresetRecord, 2> slots;
    std::array<bool, 2> filled {};
    size_t active = 0;
};
