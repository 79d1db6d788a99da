/*
 * Turns each processed chunk into meter levels, a level match in decibels and point pairs for the
 * scope. measure reduces a chunk to mean square and peak, once for the input and once for the
 * finished output, and updateMeters smooths both over time. feedScope thins the samples into a
 * ring that the editor reads. Both run once per chunk, after mixOutput, and keep their state from
 * one chunk to the next.
 */
#include "processor/PluginProcessor.h"

namespace
{

constexpr double levelSeconds = 0.05;
constexpr double powerSeconds = 0.4;
constexpr double matchSeconds = 1.5;

// Below -100 dBFS there is nothing to match.
constexpr double lowestMatchedPower = 1.0e-10;

void holdHighest (std::atomic<float>& held, double peak) noexcept
{
    if ((float) peak > held)
        held = (float) peak;
}

} // namespace

// Averages over both sides: a steady 0.5 on the left and silence on the right give a mean square
// of 0.125 and a peak of 0.5. numSamples must be above 0.
PluginProcessor::ChunkLevel PluginProcessor::measure (const juce::AudioBuffer<double>& buffer, int numSamples)
{
    const auto* left = buffer.getReadPointer (0);
    const auto* right = buffer.getReadPointer (1);
    double sum = 0.0, peak = 0.0;

    for (int i = 0; i < numSamples; ++i)
    {
        sum += left[i] * left[i] + right[i] * right[i];
        peak = std::max (peak, std::max (std::abs (left[i]), std::abs (right[i])));
    }

    return { sum / (2.0 * numSamples), peak };
}

void PluginProcessor::updateMeters (ChunkLevel input, ChunkLevel output, int numSamples)
{
    // The share of the way to go in this chunk, worked out from its duration so that the meters
    // move equally fast at any block size. A chunk of 10 ms with a constant of 50 ms gives 1 -
    // exp(-0.2), about 0.18.
    const auto shareFor = [chunkSeconds = numSamples / preparedSampleRate] (double timeConstant)
    { return 1.0 - std::exp (-chunkSeconds / timeConstant); };

    const double levelShare = shareFor (levelSeconds);
    inputMeanSquare += levelShare * (input.meanSquare - inputMeanSquare);
    outputMeanSquare += levelShare * (output.meanSquare - outputMeanSquare);
    inputLevel = (float) std::sqrt (inputMeanSquare);
    outputLevel = (float) std::sqrt (outputMeanSquare);

    holdHighest (inputPeak, input.peak);
    holdHighest (outputPeak, output.peak);

    const double powerShare = shareFor (powerSeconds);
    inputPowerSlow += powerShare * (input.meanSquare - inputPowerSlow);
    outputPowerSlow += powerShare * (output.meanSquare - outputPowerSlow);

    // The exchange takes the request and clears it in one step, so that one request resets the
    // match once.
    if (matchResetRequested.exchange (false))
        matchState = 0.0;

    // Positive when the output is the quieter one: powers of 0.04 in and 0.01 out aim at about +6
    // dB. While either side is near silence the last match is held, which also keeps zero out of
    // the division and the logarithm.
    if (inputPowerSlow > lowestMatchedPower && outputPowerSlow > lowestMatchedPower)
        matchState += shareFor (matchSeconds) * (10.0 * std::log10 (inputPowerSlow / outputPowerSlow) - matchState);

    matchDb = (float) matchState;
}

void PluginProcessor::feedScope (bool mono, int numSamples)
{
    const int stereoMode = scopeView == ScopeView::transfer ? ScopeMode::midInOut : ScopeMode::outputLeftRight;
    const int mode = mono ? ScopeMode::monoInOut : stereoMode;

    // In this order, so that the editor never takes old pairs for pairs of the new kind.
    if (mode != scopeMode)
    {
        scopeFill = 0;
        scopeMode = mode;
    }

    const auto* const* dry = dryBuffer.getArrayOfReadPointers();
    const auto* const* out = wetBuffer.getArrayOfReadPointers();
    const auto mid = [] (const double* const* sides, int i) { return (sides[0][i] + sides[1][i]) / 2.0; };

    int index = scopeWriteIndex;
    int fill = scopeFill;

    // The count to the next pair carries over between chunks, so the spacing stays even across
    // their borders. With a decimation of 8 and 20 samples, starting at 0, pairs are taken at 0, 8
    // and 16, and the remaining 24 - 20 = 4 is where the next chunk starts.
    for (; samplesToNextScopePair < numSamples; samplesToNextScopePair += scopeDecimation)
    {
        const int i = samplesToNextScopePair;
        const bool leftRight = mode == ScopeMode::outputLeftRight;
        auto* pair = &scopeRing[(size_t) (2 * index)];

        pair[0].store ((float) (leftRight ? out[0][i] : mid (dry, i)), std::memory_order_relaxed);
        pair[1].store ((float) (leftRight ? out[1][i] : mid (out, i)), std::memory_order_relaxed);

        index = (index + 1) % scopePairs;
        fill = std::min (fill + 1, scopePairs);
    }

    samplesToNextScopePair -= numSamples;
    // Stored only after the pairs themselves are in the ring.
    scopeWriteIndex = index;
    scopeFill = fill;
}
