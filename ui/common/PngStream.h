#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <span>

/** Decodes a PNG file a band of rows at a time, so that a tall strip of frames is never held whole.

    Only what the plug-in's own pictures are made of is understood: 8 bits a sample, RGB, RGBA or a palette with or
    without transparency, not interlaced. Any other file, and one that is damaged or cut short, is refused. The pixels
    are the same as JUCE's PNG decoder gives: premultiplied ARGB when the file has transparency, RGB when it has none.
    Any thread.
*/

/** Hands the picture to useBand in bandCount bands of equal height, top first, each as soon as its rows are decoded.

    The bands are images of bandType. The next band is decoded into the same image unless useBand kept a reference
    to it. False when the file is refused, or its height is not a multiple of bandCount: the bands handed over until
    then must be thrown away.
*/
bool decodePngInBands (std::span<const char> file, int bandCount,
                       const std::function<void (const juce::Image&)>& useBand,
                       const juce::ImageType& bandType = juce::SoftwareImageType());

/** The whole picture, in ordinary memory; invalid when the file is refused. */
juce::Image decodePng (std::span<const char> file);
