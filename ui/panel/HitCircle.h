#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The round part of a control that takes clicks, so that those beside it reach the panel underneath. */
struct HitCircle
{
    /** The radius, as a share of half the control's shorter side. */
    float radiusFactor = 1.0f;

    /** How far down the centre lies, as a share of half the control's height. */
    float centreYFactor = 1.0f;

    bool contains (const juce::Component& control, int x, int y) const
    {
        const auto half = juce::Point<int> (control.getWidth() / 2, control.getHeight() / 2).toFloat();
        const juce::Point<float> centre (half.x, half.y * centreYFactor);

        return centre.getDistanceFrom ({ (float) x, (float) y }) <= std::min (half.x, half.y) * radiusFactor;
    }
};
