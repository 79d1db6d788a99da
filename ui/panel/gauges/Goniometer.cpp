/*
 * Feeds a stereo scope and decides when it must be redrawn. Each update pulls sample pairs into
 * the trace's ring, analyses those that belong to the current view, and repaints only if the
 * rounded appearance differs from the last one. The view flags choose which pairs are needed, and
 * changing that choice empties the trace. Positions are converted from pixels to design units
 * before they are compared with the layout.
 */
#include "ui/panel/gauges/Goniometer.h"

#include "processor/DisplaySettings.h"
#include "ui/common/Pictures.h"
#include "ui/panel/DesignUnits.h"
#include "ui/panel/gauges/ScopeLineRenderer.h"

namespace
{
constexpr float vectorWidth = 200.0f;
constexpr float vectorCorrelationTop = 180.0f;
constexpr float correlationHelpMargin = 4.0f;

// The smallest movement of the trace that can be seen, in trace radii.
constexpr float visibleMovement = 0.001f;
} // namespace

Goniometer::Goniometer (std::function<int (float*)> feed) : pullScope (std::move (feed))
{
    // Clicks pass through to what lies behind, so the owner has to use isOnScreen and helpAt to
    // relate a position to the scope.
    setInterceptsMouseClicks (false, false);
}

// Defined where ScopeLineRenderer is a complete type, as destroying lineRenderer requires.
Goniometer::~Goniometer() = default;

void Goniometer::loadImages()
{
    correlationFrames = loadFilmstrip (Picture::correlationMeter);
    repaint();
}

void Goniometer::setMono (bool shouldBeMono)
{
    setViewFlag (mono, shouldBeMono);
}

void Goniometer::setTransferView (bool shouldShowTransfer)
{
    setViewFlag (transferView, shouldShowTransfer);
}

void Goniometer::setLineView (bool shouldShowLine)
{
    setViewFlag (lineView, shouldShowLine);
}

void Goniometer::setViewFlag (bool& flag, bool newValue)
{
    // Must be read before the flag changes. In mono, for example, switching transferView leaves
    // the mode as it was, and the trace is kept.
    const auto modeBefore = getModeNeeded();

    if (std::exchange (flag, newValue) == newValue)
        return;

    // Until the next update the trace would be drawn from the other view's pairs.
    if (getModeNeeded() != modeBefore)
    {
        trace.analyse (0, 0);
        // With nothing remembered, the next update is sure to repaint.
        lastDrawn.reset();
    }

    // Each real change of a flag makes a new renderer, so nothing carries over from the view
    // before.
    lineRenderer = lineView && ! showsTransfer() ? std::make_unique<ScopeLineRenderer>() : nullptr;
    repaint();
}

//==============================================================================
int Goniometer::getModeNeeded() const noexcept
{
    // Mono outranks the transfer flag, which keeps its value for the return to stereo.
    return mono ? ScopeMode::monoInOut : transferView ? ScopeMode::midInOut : ScopeMode::outputLeftRight;
}

int Goniometer::countValidFrames() const
{
    auto count = ScopeTrace::numPairs;
    // Pairs gathered for another mode count as none. Without freshFrames the whole ring is taken
    // as valid.
    return freshFrames == nullptr || freshFrames (count) == getModeNeeded() ? count : 0;
}

void Goniometer::update()
{
    if (pullScope == nullptr)
        return;

    // Counted before the pull, so that the count cannot include pairs that arrive after the ring
    // was filled.
    const auto validFrames = countValidFrames();
    trace.analyse (pullScope (trace.getRing()), validFrames);

    if (const auto appearance = getAppearance(); std::exchange (lastDrawn, appearance) != appearance)
        repaint();
}

int Goniometer::getCorrelationFrame() const noexcept
{
    constexpr auto framesPerSide = GaugeScales::Scope::correlationFrameCount / 2;
    // With 10 frames a side, +1 gives frame 9, -0.67 gives 10 + 6 = 16 and -1 gives 19. The limit
    // of 1 keeps an overshoot from running past the last frame.
    const auto step = juce::roundToInt (std::min (std::abs (trace.getCorrelation()), 1.0f) * (framesPerSide - 1));

    return trace.getCorrelation() >= 0.0f ? step : framesPerSide + step;
}

Goniometer::Appearance Goniometer::getAppearance() const noexcept
{
    Appearance appearance { .oldestValid = trace.getOldestValid() };

    // The transfer view leaves the step at its default, so a changing correlation causes no
    // repaint there.
    if (! showsTransfer())
        appearance.correlationStep =
            hasPictureLook() ? getCorrelationFrame() : visibleStep (0.5f + 0.5f * trace.getCorrelation());

    // A trace too small to see keeps the default zoom and samples, so faint noise does not cause
    // repaints. The test also keeps a zoom of 0 away from the logarithm.
    if (trace.getPeak() * trace.getZoom() >= visibleMovement)
    {
        // Logarithmic steps stand for equal ratios, about 0.1% each: a zoom of 2 is step 693.
        appearance.zoomStep = juce::roundToInt (std::log (trace.getZoom()) / visibleMovement);
        appearance.samples = trace.getFingerprint();
    }

    return appearance;
}

//==============================================================================
float Goniometer::getScale() const noexcept
{
    return referenceScale (*this, hasPictureLook() ? PanelGeometry::pictureEditor.goniometer.width : vectorWidth);
}

ScopeScreen Goniometer::scopeGeometry() const noexcept
{
    using namespace GaugeScales;

    if (hasPictureLook())
        return { { Scope::centreX, Scope::centreY }, Scope::radius };

    // The X-Y views leave room for the correlation meter.
    return showsTransfer() ? ScopeScreen { { 100.0f, 100.0f }, 88.0f } : ScopeScreen { { 100.0f, 90.0f }, 78.0f };
}

bool Goniometer::isOnScreen (juce::Point<float> position) const
{
    const auto screen = scopeGeometry();
    // In a vector gauge 400 pixels wide the scale is 2, so pixel (200, 180) is the X-Y centre at
    // (100, 90).
    return screen.centre.getDistanceFrom (position / getScale()) <= screen.radius;
}

juce::String Goniometer::helpAt (juce::Point<int> position) const
{
    const juce::String transferHelp (
        "TRANSFER: how much the station is coloring your sound; the more the line bends, the more color.");

    if (showsTransfer())
        return mono ? transferHelp : transferHelp + " Click: X-Y DOTS.";

    const auto point = position.toFloat() / getScale();
    const auto pictureMeter = toRectangle (GaugeScales::Scope::correlation).expanded (correlationHelpMargin);

    // The picture's meter has a margin of 4 units on each side; the vector look counts everything
    // below 180.
    if (hasPictureLook() ? pictureMeter.contains (point) : point.y > vectorCorrelationTop)
        return "Mono compatibility of the output. +1 is mono-safe, around 0 is wide, below 0 cancels in mono.";

    if (lineView)
        return "X-Y LINE, analog look: how solid the mid is (a tall line) and how spread the side is (a wide cloud). "
               "Click: TRANSFER.";

    return "X-Y DOTS, precise: how solid the mid is (a tall line) and how spread the side is (a wide cloud). "
           "Click: X-Y LINE.";
}
