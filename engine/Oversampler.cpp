/*
 * Raises a run to one, two or four times the host's rate and brings it back through up to two
 * filter stages each way. prepare() chooses the factor, sets the kernels and adds up the latency.
 * up() and down() share one buffer, so each up() must be followed by its down(), with the same
 * numSamples, before the next run. That buffer must have room for factor * numSamples.
 */
#include "engine/Oversampler.h"

#include "engine/FilterDesign.h"

#include <algorithm>

namespace t519::core
{
namespace
{
constexpr double kaiserBeta = 10.0;

int factorFor (double hostRate) noexcept
{
    // 48 kHz becomes 192 kHz, 96 kHz becomes 192 kHz as well, and 192 kHz stays as it is.
    return hostRate < 50000.0 ? 4 : hostRate < 100000.0 ? 2 : 1;
}

/** Where the first stage cuts off. */
double bandEdgeHz (double hostRate) noexcept
{
    struct Band
    {
        double belowRate, edgeHz;
    };

    constexpr Band bands[] = { { 46000.0, 20500.0 }, { 50000.0, 21500.0 }, { 90000.0, 22597.0 } };
    constexpr double highestEdgeHz = 22677.0;
    constexpr double lowestFullBandRate = 44100.0;

    for (const auto& band : bands)
        if (hostRate < band.belowRate)
            return band.edgeHz * std::min (1.0, hostRate / lowestFullBandRate);

    return highestEdgeHz;
}

/** A symmetric filter delays by half its length, and is passed once on the way up and once on the way down. */
int roundTripLatency (const std::vector<double>& taps, int filterRateFactor) noexcept
{
    // 199 taps at twice the host's rate give 198 / 2 = 99 host samples, and 97 taps at four times
    // the rate give 96 / 4 = 24, so a factor of 4 comes to 123.
    return (static_cast<int> (taps.size()) - 1) / filterRateFactor;
}
} // namespace

Oversampler::Oversampler (InstructionSet set) noexcept
    : upsamplerStage1 (set), upsamplerStage2 (set), downsamplerStage1 (set), downsamplerStage2 (set)
{
}

void Oversampler::prepare (double hostRate)
{
    factor = factorFor (hostRate);
    latencySamples = 0;

    if (factor >= 2)
    {
        // The filter runs at twice the host's rate, hence the divisor: 21,500 Hz at a 48 kHz host
        // becomes about 0.224 cycles per sample.
        const auto lowpass = designKaiserLowpass (kaiserBeta, bandEdgeHz (hostRate) / (2.0 * hostRate));
        upsamplerStage1.setKernel (lowpass);
        downsamplerStage1.setKernel (lowpass);
        latencySamples += roundTripLatency (lowpass, 2);
    }

    if (factor == 4)
    {
        const auto halfBand = designHalfBand (kaiserBeta);
        upsamplerStage2.setKernel (halfBand);
        downsamplerStage2.setKernel (halfBand);
        latencySamples += roundTripLatency (halfBand, 4);
    }
}

void Oversampler::clear() noexcept
{
    upsamplerStage1.clear();
    upsamplerStage2.clear();
    downsamplerStage1.clear();
    downsamplerStage2.clear();
}

double* Oversampler::up (const double* input, int numSamples) noexcept
{
    auto* const run = oversampled.data();

    if (factor == 1)
        std::copy_n (input, numSamples, run);
    else
        upsamplerStage1.process (input, run, numSamples);

    // Input and output may be the same buffer because the interpolator copies its inputs before it
    // writes. The count is doubled as stage 1 has already doubled the run.
    if (factor == 4)
        upsamplerStage2.process (run, run, 2 * numSamples);

    return run;
}

void Oversampler::down (double* output, int numSamples) noexcept
{
    auto* const run = oversampled.data();

    // Undoes the stages in reverse order. The count is that of the outputs, so this reads 4 *
    // numSamples values.
    if (factor == 4)
        downsamplerStage2.process (run, run, 2 * numSamples);

    if (factor == 1)
        std::copy_n (run, numSamples, output);
    else
        downsamplerStage1.process (run, output, numSamples);
}
} // namespace t519::core
