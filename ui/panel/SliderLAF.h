#pragma once

#include "ui/common/Pictures.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace LAFs
{
/** Draws a knob from its filmstrip, or as vectors when the picture is missing. */
class SliderLAF final : public juce::LookAndFeel_V4
{
public:
    struct Style
    {
        Picture picture;

        /** Where the vector knob's value arc begins, 0 to 1 along the travel. */
        float arcOrigin = 0.0f;
    };

    explicit SliderLAF (Style);

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float startAngle,
                           float endAngle, juce::Slider&) override;
    juce::Slider::SliderLayout getSliderLayout (juce::Slider&) override;
    void fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;

private:
    Style style;
    Filmstrip frames;
};
} // namespace LAFs
