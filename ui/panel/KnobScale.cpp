/*
 * Prints a scale around a rotary knob: coloured arcs first, then the end captions and the marks.
 * One mapping from position to angle, taken from the knob's own travel, serves arcs and marks, so
 * they stay in line with each other. Empty spans simply draw nothing.
 */
#include "ui/panel/KnobScale.h"

#include "platform/JuceCompat.h"
#include "ui/panel/DesignUnits.h"
#include "ui/panel/RoundShapes.h"

void KnobScale::paint (juce::Graphics& g, const juce::Slider& knob) const
{
    const auto bounds = knob.getLocalBounds().toFloat();
    const auto width = bounds.getWidth(), height = bounds.getHeight();
    const auto centre = bounds.getCentre();
    const auto fontHeight = std::max (0.1f * height, 7.0f);
    const auto textColour = juce::Colours::white.withAlpha ((juce::uint8) 0x8c);

    // For a travel from 1.2 pi to 2.8 pi, position 0.25 gives 1.6 pi and position 0.5 gives 2 pi,
    // which is twelve o'clock.
    const auto angleAt = [travel = knob.getRotaryParameters()] (float position)
    { return juce::jmap (position, travel.startAngleRadians, travel.endAngleRadians); };

    for (const auto& band : arcBands)
    {
        g.setColour (toColour (band.colour).withAlpha ((juce::uint8) 0xbf));
        g.strokePath (arcAbout (centre, 0.39f * std::min (width, height), angleAt (band.from), angleAt (band.to)),
                      juce::PathStrokeType (std::max (0.035f * height, 1.5f)));
    }

    g.setColour (textColour);
    g.setFont (compat::font (fontHeight));

    // The right caption reuses this rectangle, moved until it ends one pixel from the right edge.
    const juce::Rectangle<float> leftEnd (1.0f, height - fontHeight - 2.0f, 0.26f * width, fontHeight);
    g.drawText (captions.left, leftEnd, juce::Justification::centredLeft);
    g.drawText (captions.right, leftEnd.withRightX (width - 1.0f), juce::Justification::centredRight);

    for (const auto& mark : scaleMarks)
    {
        // The marks stand outside the arcs: on a knob of 248 by 200 their centres are 96 pixels
        // from the middle, and the arcs 78.
        const auto place =
            centre.getPointOnCircumference (std::min (centre.x, centre.y) - 4.0f, angleAt (mark.position));
        g.drawText (mark.text, juce::Rectangle<float> (0.28f * width, fontHeight).withCentre (place),
                    juce::Justification::centred, false);
    }
}
