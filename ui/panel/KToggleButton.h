#pragma once

#include "ui/panel/ClickHooks.h"
#include "ui/panel/HitCircle.h"

#include <optional>

/** A switch with click hooks and, when wanted, a round hit area. The right button never flips it. */
class KToggleButton final : public juce::ToggleButton, public ClickHooks
{
public:
    /** The parameter's ID becomes the component's name. */
    explicit KToggleButton (const juce::String& parameterId);

    /** Without one, the whole bounds are hit. */
    std::optional<HitCircle> hitCircle;

    bool hitTest (int x, int y) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    bool pressIgnored = false;
};
