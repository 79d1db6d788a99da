/*
 * Paints a rotary knob, either as one frame of a filmstrip or, when there are no frames, from
 * vector shapes laid over each other from back to front. The slider gets no text box of its own,
 * so the knob has the whole bounds to draw in. The text editor overrides give a value being typed
 * a rounded box.
 */
#include "ui/panel/SliderLAF.h"

#include "ui/panel/DimmedWhileDisabled.h"
#include "ui/panel/RoundShapes.h"

namespace LAFs
{
namespace
{
constexpr float textEditorCorner = 2.0f;

// Every measure is a share of the radius, so the knob keeps its proportions at any size.
struct VectorKnob
{
    void paintBody (juce::Graphics& g) const
    {
        // This disc is 6% wider than the body, so a dark rim stays visible around it.
        g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x59));
        g.fillEllipse (circleAbout (centre, 1.06f * radius));

        g.setGradientFill (juce::ColourGradient::vertical (thumb.brighter (0.08f), centre.y - radius,
                                                           thumb.darker (0.08f), centre.y + radius));
        g.fillEllipse (circleAbout (centre, radius));

        g.setColour (outline);
        g.drawEllipse (circleAbout (centre, radius), hairline());
    }

    void paintArc (juce::Graphics& g, juce::Colour colour, float fromAngle, float toAngle) const
    {
        // The stroke covers 0.75 to 0.85 of the radius, between the pointer's end at 0.74 and the
        // centre tick's start at 0.855.
        g.setColour (colour);
        g.strokePath (arcAbout (centre, 0.8f * radius, fromAngle, toAngle),
                      { 0.1f * radius, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
    }

    void paintCentreTick (juce::Graphics& g, float angle) const
    {
        g.setColour (fill.withAlpha ((juce::uint8) 0x8c));
        g.drawLine (spoke (centre, angle, 0.855f * radius, 0.935f * radius), hairline());
    }

    void paintPointer (juce::Graphics& g, float angle) const
    {
        g.setColour (fill);
        g.drawLine (spoke (centre, angle, 0.24f * radius, 0.74f * radius), 0.13f * radius);

        g.setColour (thumb.brighter (0.12f));
        g.fillEllipse (circleAbout (centre, 0.22f * radius));
    }

    // Below a radius of about 33 the share alone would be thinner than 1, so the width stops
    // there.
    float hairline() const noexcept { return std::max (0.03f * radius, 1.0f); }

    juce::Point<float> centre;
    float radius;
    juce::Colour outline, thumb, fill;
};
} // namespace

// frames is loaded from the style member, so style must stay declared before it: members are
// initialised in order of declaration.
SliderLAF::SliderLAF (Style knobStyle) : style (knobStyle), frames (loadFilmstrip (style.picture))
{
    // These are defaults: findColour prefers a colour set on the slider itself.
    setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0xff2b2822));
    setColour (juce::Slider::thumbColourId, juce::Colour (0xff3a362f));
    setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (0xffd8d2c0));
}

void SliderLAF::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                  float startAngle, float endAngle, juce::Slider& slider)
{
    const auto area = juce::Rectangle<int> (x, y, width, height).toFloat();
    const DimmedWhileDisabled dimmed (g, slider);

    if (! frames.isEmpty())
    {
        // The picture takes the top of the bounds and leaves the rest to the read-out.
        const auto frameHeight = area.getWidth() / frames.getFrameSize().toFloat().getAspectRatio();
        // With frames of 100 by 80 in bounds 50 wide and 60 high, the picture gets the top 40. In
        // lower bounds it gets all the height there is.
        frames.drawFitted (g, frames.indexAt (sliderPos), area.withHeight (std::min (area.getHeight(), frameHeight)));
        return;
    }

    const VectorKnob knob { area.getCentre(), 0.36f * std::min (area.getWidth(), area.getHeight()),
                            slider.findColour (juce::Slider::rotarySliderOutlineColourId),
                            slider.findColour (juce::Slider::thumbColourId),
                            slider.findColour (juce::Slider::rotarySliderFillColourId) };
    const auto angle = juce::jmap (sliderPos, startAngle, endAngle);
    // With an origin of 0.5 the arc grows from the middle of the travel, to either side.
    const auto originAngle = juce::jmap (style.arcOrigin, startAngle, endAngle);

    knob.paintBody (g);
    knob.paintArc (g, knob.outline, startAngle, endAngle);

    // At the origin the arc is left out, because its rounded ends would show as a dot even at no
    // length.
    if (std::abs (angle - originAngle) > 0.0001f)
        knob.paintArc (g, knob.fill, std::min (angle, originAngle), std::max (angle, originAngle));

    if (style.arcOrigin > 0.0f)
        knob.paintCentreTick (g, originAngle);

    knob.paintPointer (g, angle);
}

juce::Slider::SliderLayout SliderLAF::getSliderLayout (juce::Slider& slider)
{
    return { slider.getLocalBounds(), {} };
}

void SliderLAF::fillTextEditorBackground (juce::Graphics& g, int, int, juce::TextEditor& editor)
{
    g.setColour (editor.findColour (juce::TextEditor::backgroundColourId));
    g.fillRoundedRectangle (editor.getLocalBounds().toFloat(), textEditorCorner);
}

void SliderLAF::drawTextEditorOutline (juce::Graphics& g, int, int, juce::TextEditor& editor)
{
    g.setColour (editor.findColour (juce::TextEditor::outlineColourId));
    // The inset of half a pixel keeps the whole width of the line inside the bounds, where it is
    // not clipped.
    g.drawRoundedRectangle (editor.getLocalBounds().toFloat().reduced (0.5f), textEditorCorner, 1.0f);
}
} // namespace LAFs
