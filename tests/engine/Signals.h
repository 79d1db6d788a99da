/*
 * Makes test tones, runs stereo audio through an engine and measures what comes out.
 */
#pragma once

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <span>
#include <vector>

namespace test
{
using Signal = std::vector<double>;

inline Signal sine (double hz, double amplitude, double sampleRate, int length)
{
    Signal signal;

    for (int i = 0; i < length; ++i)
        signal.push_back (amplitude * std::sin (2.0 * std::numbers::pi * hz * i / sampleRate));

    return signal;
}

/** Exact when the signal holds a whole number of periods of everything in it. */
inline double amplitudeAt (std::span<const double> signal, double hz, double sampleRate)
{
    // Correlates the signal with a turning unit vector. A sine of amplitude 0.5 over N samples
    // adds up to a length of N/4, which the factor 2/N turns back into 0.5.
    std::complex<double> sum;

    for (std::size_t i = 0; i < signal.size(); ++i)
        sum += signal[i] * std::polar (1.0, 2.0 * std::numbers::pi * hz * static_cast<double> (i) / sampleRate);

    return 2.0 * std::abs (sum) / static_cast<double> (signal.size());
}

/** Over the length of the first. Infinite where either holds a NaN. */
inline double greatestDifference (std::span<const double> a, std::span<const double> b)
{
    double greatest = 0.0;

    // The second signal must be at least as long as the first, as its length is not checked.
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        const auto difference = std::abs (a[i] - b[i]);
        // fmax passes over a NaN, which would hide it, so it is made infinite, and infinity then
        // stays the greatest.
        greatest = std::isnan (difference) ? std::numeric_limits<double>::infinity() : std::fmax (greatest, difference);
    }

    return greatest;
}

inline double peakOf (std::span<const double> signal)
{
    return greatestDifference (signal, Signal (signal.size(), 0.0));
}

struct Stereo
{
    Signal left, right;
};

/** In one block. */
template <typename Engine>
Stereo render (Engine& engine, Stereo audio)
{
    // The engine works in place on this function's own copy. Both channels must have the same
    // length.
    auto& [left, right] = audio;
    engine.process (left.data(), right.data(), left.data(), right.data(), static_cast<int> (left.size()));
    return audio;
}
} // namespace test
