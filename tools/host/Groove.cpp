/*
 * Synthesises the built-in stereo loop sample by sample. makeGroove walks a grid of sixteenth
 * steps and hands add a function of time for each sound that starts there; add fades, pans and
 * mixes it into the clip. The random generator has a fixed seed and is shared by the noises, so
 * the result is the same on each run, but changing the order of the noise calls changes the audio.
 */
#include "tools/host/Clip.h"

#include <array>
#include <cmath>

namespace host
{
namespace
{

constexpr double sampleRate = 48000.0;
// 48000 * 60 / 100 / 4 = 7200, so a new sample rate or tempo needs a new number here.
constexpr int samplesPerStep = 7200; // sixteenth notes at 100 bpm
constexpr int numSteps = 32;
constexpr double twoPi = juce::MathConstants<double>::twoPi;

/** Adds one sound, given as a function of the seconds since it began. What runs past the end wraps round. */
template <typename Sound>
void add (Clip& clip, int step, double seconds, double pan, Sound&& sound)
{
    constexpr double edgeSeconds = 0.002;
    const int length = (int) (seconds * sampleRate);

    for (int i = 0; i < length; ++i)
    {
        const double t = i / sampleRate;
        // The factor rises and falls over 2 ms at the two ends, so that no sound clicks: at t =
        // 0.001 it is 0.5.
        const double sample = sound (t) * std::min ({ 1.0, t / edgeSeconds, (seconds - t) / edgeSeconds });
        // The chord on step 23 starts at sample 165,600 and lasts 72,000; the clip has 230,400, so
        // its last 7,200 land at the start.
        const int at = (step * samplesPerStep + i) % clip.samples.getNumSamples();

        clip.samples.addSample (0, at, (float) (sample * (1.0 - pan)));
        clip.samples.addSample (1, at, (float) (sample * (1.0 + pan)));
    }
}

auto pluck (int note, double level, double decay)
{
    return [=, hz = juce::MidiMessage::getMidiNoteInHertz (note)] (double t)
    {
        const double phase = twoPi * hz * t;
        // A sine that bends its own phase. The bending dies away faster than the level here, so a
        // bright attack mellows into a plain tone.
        return level * std::exp (-decay * t) * std::sin (phase + std::exp (-6.0 * t) * std::sin (phase));
    };
}

auto noise (juce::Random& random, double level, double decay)
{
    // The generator is held by reference and must outlive the returned function.
    return [&random, level, decay] (double t) { return level * std::exp (-decay * t) * (random.nextDouble() - 0.5); };
}

double kick (double t)
{
    // The pitch is the slope of the phase, 48 + 90 * exp (-30 t): it drops from 138 Hz towards 48
    // Hz.
    return 0.3 * std::exp (-11.0 * t) * std::sin (twoPi * (48.0 * t + 3.0 * (1.0 - std::exp (-30.0 * t))));
}

} // namespace

Clip makeGroove()
{
    constexpr std::array<int, 2> bassNotes { 33, 38 };
    constexpr std::array<std::array<int, 4>, 2> chords { { { 60, 64, 67, 71 }, { 60, 64, 66, 69 } } };

    Clip clip { { 2, numSteps * samplesPerStep }, sampleRate };
    clip.samples.clear();
    juce::Random random (519);

    for (int step = 0; step < numSteps; ++step)
    {
        const auto bar = (size_t) step / 16;
        const int inBar = step % 16;

        if (inBar == 0 || inBar == 6 || inBar == 10)
            add (clip, step, 0.45, 0.0, kick);

        if (inBar % 8 == 4)
            add (clip, step, 0.3, -0.1, noise (random, 0.36, 20.0));

        if (inBar % 2 == 0)
            add (clip, step, 0.08, 0.6, noise (random, 0.07, 70.0));

        if (inBar % 3 == 0)
            add (clip, step, 0.4, 0.0, pluck (bassNotes[bar] + (inBar == 12 ? 7 : 0), 0.13, 4.0));

        if (inBar == 0 || inBar == 7)
            for (size_t voice = 0; voice < 4; ++voice)
                add (clip, step, 1.5, voice % 2 == 0 ? -0.7 : 0.7, pluck (chords[bar][voice], 0.04, 2.2));
    }

    return clip;
}

} // namespace host
