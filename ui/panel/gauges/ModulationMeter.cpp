/*
 * Shows the modulation peak on a needle and fades a caption for each limit lamp that lit. tick
 * turns the feed into percent and leaves movement and repainting to NeedleGauge; showCaption
 * starts a caption's hold and expireCaptions later fades it. For help, a point is turned into a
 * reading with the geometry of the current look, and the reading's zone selects the text.
 */
#include "ui/panel/gauges/ModulationMeter.h"

#include "platform/JuceCompat.h"
#include "ui/common/UiPalette.h"

namespace
{
// The needle rises faster than it falls: from 20 towards 100 one tick reaches 76, from 100 towards
// 20 it reaches 52.
constexpr float risePerTick = 0.7f, fallPerTick = 0.6f;
constexpr float loudPercent = GaugeScales::modulation.zones[1].from;
constexpr float overPercent = GaugeScales::modulation.zones[2].from;

constexpr juce::uint32 captionHoldMs = 1000;
constexpr int captionFadeMs = 600;
// In the order of the lamp numbers, because showCaption uses the number as an index.
constexpr std::array captionTexts { "NEG. WARN", "NEG. LIMIT", "125% MOD", "L-R LIMIT" };

constexpr DialShape shape {
    .referenceWidth = 198.0f,
    .plate = { 6, 6, 186, 106 },
    .centreX = 99.0f,
    .centreY = 102.0f,
    .zoneRadius = 72.0f,
    .zoneThickness = 7.0f,
    .tickInnerRadius = 64.0f,
    .tickOuterRadius = 78.0f,
    .numberRadius = 89.0f,
    .numberWidth = 30.0f,
    .numberHeight = 12.0f,
    .numberFontHeight = 11.0f,
    .needleLength = 68.0f,
    .needleThickness = 2.2f,
    .hubRadius = 4.5f,
    .captionArea = { 16, 16, 166, 86 },
    .captionFontHeight = 12.0f,
};

// NeedleGauge keeps a reference to its dial, so this must have static lifetime.
constexpr VectorDial modulationDial { GaugeScales::modulation, shape, formatWholeNumber, "MOD. %" };

bool isBetween (float value, float low, float high) noexcept
{
    return low < value && value < high;
}

/** The start of the zone under a point of the picture look. */
std::optional<float> findPictureReading (juce::Point<float> point)
{
    using namespace GaugeScales::Square;
    constexpr float marginDegrees = 3.0f;

    // The arm runs from the point to the pivot, so a point straight left of the pivot is at 0
    // degrees and one straight above it at 90.
    const auto arm = juce::Point<float> (pivotX, pivotY) - point;
    const auto degrees = juce::radiansToDegrees (std::atan2 (arm.y, arm.x));

    if (! isBetween (arm.getDistanceFromOrigin(), innerRadius, outerRadius)
        || ! isBetween (degrees, -marginDegrees, sweepDegrees + marginDegrees))
        return {};

    // The higher zone is tested first, since an angle beyond its start is also beyond the lower
    // one's. The zone's start is enough for helpAt, which only compares against the same limits.
    for (const auto zoneStart : { overPercent, loudPercent })
        if (degrees >= calibrationLookup (GaugeScales::modulation.calibration, zoneStart))
            return zoneStart;

    return 0.0f;
}

std::optional<float> findVectorReading (juce::Point<float> point)
{
    constexpr float innerRadius = 58.0f, outerRadius = 88.0f, widestDegrees = 56.0f;

    const auto arm = point - juce::Point<float> (shape.centreX, shape.centreY);
    // Measured from straight up, positive to the right, so the top of the dial gives half the
    // maximum value. Slightly outside the sweep the reading can leave the scale, but it still
    // falls into the nearest end zone.
    const auto degrees = juce::radiansToDegrees (std::atan2 (arm.x, -arm.y));

    if (! isBetween (arm.getDistanceFromOrigin(), innerRadius, outerRadius) || std::abs (degrees) >= widestDegrees)
        return {};

    return (degrees / VectorDial::sweepDegrees + 0.5f) * GaugeScales::modulation.maxValue();
}
} // namespace

