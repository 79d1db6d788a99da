#pragma once

#include <juce_graphics/juce_graphics.h>

/** Applies a 7 x 7 Gaussian of radius 3, taking the pixels beyond an edge to equal that edge. */
void blur (juce::Image&);
