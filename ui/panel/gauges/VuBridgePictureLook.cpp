/*
 * Draws the meter from filmstrips and finds what was clicked on it. The frame indices that choose
 * the pictures also make up the appearance, so movement too small to change a frame causes no
 * repaint.
 */
#include "ui/panel/DesignUnits.h"
#include "ui/panel/gauges/VuBridge.h"

namespace
{
using namespace GaugeScales::Vu;

constexpr float columnClickMargin = 4.0f;

// A CAL lamp's frame is mostly glow, and overlaps its neighbours'.
constexpr float calLampGlow = 16.0f;

int needleFrameIndex (const VuBridge::Side& side)
{
    return side.needleFrames.indexAt (side.needle.getPosition());
}

/** Frame 0 of a hold strip is empty. */
int peakFrameIndex (float db)
{
    // A share of 0 gives frame 0 and a share of 1 the last frame, hence the count less one.
    return juce::roundToInt (VuBridge::columnShare (db) * (peakFrameCount - 1));
}

void paintPeaks (juce::Graphics& g, const VuBridge::Side& side, GaugeScales::Rect column)
{
    side.columnFrames.draw (g, peakFrameIndex (side.peaks.getColumn()), toRectangle (column));
    side.holdFrames.draw (g, peakFrameIndex (side.peaks.getHold()), toRectangle (column));
}
} // namespace

VuBridge::Appearance VuBridge::getPictureAppearance() const
{
    // When no choice matches, the number of choices stands in, as no real index can equal it.
    Appearance appearance { (int) findCalIndex().value_or (calValues.size()) };

    for (const auto* side : { &input, &output })
        appearance.insert (appearance.end(), { needleFrameIndex (*side), peakFrameIndex (side->peaks.getColumn()),
                                               peakFrameIndex (side->peaks.getHold()) });

    return appearance;
}

VuBridge::Region VuBridge::findPictureRegion (juce::Point<float> point) const
{
    if (toRectangle (inputColumn).expanded (columnClickMargin).contains (point))
        return Region::inputPeaks;

    if (toRectangle (outputColumn).expanded (columnClickMargin).contains (point))
        return Region::outputPeaks;

    // The union of the first and last lamps also covers the gaps between them, so a click there is
    // in the CAL region yet may hit no lamp.
    const auto lampRow = toRectangle (calLamps.front()).getUnion (toRectangle (calLamps.back()));
    return lampRow.contains (point) ? Region::cal : Region::dial;
}

void VuBridge::clickCalLamp (juce::Point<float> point)
{
    // Taking the glow off all four sides leaves the middle of the frame to click. The lamp's index
    // is used for calValues, so the two lists must share their order.
    for (size_t i = 0; i < calLamps.size(); ++i)
        if (toRectangle (calLamps[i]).reduced (calLampGlow).contains (point))
            setCal (i);
}

void VuBridge::paintSkinned (juce::Graphics& g) const
{
    // The output's needle is drawn last and covers the input's where they meet.
    for (const auto* side : { &input, &output })
        side->needleFrames.draw (g, needleFrameIndex (*side), toRectangle (needle));

    paintPeaks (g, input, inputColumn);
    paintPeaks (g, output, outputColumn);

    // An empty index equals no i, so all the lamps stay dark when CAL matches no choice.
    for (size_t i = 0; i < calLamps.size(); ++i)
        calLampFrames.draw (g, findCalIndex() == i ? 1 : 0, toRectangle (calLamps[i]));
}
