#pragma once

#include "ui/panel/gauges/ScopeScreen.h"

#include <vector>

/** Draws X-Y LINE as a beam would: it gathers the trace's energy in physical pixels, adds a glow and tones it. */
class ScopeLineRenderer
{
public:
    void paint (juce::Graphics&, const ScopeTrace&, const ScopeScreen&);

private:
    void setSize (int newSize);

    /** Returns the pixels that got any energy. */
    juce::Rectangle<int> traceBeam (const ScopeTrace&, const ScopeScreen&, float gain);

    void blurRows (juce::Rectangle<int> area, int blurRadius);
    void tone (juce::Rectangle<int> area, int blurRadius);
    float* rowOf (std::vector<float>& plane, int y) const noexcept { return plane.data() + (size_t) (y * size); }

    // A square about the screen, with room for the glow. The energy is all zero between frames.
    int size = 0;
    juce::Image image;
    std::vector<float> energy, rowSums, columnSums;

    std::array<juce::Point<float>, ScopeTrace::numPairs> offsets;
};
