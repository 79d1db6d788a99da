#pragma once

#include "ui/panel/ClickHooks.h"
#include "ui/panel/HitCircle.h"

#include <optional>

/** A slider with click hooks and, when wanted, a round hit area. */
class KSlider : public juce::Slider, public ClickHooks
{
public:
    using juce::Slider::Slider;

    /** Without one, the whole bounds are hit. */
    std::optional<HitCircle> hitCircle;

    bool hitTest (int x, int y) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

protected:
    bool wasPressTakenByHook() const noexcept { return pressTakenByHook; }

private:
    bool pressTakenByHook = false;
};
