#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Dims whatever is drawn during its life, if the control or one of its parents is disabled. */
class DimmedWhileDisabled
{
public:
    DimmedWhileDisabled (juce::Graphics& graphics, const juce::Component& control)
        : g (graphics), disabled (! control.isEnabled())
    {
        if (disabled)
            g.beginTransparencyLayer (0.6f);
    }

    ~DimmedWhileDisabled()
    {
        if (disabled)
            g.endTransparencyLayer();
    }

private:
    juce::Graphics& g;
    const bool disabled;

    JUCE_DECLARE_NON_COPYABLE (DimmedWhileDisabled)
};
