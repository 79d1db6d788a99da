/*
 * Draws the scope in reference units after a single scaling transform: the vector face if there is
 * no picture look, then the trace through either the line renderer or the dots, and outside
 * TRANSFER the mid/side cross and the correlation meter on top. The face, the trace and the cross
 * take their centre and radius from the same scopeGeometry call, so they stay aligned. Dots and
 * cross also share the trace's zoom.
 */
#include "platform/JuceCompat.h"
#include "ui/panel/DesignUnits.h"
#include "ui/panel/gauges/Goniometer.h"
#include "ui/panel/gauges/ScopeLineRenderer.h"
#include "ui/panel/RoundShapes.h"

namespace
{
constexpr juce::uint32 wellColour = 0xff141812;
constexpr juce::uint32 crossColour = 0x59b9f7cf;

constexpr float dotSize = 1.8f, glowSize = 4.0f;
constexpr float glowShare = 0.22f;
// The product comes before the division, so integer rounding loses less than one pair. From this
// index on, roughly the newest three tenths of the trace glow.
constexpr int firstGlowingPair = ScopeTrace::numPairs * 7 / 10 + 1;

// A dot this far from the one before, in trace radii, has half the brightness.
constexpr float halvingDistance = 0.1f;
// The floor takes over at 0.3 trace radii, where 1 / (0.3 / 0.1 + 1) is 0.25; longer jumps dim a
// dot no further.
constexpr float dimmestSpacing = 0.25f;

juce::Colour white (juce::uint8 alpha)
{
    return juce::Colours::white.withAlpha (alpha);
}

/** Through the centre, from -arm to +arm. */
void drawThrough (juce::Graphics& g, juce::Point<float> centre, juce::Point<float> arm, float thickness)
{
    g.drawLine ({ centre - arm, centre + arm }, thickness);
}

// The size is a full side length around the centre. Alpha has only eight bits in a colour, so a
// very faint dot can come out fully transparent and is then skipped.
void fillDot (juce::Graphics& g, juce::Point<float> centre, float size, float alpha)
{
    const auto colour = juce::Colour (ScopeScreen::traceColour).withAlpha (alpha);

    if (colour.isTransparent())
        return;

    g.setColour (colour);
    g.fillRect (centre.x - 0.5f * size, centre.y - 0.5f * size, size, size);
}
} // namespace

void Goniometer::paint (juce::Graphics& g)
{
    if (pullScope == nullptr)
        return;

    g.addTransform (juce::AffineTransform::scale (getScale()));

    if (! hasPictureLook())
        paintVectorFace (g);

    if (lineRenderer != nullptr)
        lineRenderer->paint (g, trace, scopeGeometry());
    else
        paintDots (g);

    // TRANSFER plots the pair's own two values instead of side and mid, so a cross along the mid
    // and side axes would not match its trace.
    if (showsTransfer())
        return;

    paintMidSideCross (g);

    if (hasPictureLook())
        correlationFrames.draw (g, getCorrelationFrame(), toRectangle (GaugeScales::Scope::correlation));
    else
        paintVectorCorrelation (g);
}

void Goniometer::paintVectorFace (juce::Graphics& g) const
{
    const auto screen = scopeGeometry();
    const auto reach = screen.traceRadius();

    g.setColour (GaugeColours::face);
    g.fillRoundedRectangle (4.0f, 4.0f, 192.0f, 192.0f, 8.0f);
    g.setColour (juce::Colour (wellColour));
    g.fillEllipse (circleAbout (screen.centre, screen.radius));
    g.setColour (white (0x33));
    g.drawEllipse (circleAbout (screen.centre, screen.radius), 1.5f);

    g.setColour (white (0x21));
    drawThrough (g, screen.centre, { 0.0f, reach }, 1.0f);
    drawThrough (g, screen.centre, { reach, 0.0f }, 1.0f);
    const auto diagonal = 0.7f * reach * ScopeTrace::halfPower;
    drawThrough (g, screen.centre, { diagonal, diagonal }, 0.5f);
    drawThrough (g, screen.centre, { diagonal, -diagonal }, 0.5f);

    g.setColour (white (0x14));

    for (const auto share : { 0.25f, 0.5f, 0.75f })
        g.drawEllipse (circleAbout (screen.centre, share * reach), 0.6f);
}

