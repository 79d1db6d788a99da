/*
 * Converts the panel's design units and zone colours into JUCE's types.
 */
#pragma once

#include "ui/common/UiPalette.h"
#include "ui/panel/PanelGeometry.h"

/** Where a rectangle in design units lies in a window that fills windowBounds. Each number is truncated. */
inline juce::Rectangle<int> designToPixels (PanelGeometry::Rect area, juce::Rectangle<int> windowBounds)
{
    /* Multiplying first keeps the precision of whole numbers. Position and size are truncated
       apart, so edges can differ by a pixel: in a window 910 wide, x 155 and width 141 give 77 and
       70, ending at 147, while 296 units give 148. */
    const auto across = [&] (int units) { return units * windowBounds.getWidth() / PanelGeometry::designWidth; };
    const auto down = [&] (int units) { return units * windowBounds.getHeight() / PanelGeometry::designHeight; };

    return { across (area.x), down (area.y), across (area.width), down (area.height) };
}

inline juce::Rectangle<float> toRectangle (PanelGeometry::Rect area)
{
    return juce::Rectangle<int> (area.x, area.y, area.width, area.height).toFloat();
}

inline juce::Colour toColour (PanelGeometry::ZoneColour colour)
{
    switch (colour)
    {
        case PanelGeometry::ZoneColour::amber: return GaugeColours::amber;
        case PanelGeometry::ZoneColour::red: return GaugeColours::red;
        case PanelGeometry::ZoneColour::green: break;
    }

    return GaugeColours::green;
}
