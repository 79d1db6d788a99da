#include "ui/common/Filmstrip.h"

#include <algorithm>

namespace
{
// Enough for every frame of a needle at the usual window sizes. The newest frame is kept whatever its size.
constexpr int maxScaledPixels = 1 << 20;
} // namespace

Filmstrip::Filmstrip (const juce::Image& picture, int frameCount)
{
    if (picture.isValid() && frameCount > 0 && picture.getHeight() % frameCount == 0)
    {
        strip = picture;
        count = frameCount;
    }
}

juce::Image Filmstrip::getFrame (int index) const
{
    if (isEmpty())
        return {};

    const auto height = strip.getHeight() / count;
    return strip.getClippedImage ({ 0, std::clamp (index, 0, count - 1) * height, strip.getWidth(), height });
}

int Filmstrip::indexAt (float position) const noexcept
{
    return position > 0.0f ? juce::roundToInt (std::min (position, 1.0f) * (float) std::max (0, count - 1)) : 0;
}

void Filmstrip::draw (juce::Graphics& g, int index, juce::Rectangle<float> area) const
{
    if (isEmpty() || ! g.clipRegionIntersects (area.getSmallestIntegerContainer()))
        return;

    const auto pixelScale = g.getInternalContext().getPhysicalPixelScaleFactor();
    getScaledFrame (index, area * pixelScale).draw (g, pixelScale);
}

void Filmstrip::drawFitted (juce::Graphics& g, int index, juce::Rectangle<float> area) const
{
    const juce::RectanglePlacement centred (juce::RectanglePlacement::centred);
    draw (g, index, centred.appliedTo (getFrame (0).getBounds().toFloat(), area));
}

const PlacedImage& Filmstrip::getScaledFrame (int index, juce::Rectangle<float> pixelArea) const
{
    for (const auto& frame : scaledFrames)
        if (frame.index == index && frame.pixelArea == pixelArea)
            return frame.placed;

    auto placed = resample (getFrame (index), pixelArea);
    const auto pixelCount = placed.image.getWidth() * placed.image.getHeight();

    if (scaledPixelCount + pixelCount > maxScaledPixels)
    {
        scaledFrames.clear();
        scaledPixelCount = 0;
    }

    scaledPixelCount += pixelCount;
    scaledFrames.push_back ({ index, pixelArea, std::move (placed) });
    return scaledFrames.back().placed;
}
