#include "tools/host/HostedPlugin.h"

#include "platform/JuceCompat.h"
#include "processor/ParameterText.h"
#include "tools/host/Failure.h"

#include <algorithm>
#include <cmath>

namespace host
{

HostedPlugin::HostedPlugin (const juce::File& bundle)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;

    // On Windows JUCE wants the module inside the bundle.
    const auto windowsModule = bundle.getChildFile ("Contents/x86_64-win").getChildFile (bundle.getFileName());
    const auto path = (windowsModule.existsAsFile() ? windowsModule : bundle).getFullPathName();

    if (bundle.exists())
        format.findAllTypesForFile (types, path);

    if (! types.isEmpty())
        instance = format.createInstanceFromDescription (*types.getFirst(), 48000.0, blockSize);

    if (instance == nullptr)
        throw Failure ("No plug-in could be loaded from " + bundle.getFullPathName().quoted() + ".");

    instance->setPlayHead (this);
}

juce::AudioProcessorParameter& HostedPlugin::getParameter (const juce::String& name)
{
    juce::StringArray names;

    // The stand-ins that VST3 needs for MIDI controllers are the ones that cannot be automated.
    for (auto* parameter : instance->getParameters())
    {
        if (! parameter->isAutomatable())
            continue;

        names.add (parameter->getName (128));

        if (names.strings.getLast().equalsIgnoreCase (name))
            return *parameter;
    }

    throw Failure ("There is no parameter " + name.quoted() + "; choose from " + names.joinIntoString (", ") + ".");
}

void HostedPlugin::set (const juce::String& name, double value)
{
    auto& parameter = getParameter (name);

    // VST3 offers plain values only as text, and Bias is the one whose text (volts) is not its value (per cent).
    parameter.setValue (name.equalsIgnoreCase ("Bias") ? (float) std::clamp (value / 100.0, 0.0, 1.0)
                                                       : parameter.getValueForText (juce::String (value)));
}

void HostedPlugin::setAsTyped (const juce::String& name, const juce::String& text)
{
    auto& parameter = getParameter (name);
    const auto typed = text.trim();
    const auto number = ParameterText::readNumber (typed);
    const auto shownName = parameter.getName (128);

    if (std::isnan (number))
        throw Failure (typed.quoted() + " is not a number.");

    if (parameter.getNumSteps() == 2)
    {
        if (! compat::exactlyEqual (number, 0.0f) && ! compat::exactlyEqual (number, 1.0f))
            throw Failure (shownName + " takes 0 or 1, not " + typed + ".");
    }
    else
    {
        // The read-out's texts for the two ends, read as the read-out reads them. Bias runs from +8 V down to -12 V.
        const auto first = parameter.getText (0.0f, 128), last = parameter.getText (1.0f, 128);
        const auto [lowest, highest] =
            std::minmax ({ ParameterText::readNumber (first), ParameterText::readNumber (last) });

        if (! (number >= lowest && number <= highest))
            throw Failure (typed + " is outside the range of " + shownName + ", " + first + " to " + last + ".");
    }

    // The plug-in reads the text itself, as its read-out would.
    parameter.setValue (parameter.getValueForText (typed));
}

void HostedPlugin::prepare (int numChannels, double sampleRate, juce::AudioProcessor::ProcessingPrecision precision)
{
    const auto channels = juce::AudioChannelSet::canonicalChannelSet (numChannels);
    instance->releaseResources();

    if (! instance->setBusesLayout ({ { channels }, { channels } }))
        throw Failure ("The plug-in refuses " + juce::String (numChannels) + " channels.");

    // Parameter changes reach a VST3 with a block. Preparing again afterwards starts it there without a ramp.
    juce::AudioBuffer<float> silence (numChannels, 1);
    silence.clear();
    instance->setProcessingPrecision (juce::AudioProcessor::singlePrecision);
    instance->prepareToPlay (sampleRate, blockSize);
    process (silence);
    instance->releaseResources();

    instance->setProcessingPrecision (precision);
    instance->prepareToPlay (sampleRate, blockSize);
    songPosition = 0;
}

Clip HostedPlugin::render (Clip clip)
{
    auto& audio = clip.samples;
    const int numChannels = audio.getNumChannels(), length = audio.getNumSamples();

    instance->setNonRealtime (true);
    prepare (numChannels, clip.sampleRate);

    const int latency = instance->getLatencySamples();
    audio.setSize (numChannels, length + latency, true, true);
    processAll (audio);

    Clip rendered { { numChannels, length }, clip.sampleRate };

    for (int channel = 0; channel < numChannels; ++channel)
        rendered.samples.copyFrom (channel, 0, audio, channel, latency, length);

    return rendered;
}

juce::Optional<juce::AudioPlayHead::PositionInfo> HostedPlugin::getPosition() const
{
    PositionInfo position;
    position.setIsPlaying (true);
    position.setTimeInSamples (songPosition);
    position.setTimeInSeconds ((double) songPosition / instance->getSampleRate());
    return position;
}

} // namespace host
