/*
 * Blurs an image in place with a Gaussian split into two passes. For each row it first blends
 * seven source rows into a padded row of floats, then blends seven shifted copies of that row and
 * writes bytes back. It reads from a copy, since later rows still need the unblurred pixels of
 * rows already written.
 */
#include "ui/editor/Blur.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace
{
constexpr int radius = 3;
using Weights = std::array<float, 2 * radius + 1>;

Weights makeWeights()
{
    Weights weights {};

    // Before scaling, the weights are 1 in the middle and about 0.61 at offset 3. After division
    // by their sum, about 5.71, they are 0.175 and 0.106, and a flat area keeps its value.
    for (int offset = -radius; offset <= radius; ++offset)
        weights[(size_t) (offset + radius)] = std::exp ((float) (-offset * offset) / (2.0f * radius * radius));

    const auto sum = std::accumulate (weights.begin(), weights.end(), 0.0f);

    for (auto& weight : weights)
        weight /= sum;

    return weights;
}
} // namespace

// Down and then across, since juce::ImageConvolutionKernel, which does both at once, stalls a large window.
void blur (juce::Image& image)
{
    const auto weights = makeWeights();
    // Of the image's own kind, so that the copy of a picture on pages of its own has pages of its own too.
    const auto original = image.createCopy();
    const juce::Image::BitmapData source (original, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData target (image, juce::Image::BitmapData::readWrite);

    const auto stride = (size_t) source.pixelStride;
    const auto rowSize = (size_t) source.width * stride;
    const auto padding = radius * stride;
    std::vector<float> padded (rowSize + 2 * padding), result (rowSize);
    auto* const row = padded.data() + padding;

    for (int y = 0; y < source.height; ++y)
    {
        std::fill (padded.begin(), padded.end(), 0.0f);

        for (size_t tap = 0; tap < weights.size(); ++tap)
        {
            const auto* line = source.getLinePointer (std::clamp (y + (int) tap - radius, 0, source.height - 1));

            for (size_t i = 0; i < rowSize; ++i)
                row[i] += weights[tap] * (float) line[i];
        }

        // Repeats the first and last pixel three times beyond the ends; i % stride picks the
        // matching channel.
        for (size_t i = 0; i < padding; ++i)
        {
            padded[i] = row[i % stride];
            row[rowSize + i] = row[rowSize - stride + i % stride];
        }

        // Starting at 0.5 makes the truncating cast below round to nearest.
        std::fill (result.begin(), result.end(), 0.5f);

        // Shifting by tap pixels makes result pixel x the sum of row pixels x - 3 to x + 3.
        for (size_t tap = 0; tap < weights.size(); ++tap)
            juce::FloatVectorOperations::addWithMultiply (result.data(), padded.data() + tap * stride, weights[tap],
                                                          (int) rowSize);

        std::transform (result.begin(), result.end(), target.getLinePointer (y),
                        [] (float value) { return (juce::uint8) value; });
    }
}
