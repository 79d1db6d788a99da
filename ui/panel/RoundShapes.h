#pragma once

#include <juce_graphics/juce_graphics.h>

// What every vector knob and dial is drawn from. Angles are in radians, clockwise from twelve o'clock.

inline juce::Rectangle<float> circleAbout (juce::Point<float> centre, float radius)
{
    return juce::Rectangle<float> (2.0f * radius, 2.0f * radius).withCentre (centre);
}

inline juce::Path arcAbout (juce::Point<float> centre, float radius, float fromAngle, float toAngle)
{
    juce::Path arc;
    arc.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, fromAngle, toAngle, true);
    return arc;
}

inline juce::Line<float> spoke (juce::Point<float> centre, float angle, float fromRadius, float toRadius)
{
    return { centre.getPointOnCircumference (fromRadius, angle), centre.getPointOnCircumference (toRadius, angle) };
}
