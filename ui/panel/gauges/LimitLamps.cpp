/*
 * Polls the limit sources on each tick, keeps a lamp lit until its deadline in holdUntil has
 * passed, and lets the mouse change the warning threshold. A tick ends by reading the stored
 * threshold back, so the wheel follows changes from either side. Drawing, dragging and help use
 * the same layout and reference scale, so what is drawn and what reacts stay together. The layout
 * depends on whether both filmstrips are loaded.
 */
#include "ui/panel/gauges/LimitLamps.h"

#include "platform/JuceCompat.h"
#include "ui/common/Pictures.h"
#include "ui/panel/DesignUnits.h"

// One look's positions in reference units. The width relates them to the component's real size.
struct LimitLamps::Layout
{
    float referenceWidth;
    std::array<GaugeScales::Rect, numLamps> lamps;
    GaugeScales::Rect wheel;
};

namespace
{
using GaugeScales::Limits::maxThreshold;
using GaugeScales::Limits::minThreshold;

// Lit through the two ticks after the event's own.
constexpr juce::uint32 holdMs = 93;

constexpr int dragPixelsPerPercent = 4;
constexpr float wheelHelpMargin = 3.0f, lampHelpMargin = 4.0f;

constexpr std::array vectorLabels { "", "-100", "125", "L-R" };

constexpr std::array helpTexts {
    "Warns that negative peaks are getting close to the -100 limit. Drag the number to set how early it warns.",
    "Negative peaks are being clipped. An occasional blink adds grit and glue; constantly lit, bring the level down.",
    "Positive peaks are reaching the tubes' limit. The tubes round them off softly, never with digital clipping.",
    "The stereo side signal is overloading and may smear. Lower the level or narrow the stereo width. "
    "Mono never lights it.",
};
} // namespace

LimitLamps::LimitLamps (Sources lampSources) : sources (std::move (lampSources))
{
    // Reads the stored threshold at once, so the wheel is right before the first tick. The sources
    // must already be in place.
    followThreshold();
}

void LimitLamps::loadImages()
{
    ledFrames = loadFilmstrip (Picture::redLamp);
    wheelFrames = loadFilmstrip (Picture::thresholdWheel);
    repaint();
}

// Both layouts are static, so the returned reference stays valid. The choice is made anew on each
// call because loading the pictures can change it.
const LimitLamps::Layout& LimitLamps::getLayout() const noexcept
{
    static constexpr Layout pictureLayout { PanelGeometry::pictureEditor.limitLamps.width, GaugeScales::Limits::lamps,
                                            GaugeScales::Limits::wheel };
    static constexpr Layout vectorLayout {
        34.0f, { { { 12, 6, 11, 11 }, { 12, 38, 11, 11 }, { 12, 66, 11, 11 }, { 12, 94, 11, 11 } } }, { 5, 19, 26, 12 }
    };

    return hasPictureLook() ? pictureLayout : vectorLayout;
}

void LimitLamps::tick (juce::uint32 now)
{
    for (size_t lamp = 0; lamp < countLampsInUse(); ++lamp)
    {
        // Taken before the hold changes, so that only a lamp that really switches causes a
        // repaint.
        const auto wasLit = isLit (lamp);

        if (sources.lampLit[lamp] != nullptr && sources.lampLit[lamp]())
        {
            // A new event moves the deadline even if the lamp is already lit. An event at 1000
            // holds until 1093: ticks at 1033 and 1066 leave the lamp lit, one at 1099 puts it
            // out.
            holdUntil[lamp] = now + holdMs;

            if (onLampLit != nullptr)
                onLampLit ((int) lamp);
        }
        else if (wasLit && millisecondsSince (*holdUntil[lamp], now) >= 0)
        {
            holdUntil[lamp].reset();
        }

        if (isLit (lamp) != wasLit)
            repaint();
    }

    followThreshold();
}

void LimitLamps::setMono (bool shouldBeMono)
{
    if (std::exchange (mono, shouldBeMono) == shouldBeMono)
        return;

    // tick skips this lamp in mono, so a hold left here would never expire and the lamp would
    // still count as lit on the return to stereo.
    holdUntil.back().reset();
    repaint();
}

//==============================================================================
void LimitLamps::followThreshold()
{
    // The clamp matters to the picture look, which uses the distance from minThreshold as a frame
    // number. A value corrected here is shown but not written back.
    const auto stored =
        std::clamp (juce::roundToInt (readFeed (sources.readThreshold, (float) threshold)), minThreshold, maxThreshold);

    if (std::exchange (threshold, stored) != stored)
        repaint();
}

