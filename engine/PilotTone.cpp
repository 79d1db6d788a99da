/*
 * Prepares a sine for each run without a sine call per sample. The tables hold the angle turned
 * since the run's start, and advance() adds the sine and cosine at that start, from which sin (a +
 * b) = sin a cos b + cos a sin b gives each sample.
 */
#include "engine/PilotTone.h"

#include <cmath>
#include <numbers>

namespace t519::core
{
namespace
{
constexpr double pilotHz = 25.0;
constexpr double pilotLevel = 0.05;
constexpr double twoPi = 2.0 * std::numbers::pi;
} // namespace

void PilotTone::prepare (double sampleRate) noexcept
{
    increment = twoPi * pilotHz / sampleRate;

    for (std::size_t i = 0; i < sines.size(); ++i)
    {
        cosines[i] = std::cos (increment * static_cast<double> (i));
        sines[i] = std::sin (increment * static_cast<double> (i));
    }
}

void PilotTone::restart (int delaySamples) noexcept
{
    // Starts below zero, so the phase reaches 0 after exactly delaySamples steps.
    phase = -increment * delaySamples;
}

PilotRun PilotTone::advance (int numSamples, bool enabled) noexcept
{
    const PilotRun run { .startSine = enabled ? pilotLevel * std::sin (phase) : 0.0,
                         .startCosine = enabled ? pilotLevel * std::cos (phase) : 0.0,
                         .sines = sines.data(),
                         .cosines = cosines.data() };

    phase += increment * numSamples;

    // Wrapping keeps the phase small, so that it does not lose precision as it grows.
    if (phase >= twoPi)
        phase = std::fmod (phase, twoPi);

    return run;
}
} // namespace t519::core
