/*
 * Shows the plate voltage that remains after the supply's sag, easing the needle with the same
 * share both ways. The constructor and tick get their target from one conversion.
 */
#include "ui/panel/gauges/SagMeter.h"

namespace
{
constexpr float sharePerTick = 0.3f;
constexpr float fullKilovolts = GaugeScales::plateVoltage.maxValue();

constexpr DialShape shape {
    .referenceWidth = 146.0f,
    .plate = { 6, 6, 134, 106 },
    .centreX = 73.0f,
    .centreY = 100.0f,
    .zoneRadius = 64.0f,
    .zoneThickness = 6.0f,
    .tickInnerRadius = 57.0f,
    .tickOuterRadius = 69.0f,
    .numberRadius = 78.0f,
    .numberWidth = 28.0f,
    .numberHeight = 11.0f,
    .numberFontHeight = 10.0f,
    .needleLength = 60.0f,
    .needleThickness = 2.0f,
    .hubRadius = 3.5f,
    .captionArea = { 14, 14, 118, 90 },
    .captionFontHeight = 11.0f,
};

juce::String formatKilovolts (float kilovolts)
{
    // Below full scale one decimal is shown; the full value goes through the whole-number format.
    return kilovolts < fullKilovolts ? juce::String (kilovolts, 1) : formatWholeNumber (kilovolts);
}

constexpr VectorDial plateDial { GaugeScales::plateVoltage, shape, formatKilovolts, "PLATE kV" };

float targetKilovolts (const std::function<float()>& getSag)
{
    // A sag of 0.1 leaves 90 % of full scale.
    return fullKilovolts * (1.0f - readFeed (getSag));
}
} // namespace

// The base is initialised first, so it reads the feed before the feed is moved into the member.
SagMeter::SagMeter (std::function<float()> feed)
    : NeedleGauge (plateDial, targetKilovolts (feed)), getSag (std::move (feed))
{
}

void SagMeter::tick()
{
    moveNeedle (targetKilovolts (getSag), sharePerTick);
}
