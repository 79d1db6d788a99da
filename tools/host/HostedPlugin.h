#pragma once

#include "tools/host/Clip.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace host
{

/** One instance from a built VST3 bundle, with a play head that runs from song time 0. */
class HostedPlugin final : private juce::AudioPlayHead
{
public:
    static constexpr int blockSize = 512;

    explicit HostedPlugin (const juce::File& bundle);

    juce::AudioPluginInstance& getInstance() { return *instance; }

    /** By its name, in any letter case. */
    juce::AudioProcessorParameter& getParameter (const juce::String& name);

    /** Takes a plain value, as presets hold it: decibels, per cent, 0 or 1 for a switch. */
    void set (const juce::String& name, double value);

    /** Takes what the parameter's read-out takes, in the read-out's units: "12,5", "5 dB", "-0.8 V" for Bias, "50%".
        A text without a number, or with one beyond the ends of the read-out, is refused with a Failure that says so
        and gives the range. A switch takes 0 or 1.
    */
    void setAsTyped (const juce::String& name, const juce::String& text);

    /** Starts again at song time 0, with what was set already in force. */
    void prepare (int numChannels, double sampleRate,
                  juce::AudioProcessor::ProcessingPrecision = juce::AudioProcessor::singlePrecision);

    /** One block of at most blockSize samples. */
    template <typename Sample>
    void process (juce::AudioBuffer<Sample>& block, juce::MidiBuffer midi = {})
    {
        instance->processBlock (block, midi);
        songPosition += block.getNumSamples();
    }

    /** Any number of samples, in place. The latency stays in. */
    template <typename Sample>
    void processAll (juce::AudioBuffer<Sample>& audio)
    {
        for (int start = 0; start < audio.getNumSamples(); start += blockSize)
        {
            juce::AudioBuffer<Sample> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                                             std::min (blockSize, audio.getNumSamples() - start));
            process (block);
        }
    }

    /** Offline, with the latency taken out. */
    Clip render (Clip);

private:
    juce::Optional<PositionInfo> getPosition() const override;

    std::unique_ptr<juce::AudioPluginInstance> instance;
    juce::int64 songPosition = 0;
};

} // namespace host
