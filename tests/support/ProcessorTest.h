#pragma once

#include "processor/PluginProcessor.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Signals.h"

namespace test
{

/** Sets a plain value as a host would. */
inline void set (PluginProcessor& processor, const char* id, float value)
{
    auto* parameter = processor.apvts.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

inline void prepare (PluginProcessor& processor, int numChannels = 2, double sampleRate = 48000.0, int blockSize = 512)
{
    processor.setPlayConfigDetails (numChannels, numChannels, sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
}

/** Hands the processor all of the audio as one block. */
template <typename Sample>
juce::AudioBuffer<Sample> process (PluginProcessor& processor, juce::AudioBuffer<Sample> audio)
{
    juce::MidiBuffer midi;
    processor.processBlock (audio, midi);
    return audio;
}

struct FixedPlayHead final : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override { return position; }

    PositionInfo position;
};

/** A new user's first instance. */
class ProcessorTest : public SandboxTest
{
protected:
    void set (const char* id, float value) { test::set (processor, id, value); }
    float get (const char* id) const { return processor.getParameterValue (id); }

    PluginProcessor processor;
};

} // namespace test
