/*
 * Cuts a stacked picture into cropped frames and draws one of them at the screen's pixel size.
 * draw clamps the index and asks getScaledFrame for the resampled picture, which is made only when
 * no kept one matches. The source frames are constant and may be shared between strips, while each
 * strip fills its own cache from const methods.
 */
#include "ui/common/Filmstrip.h"

#include <algorithm>

namespace
{
// Enough for a knob turned back and forth or a needle trembling, and for the lamps that share one strip; a frame that
// was not drawn lately is resampled again.
constexpr size_t keptScaledFrames = 4;
// 16384 pixels, as many as one frame of 128 x 128. A frame is dropped only when both limits are
// exceeded, so many small frames may stay, and so may four large ones.
constexpr int keptScaledPixels = 1 << 14;
} // namespace

FilmstripFrames FilmstripFrames::cut (const juce::Image& picture, int frameCount)
{
    if (! picture.isValid() || frameCount <= 0 || picture.getHeight() % frameCount != 0)
        return {};

    // A picture 64 wide and 640 high with 10 frames gives frames of 64 x 64, and frame 3 starts at
    // y = 192.
    const auto height = picture.getHeight() / frameCount;
    FilmstripFrames cut { { picture.getWidth(), height }, {} };

    // A frame of several must not share the strip's pixels, which would keep all of them.
    for (int i = 0; i < frameCount; ++i)
        cut.frames.push_back (frameCount == 1 ? crop (picture)
                                              : cropInto (picture.getClippedImage (cut.frameSize.withY (i * height)),
                                                          juce::SoftwareImageType()));

    return cut;
}

Filmstrip::Filmstrip (const juce::Image& picture, int frameCount)
    : Filmstrip (std::make_shared<const FilmstripFrames> (FilmstripFrames::cut (picture, frameCount)))
{
}

Filmstrip::Filmstrip (std::shared_ptr<const FilmstripFrames> sharedFrames)
    : frames (std::move (sharedFrames)), count (frames != nullptr ? (int) frames->frames.size() : 0)
{
    // An empty set is treated like none at all, so the pointer is set exactly when count is above
    // zero.
    if (count == 0)
        frames.reset();
}

int Filmstrip::indexAt (float position) const noexcept
{
    // With 11 frames, 0.26 gives 2.6 and so frame 3. Negative positions and NaN fail the
    // comparison and give frame 0.
    return position > 0.0f ? juce::roundToInt (std::min (position, 1.0f) * (float) std::max (0, count - 1)) : 0;
}

void Filmstrip::draw (juce::Graphics& g, int index, juce::Rectangle<float> area) const
{
    // Leaving here also saves the resampling of a frame outside the region being painted.
    if (isEmpty() || ! g.clipRegionIntersects (area.getSmallestIntegerContainer()))
        return;

    const auto pixelScale = g.getInternalContext().getPhysicalPixelScaleFactor();
    getScaledFrame (std::clamp (index, 0, count - 1), area * pixelScale).draw (g, pixelScale);
}

void Filmstrip::drawFitted (juce::Graphics& g, int index, juce::Rectangle<float> area) const
{
    const juce::RectanglePlacement centred (juce::RectanglePlacement::centred);
    draw (g, index, centred.appliedTo (getFrameSize().toFloat(), area));
}

// The reference points into the cache and holds only until the next call, which may reorder, grow
// or shrink it.
const PlacedImage& Filmstrip::getScaledFrame (int index, juce::Rectangle<float> pixelArea) const
{
    // The area includes the position, so the same frame drawn elsewhere is a separate entry.
    const auto found = std::ranges::find_if (scaledFrames, [&] (const ScaledFrame& frame)
                                             { return frame.index == index && frame.pixelArea == pixelArea; });

    if (found != scaledFrames.end())
    {
        // Moves the match to the back, which keeps the entries in order of last use and the front
        // one the first to go.
        std::rotate (found, found + 1, scaledFrames.end());
        return scaledFrames.back().placed;
    }

    const auto pixelsOf = [] (const ScaledFrame& frame)
    { return frame.placed.image.getWidth() * frame.placed.image.getHeight(); };

    scaledFrames.push_back ({ index, pixelArea, resample (frames->frames[(size_t) index], pixelArea) });
    scaledPixelCount += pixelsOf (scaledFrames.back());

    while (scaledFrames.size() > keptScaledFrames && scaledPixelCount > keptScaledPixels)
    {
        scaledPixelCount -= pixelsOf (scaledFrames.front());
        scaledFrames.erase (scaledFrames.begin());
    }

    return scaledFrames.back().placed;
}
