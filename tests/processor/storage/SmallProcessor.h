/*
 * Gives the storage tests a real processor with a parameter tree and no sound code of its own. It
 * derives from AudioProcessorGraph because that class already implements what AudioProcessor
 * leaves abstract.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** A processor that is nothing but a few parameters. */
struct SmallProcessor : juce::AudioProcessorGraph
{
    static juce::AudioProcessorValueTreeState::ParameterLayout createLayout()
    {
        /* Each knob defaults to the low end of its range, so depth starts at 0.5 and drive at -40. */
        const auto knob = [] (const char* id, juce::NormalisableRange<float> range, bool automatable = true)
        {
            return std::make_unique<juce::AudioParameterFloat> (
                juce::ParameterID (id, 1), id, range, range.start,
                juce::AudioParameterFloatAttributes().withAutomatable (automatable));
        };

        const auto toggle = [] (const char* id)
        { return std::make_unique<juce::AudioParameterBool> (juce::ParameterID (id, 1), id, false); };

        return { knob ("depth", { 0.5f, 0.95f, 0.0001f }),
                 knob ("drive", { -40.0f, 24.0f, 0.01f }),
                 knob ("mix", { 0.0f, 100.0f, 0.1f }),
                 knob ("manual", { 0.0f, 2.0f }, false),
                 toggle ("bypass"),
                 toggle ("hidden") };
    }

    /* The id has to be one from createLayout(), since JUCE returns a null pointer for an unknown
       one. */
    float valueOf (const char* id) const { return tree.getRawParameterValue (id)->load(); }

    juce::AudioProcessorValueTreeState tree { *this, nullptr, "Small", createLayout() };
};
