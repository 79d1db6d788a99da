#pragma once

#include "tools/host/HostedPlugin.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <optional>

namespace host
{

/** Loops a clip through the plug-in while it lives: to the sound card, or by its own clock when there is none. */
class Player final : private juce::AudioSource, private juce::Thread
{
public:
    /** With `sweptController`, that MIDI controller slowly moves up and down its range. */
    Player (HostedPlugin&, Clip, std::optional<int> sweptController);
    ~Player() override;

private:
    void prepareToPlay (int maximumBlockSize, double deviceRate) override;
    void releaseResources() override {}
    void getNextAudioBlock (const juce::AudioSourceChannelInfo&) override;
    void run() override;

    juce::MidiBuffer nextMidi();

    HostedPlugin& plugin;
    Clip clip;
    const std::optional<int> sweptController;
    juce::int64 samplesPlayed = 0;
    int lastControllerValue = -1;

    juce::AudioBuffer<float> block { 2, HostedPlugin::blockSize };
    juce::MemoryAudioSource loop { clip.samples, false, true };
    juce::ResamplingAudioSource resampledLoop { &loop, false, clip.samples.getNumChannels() };
    juce::AudioSourcePlayer output;
    juce::AudioDeviceManager devices;
};

} // namespace host
