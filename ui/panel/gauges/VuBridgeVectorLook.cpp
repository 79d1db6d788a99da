/*
 * Draws the meter with shapes and text, in units where the face is 196 wide, and finds what was
 * clicked on it. Needles and marks share angleAt, and columns, holds and level marks share
 * columnShare, so a reading always lines up with its scale. The appearance rounds its numbers to
 * about what is drawn, so a repaint waits for a visible change.
 */
#include "platform/JuceCompat.h"
#include "processor/storage/Text.h"
#include "ui/panel/gauges/VuBridge.h"
#include "ui/panel/RoundShapes.h"

namespace
{
using Area = juce::Rectangle<float>;
using juce::Justification;
using juce::uint8;

const juce::Colour cream { 0xffe6dbbf }, ink { 0xff1a1712 }, red { 0xffb03328 };

const Area face { 0.0f, 0.0f, 196.0f, 98.0f };
const Area inputColumn { 3.0f, 22.0f, 9.0f, 60.0f }, outputColumn { 184.0f, 22.0f, 9.0f, 60.0f };
const Area inputNumber { 2.0f, 3.0f, 52.0f, 12.0f }, outputNumber { 142.0f, 3.0f, 52.0f, 12.0f };
const Area calCaption { 2.0f, 100.0f, 70.0f, 13.0f };
constexpr float clickMargin = 4.0f;

// The pivot lies 28 units below the face's bottom edge. With a radius of 111, the top of the scale
// comes at y = 15.
constexpr juce::Point<float> pivot { 98.0f, 126.0f };
constexpr float sweepDegrees = 90.0f;
constexpr float scaleRadius = 111.0f;

constexpr int numSegments = 18;
constexpr float quietestNumberDb = -60.0f;

float angleAt (float position)
{
    // Position 0 gives -45 degrees, 0.5 straight up and 1 gives +45.
    return juce::degreesToRadians ((position - 0.5f) * sweepDegrees);
}

float angleOfMark (int vu)
{
    // The scale is linear in amplitude, as VuNeedle's target is: -20 VU stands at a tenth of the
    // deflection of 0 VU.
    return angleAt (std::pow (10.0f, (float) vu / 20.0f) / GaugeScales::Vu::fullScale);
}

int countLitSegments (float db)
{
    // Adding a half before the cut rounds to the nearest segment: a share of 0.03 gives 1.04 and
    // lights one, while 0.02 gives 0.86 and lights none.
    return (int) (VuBridge::columnShare (db) * numSegments + 0.5f);
}

float heightOn (Area column, float db)
{
    // y grows downwards, so a share of 0 gives the column's bottom, 0.5 its middle and 1 its top.
    return column.getBottom() - column.getHeight() * VuBridge::columnShare (db);
}

juce::String formatPeak (const PeakTracker& peaks)
{
    // Empty below -60 dB, which also keeps the silence value after a reset from being shown as a
    // number.
    return peaks.getNumber() >= quietestNumberDb ? formatSignedOneDecimal (peaks.getNumber()) : juce::String();
}

void paintText (juce::Graphics& g, const juce::String& text, juce::Colour colour, const juce::Font& font, Area area,
                Justification justification = Justification::centred)
{
    g.setColour (colour);
    g.setFont (font);
    g.drawText (text, area, justification);
}

void paintDial (juce::Graphics& g)
{
    g.setColour (cream);
    g.fillRoundedRectangle (face, 5.0f);
    g.setColour (ink.withAlpha (0.35f));
    g.drawRoundedRectangle (face.reduced (1.0f), 4.0f, 1.0f);

    g.setColour (red);
    // The red arc runs from 0 VU to the end of the sweep.
    g.strokePath (arcAbout (pivot, 110.0f, angleOfMark (0), angleAt (1.0f)), juce::PathStrokeType (2.4f));

    const auto smallFont = compat::font (7.5f);

    for (const auto vu : GaugeScales::Vu::marks)
    {
        const auto angle = angleOfMark (vu);
        const auto colour = vu > 0 ? red : ink;

        g.setColour (colour);
        g.drawLine (spoke (pivot, angle, scaleRadius, vu == 0 ? 101.0f : 106.0f), vu == 0 ? 1.8f : 1.0f);

        // The marks at -2, -1 and 0 stand at 0.79, 0.89 and 1 times the deflection of 0 VU, so
        // numbers on all of them would crowd. These two keep just their ticks.
        if (vu != -1 && vu != -2)
            paintText (g, juce::String (std::abs (vu)), colour, smallFont,
                       Area (16.0f, 8.0f).withCentre (pivot.getPointOnCircumference (95.0f, angle)));
    }

    paintText (g, "VU", ink.withAlpha ((uint8) 0xcc), compat::font (11.0f, juce::Font::bold),
               { 0.0f, 53.9f, face.getWidth(), 18.755f });
    paintText (g, "+4 dBu", ink.withAlpha ((uint8) 0x8c), smallFont, { 0.0f, 72.655f, face.getWidth(), 15.345f });
}

void paintNeedle (juce::Graphics& g, const VuNeedle& needle, float length, juce::Colour colour)
{
    const juce::Graphics::ScopedSaveState savedState (g);
    // The needle is drawn from the pivot, so the clip hides the part below the face. The saved
    // state lifts the clip again, without which the CAL caption under the face would be cut off.
    g.reduceClipRegion (face.toNearestInt());
    g.setColour (colour);
    g.drawLine (spoke (pivot, angleAt (needle.getPosition()), length, 0.0f), 1.6f);
}

void paintPeakBar (juce::Graphics& g, const PeakTracker& peaks, Area column, juce::Colour colour)
{
    const auto segmentHeight = column.getHeight() / numSegments;
    auto unpainted = column;

    // Each pass cuts a strip from the bottom of what is left, so segment 0 is the lowest. A strip
    // is 60 / 18 = 3.33 units high, and the trim leaves 1 unit of it as a gap.
    for (int i = 0; i < numSegments; ++i)
    {
        g.setColour (i < countLitSegments (peaks.getColumn()) ? colour.withAlpha ((uint8) 178)
                                                              : ink.withAlpha ((uint8) 23));
        g.fillRect (unpainted.removeFromBottom (segmentHeight).withTrimmedBottom (1.0f));
    }

    // At or below the floor the marker would be clamped to the bottom of the column and look like
    // a reading, so it is left out.
    if (peaks.getHold() > GaugeScales::Vu::peakFloorDb)
    {
        g.setColour (colour.withAlpha ((uint8) 0xf2));
        g.fillRect (column.withY (heightOn (column, peaks.getHold()) - 1.0f).withHeight (2.0f));
    }
}

void paintLevelMark (juce::Graphics& g, Area column, float db, juce::Colour colour)
{
    g.setColour (colour);
    // Reaches 3 units past the column on both sides, so the line shows even against lit segments.
    g.fillRect (column.expanded (3.0f, 0.0f).withY (heightOn (column, db) - 0.5f).withHeight (1.0f));
}
} // namespace

