#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace bench
{
constexpr double sampleRate = 48000.0;

// The setting at which the chain is timed.
constexpr double driveDb = 6.0, sag = 0.5, bias = 0.3, mismatch = 0.25;

/** A whole number of blocks, for every block size that is measured. */
constexpr int programmeLength = 32768;

/** A stand-in for music: a bass note and a few partials, different left and right, with peaks near -3 dBFS. */
inline std::array<std::vector<double>, 2> makeProgramme()
{
    struct Partial
    {
        double hz, left, right;
    };

    constexpr Partial partials[] = {
        { 82.4, 0.3, 0.3 },      { 329.6, 0.2, 0.08 },   { 1244.5, 0.08, 0.2 },
        { 4186.0, 0.08, -0.06 }, { 9397.0, 0.04, 0.05 },
    };

    std::array<std::vector<double>, 2> channels;

    for (int i = 0; i < programmeLength; ++i)
    {
        auto& left = channels[0].emplace_back();
        auto& right = channels[1].emplace_back();

        for (const auto& partial : partials)
        {
            const auto wave = std::sin (2.0 * std::numbers::pi * partial.hz * i / sampleRate);
            left += partial.left * wave;
            right += partial.right * wave;
        }
    }

    return channels;
}

/** For a benchmark that plays the programme once an iteration, in blocks of state.range (0) samples. */
inline void inBlocks (benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName ("block")->Arg (64)->Arg (512)->Unit (benchmark::kMillisecond);
}

/** x_realtime is the number of instances that would fill one core. */
inline void reportSpeed (benchmark::State& state)
{
    state.counters["x_realtime"] = { programmeLength / sampleRate, benchmark::Counter::kIsIterationInvariantRate };
}
} // namespace bench
