#pragma once

#include "engine/kernels/Curves.h"
#include "engine/kernels/Kernels.h"

#include <numbers>

// AM stereo: the length of the carrier's phasor carries the sum of left and right, and its angle their difference and
// the pilot. A modulation of 0 is the carrier at rest, -1 the carrier off, and 1 the carrier doubled.

namespace t519::kernels
{
constexpr Knee negativeLimiter { .floor = -0.99, .width = 0.01 };
constexpr Knee carrierFloor { .floor = 1.0e-6, .width = 0.02 };

// The flaws of the stereo exciter, which stay in the sound.
constexpr double exciterCeiling = 5.7;
constexpr double differenceGain = 0.955;
constexpr double skewSine = 0.02617; // the difference is 1.5 degrees off quadrature
constexpr double skewCosine = 0.99966;

/** The receiver takes the in-phase part for at least this share of the envelope, as it has to divide by it. */
constexpr double leastInPhaseShare = 0.05;

/** Good to nine digits between -60 and 60 dB. */
template <typename Batch>
void decibelsToGains (const double* decibels, double* gains, int numSamples) noexcept
{
    constexpr double nepersPerDecibel = std::numbers::ln10 / 20.0;

    const auto convert = [=] (auto at)
    {
        const auto t = kernels::tanh (at.load (decibels) * (0.5 * nepersPerDecibel));
        at.store (gains, (1.0 + t) / (1.0 - t));
    };

    forEachBatch<Batch> (numSamples, convert);
}

template <typename Lanes>
inline auto pilotAt (Lanes at, const core::PilotRun& pilot) noexcept
{
    return at.load (pilot.cosines) * pilot.startSine + at.load (pilot.sines) * pilot.startCosine;
}

template <typename Batch>
core::EncoderWarnings encode (core::ModemRun run, core::PilotRun pilot) noexcept
{
    Batch lowestSum (0.0), widestDifference (0.0), lowestEnvelope (1.0);

    // In several passes, because the processor can overlap the long waits for a division only across short loops.
    // Until the last, the phasor's arrays hold the sum and the difference.
    const auto matrix = [&] (auto at)
    {
        const auto scale = at.load (run.depth) * at.load (run.gain) * 0.5;
        const auto sum = (at.load (run.left) + at.load (run.right)) * scale;
        const auto difference = (at.load (run.left) - at.load (run.right)) * scale;
        lowestSum = xsimd::min (lowestSum, sum);
        widestDifference = xsimd::max (widestDifference, xsimd::abs (difference));
        at.store (run.inPhase, softFloor (sum, negativeLimiter));
        at.store (run.quadrature, difference);
    };

    const auto excite = [&] (auto at)
    {
        at.store (run.inPhase, saturate (at.load (run.inPhase), exciterCeiling));
        at.store (run.quadrature, saturate (at.load (run.quadrature), exciterCeiling) * differenceGain);
    };

    const auto formPhasor = [&] (auto at)
    {
        const auto sum = at.load (run.inPhase);
        const auto difference = at.load (run.quadrature);
        lowestEnvelope = xsimd::min (lowestEnvelope, 1.0 + sum);
        const auto envelope = softFloor (1.0 + sum, carrierFloor);

        const auto inPhase = run.stereo ? envelope + difference * skewSine : envelope;
        const auto quadrature = (run.stereo ? difference * skewCosine : difference) + pilotAt (at, pilot);
        const auto toEnvelope = envelope / magnitude (inPhase, quadrature);
        at.store (run.inPhase, inPhase * toEnvelope);
        at.store (run.quadrature, quadrature * toEnvelope);
    };

    forEachBatch<Batch> (run.numSamples, matrix);

    if (run.stereo)
        forEachBatch<Batch> (run.numSamples, excite);

    forEachBatch<Batch> (run.numSamples, formPhasor);

    return { .carrierCutoff = xsimd::any (lowestEnvelope < Batch (carrierFloor.floor)),
             .negativeLimit = xsimd::any (lowestSum < Batch (negativeLimiter.floor + negativeLimiter.width)),
             .stereoOverload = xsimd::any (widestDifference > Batch (1.0)) };
}

template <typename Batch>
void receive (core::ModemRun run, core::PilotRun pilot) noexcept
{
    const auto receiveBatch = [&] (auto at)
    {
        const auto quadrature = at.load (run.quadrature);
        const auto envelope = magnitude (at.load (run.inPhase), quadrature);
        const auto inPhase =
            xsimd::max (at.load (run.inPhase), atLeast (envelope * leastInPhaseShare, carrierFloor.floor));

        const auto sum = envelope - 1.0;
        const auto difference = quadrature / inPhase * envelope - pilotAt (at, pilot);
        const auto scale = 1.0 / (at.load (run.depth) * at.load (run.gain));
        at.store (run.left, (sum + difference) * scale);
        at.store (run.right, (sum - difference) * scale);
    };

    forEachBatch<Batch> (run.numSamples, receiveBatch);
}
} // namespace t519::kernels