VuBridge::Appearance VuBridge::getVectorAppearance() const
{
    // CAL is rounded just as the caption prints it.
    Appearance appearance { juce::roundToInt (calDb), visibleStep (columnShare (railDb)), isOverFlashOn() ? 1 : 0 };

    for (const auto* side : { &input, &output })
        appearance.insert (appearance.end(),
                           { visibleStep (side->needle.getPosition()), countLitSegments (side->peaks.getColumn()),
                             visibleStep (columnShare (side->peaks.getHold())), formatPeak (side->peaks).hashCode() });

    return appearance;
}

VuBridge::Region VuBridge::findVectorRegion (juce::Point<float> point) const
{
    // The number above the column belongs to the region too, so a click on either resets the
    // peaks.
    if (inputColumn.expanded (clickMargin).contains (point) || inputNumber.contains (point))
        return Region::inputPeaks;

    if (outputColumn.expanded (clickMargin).contains (point) || outputNumber.contains (point))
        return Region::outputPeaks;

    return calCaption.expanded (clickMargin).contains (point) ? Region::cal : Region::dial;
}

void VuBridge::clickCalCaption (bool backwards)
{
    constexpr auto count = GaugeScales::Vu::calValues.size();

    // Adding count - 1 steps back without going below zero in unsigned arithmetic: with 4 choices,
    // index 0 goes to 3. A CAL that matches no choice counts as index 0.
    if (feeds.getCal != nullptr)
        setCal ((findCalIndex().value_or (0) + (backwards ? count - 1 : 1)) % count);
}

void VuBridge::paintVectorLook (juce::Graphics& g) const
{
    const auto inkText = ink.withAlpha ((uint8) 0xd9), redText = red.withAlpha ((uint8) 0xd9);

    paintDial (g);
    // The output's needle is drawn second and is 11 units shorter, so the black tip still shows
    // beyond the red when the levels match.
    paintNeedle (g, input.needle, scaleRadius, ink);
    paintNeedle (g, output.needle, 100.0f, red);

    paintPeakBar (g, input.peaks, inputColumn, ink);
    paintPeakBar (g, output.peaks, outputColumn, red);
    // A rail at or above 0 dBFS is clamped to the top of the column, and is drawn fainter there.
    paintLevelMark (g, inputColumn, railDb, ink.withAlpha (railDb >= 0.0f ? 0.45f : 0.85f));
    paintLevelMark (g, outputColumn, 0.0f, redText);

    const auto numberFont = compat::font (8.5f);
    paintText (g, formatPeak (input.peaks), inkText, numberFont, inputNumber, Justification::centredLeft);

    // In the off phase the other branch draws the same number as plain red text, so an over
    // alternates between the two and stays readable.
    if (isOverFlashOn())
    {
        const auto box = outputNumber.withLeft (outputNumber.getRight() - 32.0f);
        g.setColour (red);
        g.fillRoundedRectangle (box, 2.0f);
        paintText (g, formatPeak (output.peaks), cream, numberFont, box);
    }
    else
    {
        paintText (g, formatPeak (output.peaks), redText, numberFont, outputNumber, Justification::centredRight);
    }

    const auto captionArea = face.reduced (6.0f, 3.0f);
    paintText (g, "PROGRAM", ink.withAlpha ((uint8) 0xb2), compat::font (8.0f), captionArea, Justification::bottomLeft);
    paintText (g, "AIR", redText, compat::font (8.0f), captionArea, Justification::bottomRight);
    // This caption lies below the face, whose bottom edge is at 98, so it is white and not ink.
    paintText (g, "CAL " + juce::String (juce::roundToInt (calDb)), juce::Colours::white.withAlpha ((uint8) 0x80),
               compat::font (9.0f), calCaption, Justification::centredLeft);
}
