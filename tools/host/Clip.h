#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace host
{

/** Mono or stereo audio, held whole in memory. */
struct Clip
{
    juce::AudioBuffer<float> samples;
    double sampleRate = 48000.0;
};

Clip readWav (const juce::File&);

/** Writes 32-bit floating point, as every file of the plug-in is written: through a link, whole or not at all, and
    never over what is no file of the user's. A failure leaves the old file, and throws a sentence that says why.
*/
void writeWav (const Clip&, const juce::File&);

/** Two bars of drums, bass and chords that loop without a seam. */
Clip makeGroove();

} // namespace host
