/*
 * Draws a whole dial in its reference units from a scale and a shape. Zones, ticks, numbers and
 * needle get their angles from one mapping, so they agree about where a value lies. Later layers
 * cover earlier ones: plate, zones, ticks, needle, caption.
 */
#include "ui/panel/gauges/VectorDial.h"

#include "platform/JuceCompat.h"
#include "ui/panel/DesignUnits.h"
#include "ui/panel/RoundShapes.h"

float DialScale::proportionOf (float value) const noexcept
{
    // Linear between the first and last calibration points, which must differ. On a range from 0
    // to 10, 2.5 gives 0.25 and 12 gives 1, so the needle stops at the end of the sweep.
    const auto start = calibration.front().value, end = calibration.back().value;
    return std::clamp ((value - start) / (end - start), 0.0f, 1.0f);
}

void VectorDial::paint (juce::Graphics& g, float value, juce::Colour needleColour) const
{
    constexpr float plateCorner = 6.0f;
    const juce::Point<float> centre (shape.centreX, shape.centreY);

    // Taking off a half puts the middle of the range straight up: with 104 degrees of sweep, the
    // ends lie at -52 and +52.
    const auto angleOf = [this] (float v)
    { return juce::degreesToRadians (sweepDegrees * (scale.proportionOf (v) - 0.5f)); };

    g.setColour (GaugeColours::face);
    g.fillRoundedRectangle (toRectangle (shape.plate), plateCorner);

    for (const auto& zone : scale.zones)
    {
        g.setColour (toColour (zone.colour));
        g.strokePath (arcAbout (centre, shape.zoneRadius, angleOf (zone.from), angleOf (zone.to)),
                      juce::PathStrokeType (shape.zoneThickness));
    }

    g.setColour (GaugeColours::ink.withAlpha ((juce::uint8) 0xbf));
    g.setFont (compat::font (shape.numberFontHeight));

    for (const auto& tick : scale.calibration)
    {
        const auto angle = angleOf (tick.value);
        const auto numberArea = juce::Rectangle<float> (shape.numberWidth, shape.numberHeight)
                                    .withCentre (centre.getPointOnCircumference (shape.numberRadius, angle));

        // The comparison is exact, so highlightTick must equal a calibration value to the bit to
        // get the thicker line.
        g.drawLine (spoke (centre, angle, shape.tickInnerRadius, shape.tickOuterRadius),
                    compat::exactlyEqual (tick.value, scale.highlightTick) ? 2.0f : 1.0f);
        g.drawText (formatTick (tick.value), numberArea, juce::Justification::centred);
    }

    g.setColour (needleColour);
    g.drawLine (spoke (centre, angleOf (value), 0.0f, shape.needleLength), shape.needleThickness);
    g.fillEllipse (circleAbout (centre, shape.hubRadius));

    g.setColour (GaugeColours::ink.withAlpha ((juce::uint8) 0x99));
    g.setFont (compat::font (shape.captionFontHeight));
    g.drawText (caption, toRectangle (shape.captionArea), juce::Justification::bottomLeft);
}

juce::String formatWholeNumber (float value)
{
    return juce::String (juce::roundToInt (value));
}
