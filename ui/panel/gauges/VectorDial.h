#pragma once

#include "ui/panel/gauges/GaugeSupport.h"

/** One of GaugeScales' dials, whatever its number of points. */
struct DialScale
{
    template <std::size_t numPoints>
    constexpr DialScale (const GaugeScales::Dial<numPoints>& dial)
        : strip (dial.strip), calibration (dial.calibration), zones (dial.zones), highlightTick (dial.highlightTick)
    {
    }

    /** 0 at the start of the range and 1 at its end. */
    float proportionOf (float value) const noexcept;

    GaugeScales::NeedleStrip strip;
    CalibrationTable calibration;
    std::span<const GaugeScales::Zone> zones;
    float highlightTick;
};

/** The measurements of a square meter's vector look, in its own reference units. */
struct DialShape
{
    float referenceWidth;
    GaugeScales::Rect plate;
    float centreX, centreY;
    float zoneRadius, zoneThickness;
    float tickInnerRadius, tickOuterRadius;
    float numberRadius, numberWidth, numberHeight, numberFontHeight;
    float needleLength, needleThickness, hubRadius;
    GaugeScales::Rect captionArea;
    float captionFontHeight;
};

struct VectorDial
{
    /** Centred on the vertical. */
    static constexpr float sweepDegrees = 104.0f;

    void paint (juce::Graphics&, float value, juce::Colour needleColour) const;

    DialScale scale;
    DialShape shape;
    juce::String (*formatTick) (float);
    const char* caption;
};

juce::String formatWholeNumber (float);
