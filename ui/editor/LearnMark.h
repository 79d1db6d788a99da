#pragma once

#include <juce_graphics/juce_graphics.h>

/** What learn mode shows on one control: that it waits for a controller, has one, or could have one. */
struct LearnMark
{
    bool armed = false;
    int controller = -1;

    void paint (juce::Graphics&, juce::Rectangle<int> controlBounds) const;

    bool operator== (const LearnMark&) const = default;
};
