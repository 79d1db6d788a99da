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

/** Stretches a picture over an area, which may begin and end between pixels, and leaves out its transparent margins.

    JUCE's software renderer looks at four source pixels whatever the scale, so fine lines break up as a picture
    shrinks. This filter widens with the reduction.
*/
PlacedImage resample (const juce::Image& source, juce::Rectangle<float> pixelArea);
