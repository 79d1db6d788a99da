/*
 * Plays a looped clip through the plug-in, paced by the sound card or by a thread. Both ways
 * prepare first and then call getNextAudioBlock, which resamples the loop, lets the plug-in
 * process it and copies the result out. samplesPlayed counts the output and drives both the
 * thread's clock and the controller sweep.
 */
#include "tools/host/Player.h"

#include <chrono>
#include <thread>

namespace host
{

Player::Player (HostedPlugin& hostedPlugin, Clip clipToLoop, std::optional<int> controller)
    : Thread ("Clock"), plugin (hostedPlugin), clip (std::move (clipToLoop)), sweptController (controller)
{
    devices.initialiseWithDefaultDevices (0, 2);

    if (devices.getCurrentAudioDevice() != nullptr)
    {
        // The source is set first, so that adding the callback prepares it with the device's rate
        // before any block is asked for.
        output.setSource (this);
        devices.addAudioCallback (&output);
    }
    else
    {
        prepareToPlay (HostedPlugin::blockSize, clip.sampleRate);
        startThread();
    }
}

Player::~Player()
{
    // The thread and the callback use the members, so both end before these are destroyed; -1
    // waits without a time limit.
    stopThread (-1);
    devices.removeAudioCallback (&output);
    output.setSource (nullptr);
}

void Player::prepareToPlay (int, double deviceRate)
{
    // Clip samples used per device sample: 44100 / 48000 = 0.91875.
    resampledLoop.setResamplingRatio (clip.sampleRate / deviceRate);
    resampledLoop.prepareToPlay (HostedPlugin::blockSize, deviceRate);
    plugin.prepare (clip.samples.getNumChannels(), deviceRate);
}

void Player::getNextAudioBlock (const juce::AudioSourceChannelInfo& request)
{
    const int numChannels = clip.samples.getNumChannels();

    // A request may exceed blockSize: 1200 samples go through as 512, 512 and 176.
    for (int done = 0; done < request.numSamples; done += HostedPlugin::blockSize)
    {
        const int numSamples = std::min (HostedPlugin::blockSize, request.numSamples - done);
        block.setSize (numChannels, numSamples, false, false, true);

        resampledLoop.getNextAudioBlock (juce::AudioSourceChannelInfo (block));
        plugin.process (block, nextMidi());
        samplesPlayed += numSamples;

        for (int channel = 0; channel < request.buffer->getNumChannels(); ++channel)
            request.buffer->copyFrom (channel, request.startSample + done, block, channel % numChannels, 0, numSamples);
    }
}

void Player::run()
{
    using Clock = std::chrono::steady_clock;
    // Each deadline is counted from this one moment, so late wake-ups do not add up.
    const auto start = Clock::now();
    juce::AudioBuffer<float> unheard (1, HostedPlugin::blockSize);

    while (! threadShouldExit())
    {
        getNextAudioBlock (juce::AudioSourceChannelInfo (unheard));
        std::this_thread::sleep_until (start
                                       + std::chrono::duration<double> ((double) samplesPlayed / clip.sampleRate));
    }
}

juce::MidiBuffer Player::nextMidi()
{
    constexpr juce::int64 samplesPerValue = 2048;
    // Falls from 127 to 0 and climbs back in 254 steps, about 10.8 seconds at 48 kHz.
    const int value = std::abs ((int) (samplesPlayed / samplesPerValue % 254) - 127);

    // The exchange stores the new value while comparing, so an event goes out only on a change;
    // the initial -1 lets the first one through.
    if (! sweptController.has_value() || std::exchange (lastControllerValue, value) == value)
        return {};

    return juce::MidiBuffer (juce::MidiMessage::controllerEvent (1, *sweptController, value));
}

} // namespace host