// Writes to the source only on a change. The percent is taken as given, so callers must keep it
// between minThreshold and maxThreshold, as the mouse handlers do.
void LimitLamps::setThreshold (int percent)
{
    if (std::exchange (threshold, percent) == percent)
        return;

    if (sources.writeThreshold != nullptr)
        sources.writeThreshold ((float) percent);

    repaint();
}

bool LimitLamps::isOnWheel (juce::Point<float> point) const
{
    // Dividing by the scale that paint multiplies with brings the point into the layout's units.
    return toRectangle (getLayout().wheel).contains (point / referenceScale (*this, getLayout().referenceWidth));
}

void LimitLamps::mouseDown (const juce::MouseEvent&)
{
    // Stored for every press; mouseDrag decides whether it began on the wheel.
    dragStartThreshold = threshold;
}

void LimitLamps::mouseDrag (const juce::MouseEvent& event)
{
    // Testing where the press began lets a drag go on after the pointer has left the wheel. The
    // value is worked out from the start of the drag, so rounding does not add up: from 80, ten
    // pixels up are -10 / 4 = -2 and give 82, before the clamp.
    if (isOnWheel (event.mouseDownPosition))
        setThreshold (std::clamp (dragStartThreshold - event.getDistanceFromDragStartY() / dragPixelsPerPercent,
                                  minThreshold, maxThreshold));
}

void LimitLamps::mouseDoubleClick (const juce::MouseEvent& event)
{
    // Goes back to the value that the member starts with.
    if (isOnWheel (event.position))
        setThreshold (maxThreshold);
}

juce::String LimitLamps::helpAt (juce::Point<int> position) const
{
    const auto& layout = getLayout();
    const auto point = position.toFloat() / referenceScale (*this, layout.referenceWidth);

    // The wheel shares its text with lamp 0, the lamp whose warning point it sets.
    if (toRectangle (layout.wheel).expanded (wheelHelpMargin).contains (point))
        return helpTexts.front();

    for (size_t lamp = 0; lamp < countLampsInUse(); ++lamp)
        if (toRectangle (layout.lamps[lamp]).expanded (lampHelpMargin).contains (point))
            return helpTexts[lamp];

    return {};
}

//==============================================================================
void LimitLamps::paint (juce::Graphics& g)
{
    g.addTransform (juce::AffineTransform::scale (referenceScale (*this, getLayout().referenceWidth)));

    if (hasPictureLook())
        paintPictureLook (g);
    else
        paintVectorLook (g);
}

void LimitLamps::paintPictureLook (juce::Graphics& g) const
{
    for (size_t lamp = 0; lamp < countLampsInUse(); ++lamp)
        ledFrames.draw (g, isLit (lamp) ? 1 : 0, toRectangle (getLayout().lamps[lamp]));

    // The strip has one frame per percent, and its frame 0 stands for minThreshold.
    wheelFrames.draw (g, threshold - minThreshold, toRectangle (getLayout().wheel));
}

void LimitLamps::paintVectorLook (juce::Graphics& g) const
{
    constexpr float boxCorner = 2.0f;
    g.setFont (compat::font (8.0f));

    for (size_t lamp = 0; lamp < countLampsInUse(); ++lamp)
    {
        const auto area = toRectangle (getLayout().lamps[lamp]);
        const auto litColour = lamp == 0 ? GaugeColours::amber : GaugeColours::redOrange;

        g.setColour (isLit (lamp) ? litColour : juce::Colour (0xff4a3230));
        g.fillEllipse (area);

        g.setColour (GaugeColours::ink.withAlpha ((juce::uint8) 0x8c));
        g.drawEllipse (area, 1.0f);
        g.drawText (vectorLabels[lamp], juce::Rectangle<float> (0.0f, area.getY() + 13.0f, 35.0f, 9.0f),
                    juce::Justification::centred);
    }

    const auto box = toRectangle (getLayout().wheel);
    g.setColour (juce::Colour (0xff17140f));
    g.fillRoundedRectangle (box, boxCorner);
    g.setColour (juce::Colour (0xff5a564c));
    g.drawRoundedRectangle (box, boxCorner, 1.0f);

    g.setColour (GaugeColours::ink.withAlpha ((juce::uint8) 0xd9));
    g.setFont (compat::monospacedFont (10.0f));
    g.drawText (juce::String (threshold), box, juce::Justification::centred);
}
