#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>
#include <complex>
#include <limits>

/** Test signals in JUCE's buffers, and measurements of them. */
namespace test
{

template <typename Sample = double, typename Function>
juce::AudioBuffer<Sample> makeSignal (int numChannels, int numSamples, Function&& sampleAt)
{
    juce::AudioBuffer<Sample> audio (numChannels, numSamples);

    for (int channel = 0; channel < numChannels; ++channel)
        for (int i = 0; i < numSamples; ++i)
            audio.setSample (channel, i, (Sample) sampleAt (channel, i));

    return audio;
}

/** 1 kHz at 48 kHz, the same on every channel. */
template <typename Sample = double>
juce::AudioBuffer<Sample> makeSine (int numChannels, int numSamples, double peakDb)
{
    const double peak = juce::Decibels::decibelsToGain (peakDb);
    return makeSignal<Sample> (numChannels, numSamples,
                               [peak] (int, int i)
                               { return peak * std::sin (juce::MathConstants<double>::twoPi * i / 48.0); });
}

/** Different on every channel, and the same on every call. */
template <typename Sample = double>
juce::AudioBuffer<Sample> makeNoise (int numChannels, int numSamples)
{
    juce::Random random (519);
    return makeSignal<Sample> (numChannels, numSamples, [&] (int, int) { return random.nextDouble() - 0.5; });
}

/** The peak level in dBFS of a multiple of makeSine's frequency, over the last `length` samples. */
template <typename Sample>
double harmonicDb (const juce::AudioBuffer<Sample>& audio, int channel, int harmonic, int length)
{
    std::complex<double> sum;

    for (int i = audio.getNumSamples() - length; i < audio.getNumSamples(); ++i)
        sum += (double) audio.getSample (channel, i)
               * std::polar (1.0, juce::MathConstants<double>::twoPi * harmonic * i / 48.0);

    return 20.0 * std::log10 (2.0 * std::abs (sum) / length);
}

/** How far `audio` strays from `expected` delayed by `delay`, from sample `start` on. Infinite for any NaN. */
template <typename Sample>
double largestDifference (const juce::AudioBuffer<Sample>& audio, const juce::AudioBuffer<Sample>& expected,
                          int delay = 0, int start = 0)
{
    double largest = 0.0;

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
    {
        for (int i = start; i < audio.getNumSamples(); ++i)
        {
            const double wanted = i < delay ? 0.0 : expected.getSample (channel, i - delay);
            const double difference = std::abs (audio.getSample (channel, i) - wanted);

            if (std::isnan (difference))
                return std::numeric_limits<double>::infinity();

            largest = std::max (largest, difference);
        }
    }

    return largest;
}

} // namespace test
