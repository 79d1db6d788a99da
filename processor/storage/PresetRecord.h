#pragma once

#include <juce_core/juce_core.h>

#include <map>

/** One preset in memory. */
struct PresetRecord
{
    /** For a record read from a file, the file's name without its extension. */
    juce::String name;
    juce::String note;
    juce::StringArray tags;
    int formatVersion = 1;

    /** Plain (not normalised) values by parameter id. */
    std::map<juce::String, float> values;
};
