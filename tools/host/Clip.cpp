/*
 * Moves audio between WAV files and a Clip in memory. Reading tests the file step by step and
 * throws a Failure that names it at the first obstacle, so a returned Clip holds at least one
 * sample and at most two channels. Writing encodes the whole WAV in memory and only then hands the
 * bytes to platform::writeFileSafely, so audio that cannot be encoded leaves the target untouched.
 */
#include "tools/host/Clip.h"

#include "platform/Files.h"
#include "platform/JuceCompat.h"
#include "tools/host/Failure.h"

namespace host
{

Clip readWav (const juce::File& file)
{
    // Counted per channel: 268,435,456 samples, about 93 minutes at 48 kHz. The limit also keeps
    // the length within int for the cast below.
    constexpr juce::int64 mostSamples = 1 << 28;
    const auto name = file.getFullPathName().quoted();

    if (! file.existsAsFile())
        throw Failure ("There is no file " + name + ".");

    if (file.getSize() == 0)
        throw Failure (name + " is empty: it holds no audio.");

    std::unique_ptr<juce::AudioFormatReader> reader;

    // The reader takes over the released stream; true has it deleted even when no reader can be
    // made.
    if (auto stream = file.createInputStream())
        reader.reset (juce::WavAudioFormat().createReaderFor (stream.release(), true));

    if (reader == nullptr || reader->lengthInSamples <= 0)
        throw Failure (name + " holds no WAV audio that can be read.");

    if (reader->numChannels > 2)
        throw Failure (name + " has " + juce::String (reader->numChannels)
                       + " channels, but only mono and stereo work.");

    if (reader->lengthInSamples > mostSamples)
        throw Failure (name + " is too long to hold in memory.");

    Clip clip { { (int) reader->numChannels, (int) reader->lengthInSamples }, reader->sampleRate };

    if (! reader->read (&clip.samples, 0, clip.samples.getNumSamples(), 0, true, true))
        throw Failure (name + " could not be read to its end.");

    return clip;
}

void writeWav (const Clip& clip, const juce::File& file)
{
    juce::MemoryBlock bytes;
    // Stays false when no writer can be made as well as when writing fails, so one test covers
    // both.
    bool made = false;

    // The writer goes before the bytes are taken: it finishes the header as it goes.
    if (auto writer = compat::createWavWriter (std::make_unique<juce::MemoryOutputStream> (bytes, false),
                                               clip.sampleRate, clip.samples.getNumChannels()))
        made = writer->writeFromAudioSampleBuffer (clip.samples, 0, clip.samples.getNumSamples());

    if (! made)
        throw Failure (file.getFullPathName().quoted()
                       + " could not be written: the audio cannot be put in a WAV file.");

    if (const auto written = platform::writeFileSafely (file, bytes); ! written)
        throw Failure (written.getErrorMessage());
}

} // namespace host
