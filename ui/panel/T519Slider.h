#pragma once

#include "ui/panel/KnobScale.h"
#include "ui/panel/KSlider.h"
#include "ui/panel/ReadOutFade.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** The plug-in's knob, with a value read-out that fades in and out and can be typed into. */
class T519Slider final : public KSlider
{
public:
    /** The parameter's ID becomes the component's name. */
    explicit T519Slider (const juce::String& parameterId);

    /** Drawn over the knob. Left empty where the panel's picture carries the scale. */
    KnobScale scale;

    /** Runs after the double-click has reset this knob. */
    std::function<void()> onShiftDoubleClick;

    /** Whose gesture wraps setValueInGesture; may be null. */
    juce::RangedAudioParameter* gestureParameter = nullptr;

    /** A full sweep takes a drag of this many times the knob's width; with 0 it takes a fixed distance. */
    float dragWidthFactor = 0.0f;

    /** Sizes the read-out from the panel's height, so that small and big knobs have the same. */
    bool labelFromParentHeight = false;

    /** Sets the value as one change that the host can record and undo. Not while this knob is being dragged. */
    void setValueInGesture (double newValue);

    /** Veils the knob in grey while the sound is heard without it. */
    void setDefeated (bool shouldBeDefeated);

    /** One step of the read-out's fade. */
    void updateValueLabel (juce::uint32 now = juce::Time::getMillisecondCounter());

    juce::Label& getValueLabel() noexcept { return valueLabel; }

    bool hitTest (int x, int y) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void valueChanged() override;
    double snapValue (double attemptedValue, DragMode) override;
    void resized() override;
    void paintOverChildren (juce::Graphics&) override;

private:
    void onValueLabelEdited();
    void refreshLabelText();

    juce::Label valueLabel;
    ReadOutFade fade;
    bool defeated = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (T519Slider)
};