void Goniometer::paintDots (juce::Graphics& g) const
{
    const auto screen = scopeGeometry();
    const auto zoom = trace.getZoom();
    std::optional<juce::Point<float>> previous;

    for (auto i = trace.getOldestValid(); i < ScopeTrace::numPairs; ++i)
    {
        const auto pair = trace[i];
        // TRANSFER puts the pair's first value across and its second upwards; the X-Y views put
        // side across and mid upwards.
        const auto offset = showsTransfer() ? screen.offsetOf (pair.first * zoom, pair.second * zoom)
                                            : screen.offsetOf (pair.side() * zoom, pair.mid() * zoom);

        // A beam that moves fast leaves less light.
        const auto distance = std::sqrt (offset.getDistanceSquaredFrom (previous.value_or (offset)));
        // The first dot is compared with itself, so its distance is 0 and it keeps full
        // brightness. A distance of 0.1 radii gives one half.
        const auto spacing = 1.0f / (distance / (halvingDistance * screen.traceRadius()) + 1.0f);
        const auto alpha = ScopeScreen::brightnessAt (i) * std::max (spacing, dimmestSpacing);
        previous = offset;

        // The glow goes down first so that the smaller, brighter dot lies on top of it.
        if (i >= firstGlowingPair)
            fillDot (g, screen.centre + offset, glowSize, alpha * glowShare);

        fillDot (g, screen.centre + offset, dotSize, alpha);
    }
}

void Goniometer::paintMidSideCross (juce::Graphics& g) const
{
    constexpr float thickness = 2.2f, lengthPerRms = 1.6f;
    const auto screen = scopeGeometry();
    // Using the trace's zoom keeps the cross in proportion to the dots. A mid RMS of 0.25 at zoom
    // 2 asks for an arm of 0.8 each way.
    const auto scale = lengthPerRms * trace.getZoom();

    g.setColour (juce::Colour (crossColour));
    drawThrough (g, screen.centre, screen.offsetOf (0.0f, scale * trace.getMidRms()), thickness);
    drawThrough (g, screen.centre, screen.offsetOf (scale * trace.getSideRms(), 0.0f), thickness);
}

void Goniometer::paintVectorCorrelation (juce::Graphics& g) const
{
    const juce::Rectangle<float> well (24.0f, 178.0f, 152.0f, 14.0f);
    const auto bar = well.reduced (2.0f);
    const auto centreX = bar.getCentreX();
    // The bar is 148 wide around x = 100, so a correlation of 0.5 ends at 137 and one of -0.5 at
    // 63.
    const auto endX = centreX + 0.5f * bar.getWidth() * std::clamp (trace.getCorrelation(), -1.0f, 1.0f);

    g.setColour (juce::Colour (wellColour));
    g.fillRoundedRectangle (well, 3.0f);
    g.setColour (juce::Colour (ScopeScreen::traceColour).withAlpha ((juce::uint8) 0xd9));
    // The two points are opposite corners in either order, so a negative correlation fills to the
    // left of the centre.
    g.fillRect (juce::Rectangle<float> ({ centreX, bar.getY() }, { endX, bar.getBottom() }));

    g.setColour (white (0x80));
    drawThrough (g, bar.getCentre(), { 0.0f, 6.0f }, 1.0f);

    // Sixteen more units on each side leave room for the numbers beside the well instead of over
    // the bar.
    const auto labels = well.expanded (16.0f, -2.0f);
    g.setFont (compat::font (8.0f));
    g.drawText ("-1", labels, juce::Justification::centredLeft);
    g.drawText ("+1", labels, juce::Justification::centredRight);
}
