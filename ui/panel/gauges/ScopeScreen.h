#pragma once

#include "ui/panel/gauges/GaugeScales.h"
#include "ui/panel/gauges/ScopeTrace.h"

#include <juce_graphics/juce_graphics.h>

/** The scope's round screen, in the scope's reference units or in pixels. */
struct ScopeScreen
{
    static constexpr juce::uint32 traceColour = 0xff6fe89a;

    /** The oldest pairs are the faintest. */
    static constexpr float brightnessAt (int index) noexcept
    {
        return 0.85f * juce::square ((float) index / (float) ScopeTrace::numPairs);
    }

    float traceRadius() const noexcept { return GaugeScales::Scope::traceShare * radius; }

    /** Pulls an offset from the centre back along its radius until it lies within the trace radius. */
    juce::Point<float> keepInside (juce::Point<float> offset) const noexcept
    {
        const auto squaredDistance = offset.getDotProduct (offset);

        if (squaredDistance <= juce::square (traceRadius()))
            return offset;

        return offset * (traceRadius() / std::sqrt (squaredDistance));
    }

    /** The offset from the centre of a point whose coordinates are in trace radii. */
    juce::Point<float> offsetOf (float across, float up) const noexcept
    {
        return keepInside (juce::Point<float> (across, -up) * traceRadius());
    }

    juce::Point<float> centre;
    float radius;
};
