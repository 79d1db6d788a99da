/*
 * Eases a needle towards its target and draws it as a filmstrip frame or on the vector dial.
 * Movement and drawing share getNeedleStep, so a repaint is asked for only when the visible step
 * changes.
 */
#include "ui/panel/gauges/NeedleGauge.h"

#include "ui/common/Pictures.h"
#include "ui/common/UiPalette.h"

NeedleGauge::NeedleGauge (const VectorDial& vectorDial, float startValue) : dial (vectorDial), shown (startValue)
{
    setInterceptsMouseClicks (false, false);
}

void NeedleGauge::loadImages()
{
    frames = loadFilmstrip (dial.scale.strip == GaugeScales::NeedleStrip::a ? Picture::needleA : Picture::needleB);
    repaint();
}

void NeedleGauge::moveNeedle (float target, float share)
{
    const auto stepBefore = getNeedleStep();
    // A share below 1 never overshoots. The value moves on even when no repaint follows, so small
    // steps add up.
    shown += (target - shown) * share;

    if (getNeedleStep() != stepBefore)
        repaint();
}

int NeedleGauge::getNeedleStep() const noexcept
{
    // The calibration gives degrees; dividing by the full sweep gives the position within the
    // strip.
    if (hasPictureLook())
        return frames.indexAt (calibrationLookup (dial.scale.calibration, shown) / GaugeScales::Square::sweepDegrees);

    return visibleStep (dial.scale.proportionOf (shown));
}

void NeedleGauge::paint (juce::Graphics& g)
{
    if (hasPictureLook())
    {
        frames.draw (g, getNeedleStep(), getLocalBounds().toFloat());
        return;
    }

    g.addTransform (juce::AffineTransform::scale (referenceScale (*this, dial.shape.referenceWidth)));
    paintVectorLook (g);
}

void NeedleGauge::paintVectorLook (juce::Graphics& g)
{
    dial.paint (g, shown, GaugeColours::ink);
}
