#pragma once

#include "ui/common/Resampler.h"

#include <memory>
#include <vector>

/** The frames of a filmstrip, each without its transparent margins. */
struct FilmstripFrames
{
    /** Cuts a picture of frameCount equal frames, stacked top to bottom. Empty unless its height is a multiple of
        frameCount. Any thread.
    */
    static FilmstripFrames cut (const juce::Image& picture, int frameCount);

    /** The size of a whole frame. */
    juce::Rectangle<int> frameSize;
    std::vector<CroppedImage> frames;
};

/** A picture of equal frames stacked top to bottom, which draws them cleanly at any size.

    A frame is resampled to the screen's own pixels when it is drawn, and the few last drawn are kept to be copied
    again. Message thread only.
*/
class Filmstrip
{
public:
    Filmstrip() = default;

    /** Empty unless the picture is valid and its height is a multiple of frameCount. */
    Filmstrip (const juce::Image& picture, int frameCount);

    /** Shares frames that others may hold too; empty when there are none. */
    explicit Filmstrip (std::shared_ptr<const FilmstripFrames>);

    bool isEmpty() const noexcept { return count == 0; }
    int size() const noexcept { return count; }

    /** The size of a whole frame, margins included; empty when the strip is. */
    juce::Rectangle<int> getFrameSize() const noexcept
    {
        return isEmpty() ? juce::Rectangle<int>() : frames->frameSize;
    }

    bool sharesFramesWith (const Filmstrip& other) const noexcept { return ! isEmpty() && frames == other.frames; }

    /** The frame nearest to a position from 0 (the first) to 1 (the last). */
    int indexAt (float position) const noexcept;

    /** Stretches a frame over the area. An index beyond either end means the frame at that end. */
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

    std::shared_ptr<const FilmstripFrames> frames;
    int count = 0;

    /** The newest last. */
    mutable std::vector<ScaledFrame> scaledFrames;
    mutable int scaledPixelCount = 0;
};
