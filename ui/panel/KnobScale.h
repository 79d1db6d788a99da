#pragma once

#include "ui/panel/PanelGeometry.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <span>

/** What the vector layout prints around a knob. Positions run from 0 to 1 along the knob's travel. */
struct KnobScale
{
    PanelGeometry::EndCaptions captions {};
    std::span<const PanelGeometry::ScaleMark> scaleMarks {};
    std::span<const PanelGeometry::Zone> arcBands {};

    void paint (juce::Graphics&, const juce::Slider& knob) const;
};
