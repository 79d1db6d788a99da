#pragma once

#include "ui/common/Resampler.h"

#include <vector>

/** A picture of equal frames stacked top to bottom, which draws them cleanly at any size.

    A frame is resampled to the screen's own pixels when it is first drawn, and copied from then on. Message thread
   only.
*/
class Filmstrip
{
public:
    Filmstrip() = default;

    /** Empty unless the picture is valid and its height is a multiple of frameCount. Shares the picture's pixels. */
    Filmstrip (const juce::Image& picture, int frameCount);

    bool isEmpty() const noexcept { return count == 0; }
    int size() const noexcept { return count; }

    /** An index beyond either end means the frame at that end, here and below. Null when the strip is empty. */
    juce::Image getFrame (int index) const;

    /** The frame nearest to a position from 0 (the first) to 1 (the last). */
    int indexAt (float position) const noexcept;

    /** Stretches a frame over the area. */
    void draw (juce::Graphics&, int index, juce::Rectangle<float> area) const;

    /** Centres a frame in the area, as large as its proportions allow. */
    void drawFitted (juce::Graphics&, int index, juce::Rectangle<float> area) const;

private:
    struct ScaledFrame
    {
        int index;
        juce::Rectangle<float> pixelArea;
        PlacedImage placed;
    };

    const PlacedImage& getScaledFrame (int index, juce::Rectangle<float> pixelArea) const;

    juce::Image strip;
    int count = 0;

    mutable std::vector<ScaledFrame> scaledFrames;
    mutable int scaledPixelCount = 0;
};
