#pragma once

#include <juce_graphics/juce_graphics.h>

/** An image made for one place on the screen, in physical pixels from the origin of the graphics context. */
struct PlacedImage
{
    /** Copies the image pixel for pixel. pixelScale is the context's physical pixel scale. */
    void draw (juce::Graphics&, float pixelScale) const;

    juce::Image image;
    juce::Point<int> position;
};

/** A picture held without its fully transparent margins: only the part that shows, and where that lies in the whole. */
struct CroppedImage
{
    bool isEmpty() const noexcept { return size.isEmpty(); }

    /** Null when nothing of the picture shows. */
    juce::Image visible;

    /** Where visible lies in the whole picture, whose size is size. */
    juce::Rectangle<int> bounds;
    juce::Rectangle<int> size;

    /** Null, or pixels that stand in for those of visible from patchPosition on: a small picture drawn on a large one
        is held as the large one, which others may share, and the part of it that changed.
    */
    juce::Image patch = {};
    juce::Point<int> patchPosition = {};
};

/** Keeps the pixels of an ARGB picture that are not fully transparent; any other picture stays whole. What is kept
    shares the picture's pixels when it is all of them. Any thread.
*/
CroppedImage crop (const juce::Image&);

/** The same, but what is kept is always a copy, in an image of that type. */
CroppedImage cropInto (const juce::Image&, const juce::ImageType&);

/** The same pixels, in a new image of that type, which must lay them out as JUCE's software images do. Any thread. */
juce::Image copyOf (const juce::Image&, const juce::ImageType&);

/** Stretches the whole of a picture over an area, which may begin and end between pixels. Only what shows is drawn.

    JUCE's software renderer looks at four source pixels whatever the scale, so fine lines break up as a picture
    shrinks. This filter widens with the reduction.
*/
PlacedImage resample (const CroppedImage& source, juce::Rectangle<float> pixelArea);