ModulationMeter::ModulationMeter (std::function<float()> feed)
    : NeedleGauge (modulationDial, 0.0f), getValue (std::move (feed))
{
}

void ModulationMeter::tick()
{
    const auto percent = 100.0f * readFeed (getValue);
    moveNeedle (percent, percent > getShown() ? risePerTick : fallPerTick);
}

void ModulationMeter::showCaption (int lamp, juce::uint32 now)
{
    // Rejects negative numbers too, before the cast to an unsigned index.
    if (! juce::isPositiveAndBelow (lamp, captions.size()))
        return;

    auto& caption = captions[(size_t) lamp];
    // A lamp that lights again during its hold or fade starts over at full strength.
    caption.until = now + captionHoldMs;
    setCaptionAlpha (caption, 1.0f);
}

void ModulationMeter::expireCaptions (juce::uint32 now)
{
    for (auto& caption : captions)
    {
        if (! caption.until.has_value())
            continue;

        // Before the deadline the difference is negative and clamps to 0, which keeps the caption
        // at full strength.
        const auto fadedMs = std::clamp (millisecondsSince (*caption.until, now), 0, captionFadeMs);
        // Halfway, 300 ms after the deadline, alpha is 0.5 squared, or 0.25.
        setCaptionAlpha (caption, juce::square (1.0f - (float) fadedMs / (float) captionFadeMs));

        // The upper clamp makes this equality certain however late the call comes. By then alpha
        // has been set to 0, so no faint caption stays behind.
        if (fadedMs == captionFadeMs)
            caption.until.reset();
    }
}

void ModulationMeter::setCaptionAlpha (Caption& caption, float alpha)
{
    // The exchange comes first, so alpha is stored in both looks. Only the vector look draws
    // captions and needs the repaint.
    if (! compat::exactlyEqual (std::exchange (caption.alpha, alpha), alpha) && ! hasPictureLook())
        repaint();
}

void ModulationMeter::paintVectorLook (juce::Graphics& g)
{
    modulationDial.paint (g, getShown(), getShown() >= overPercent ? GaugeColours::hotRed : GaugeColours::ink);

    juce::Rectangle<float> line (88.0f, 64.0f, 94.0f, 10.0f);
    g.setFont (compat::font (10.0f));

    // Each line is 10 high and the next starts 11 lower, so the tops are at 64, 75, 86 and 97.
    for (size_t i = 0; i < captions.size(); ++i, line.translate (0.0f, 11.0f))
    {
        g.setColour ((i == 0 ? GaugeColours::amber : GaugeColours::hotRed).withAlpha (captions[i].alpha));
        g.drawText (captionTexts[i], line, juce::Justification::centredRight);
    }
}

std::optional<float> ModulationMeter::findReadingAt (juce::Point<int> point) const
{
    if (hasPictureLook())
        return findPictureReading (point.toFloat()
                                   / referenceScale (*this, GaugeScales::Square::needleStrip.frameWidth));

    return findVectorReading (point.toFloat() / referenceScale (*this, shape.referenceWidth));
}

juce::String ModulationMeter::helpAt (juce::Point<int> point) const
{
    const auto percent = findReadingAt (point);

    if (! percent.has_value())
        return "How hard the signal works the transmitter, as a peak reading in %. "
               "Hover each colored zone to see what it means.";

    // A reading exactly on a zone's start belongs to that zone, because both comparisons are
    // strict.
    if (*percent < loudPercent)
        return "The clean range, 0-85%. The tubes are working and nothing reaches a limit.";

    if (*percent < overPercent)
        return "Loud, 85-100%. The tubes start to lean on peaks and the lamps begin to blink.";

    return "Only positive peaks reach 100-125%, and the tubes round them off softly. Negative peaks clip at 100.";
}
