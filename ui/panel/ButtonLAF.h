#pragma once

#include "ui/common/Filmstrip.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace LAFs
{
/** Draws the Bypass switch as the POWER lamp, lit while the switch is off, or as vectors without that picture. */
class ButtonLAF final : public juce::LookAndFeel_V4
{
public:
    ButtonLAF();

    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;

private:
    Filmstrip frames;
};
} // namespace LAFs
