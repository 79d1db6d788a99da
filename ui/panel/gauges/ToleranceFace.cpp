/*
 * Binds one of two fixed dials to a feed. The constructor starts the needle from the first
 * reading, and tick moves it towards later ones.
 */
#include "ui/panel/gauges/ToleranceFace.h"

namespace
{
constexpr float sharePerTick = 0.4f;

constexpr DialShape shape {
    .referenceWidth = 96.0f,
    .plate = { 4, 4, 88, 60 },
    .centreX = 48.0f,
    .centreY = 56.0f,
    .zoneRadius = 34.0f,
    .zoneThickness = 5.0f,
    .tickInnerRadius = 28.0f,
    .tickOuterRadius = 38.0f,
    .numberRadius = 45.0f,
    .numberWidth = 24.0f,
    .numberHeight = 10.0f,
    .numberFontHeight = 9.0f,
    .needleLength = 31.0f,
    .needleThickness = 1.8f,
    .hubRadius = 3.0f,
    .captionArea = { 9, 9, 78, 50 },
    .captionFontHeight = 9.0f,
};

juce::String formatDepth (float depth)
{
    // Drops the zero before the point, so 0.25 reads ".25" while 1.5 reads "1.50".
    return juce::String (depth, 2).trimCharactersAtStart ("0");
}

constexpr VectorDial depthDial { GaugeScales::depth, shape, formatDepth, "MOD. m" };
constexpr VectorDial mismatchDial { GaugeScales::mismatch, shape, formatWholeNumber, "" };

const VectorDial& dialOf (ToleranceFace::Kind kind)
{
    return kind == ToleranceFace::Kind::depth ? depthDial : mismatchDial;
}

float minValueOf (ToleranceFace::Kind kind)
{
    return dialOf (kind).scale.calibration.front().value;
}
} // namespace

// The base is built before the members, so it reads feed while the function is still there, ahead
// of the move. It cannot use minValue yet and works the value out for itself.
ToleranceFace::ToleranceFace (Kind kind, std::function<float()> feed)
    : NeedleGauge (dialOf (kind), readFeed (feed, minValueOf (kind))),
      getValue (std::move (feed)),
      minValue (minValueOf (kind))
{
}

void ToleranceFace::tick()
{
    moveNeedle (readFeed (getValue, minValue), sharePerTick);
}
