#pragma once

#include "ui/common/Filmstrip.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The MENU button: a picture when it has one, otherwise three bars in a box. */
class HamburgerButton final : public juce::Button
{
public:
    HamburgerButton();

    void setImages (Filmstrip);

private:
    void paintButton (juce::Graphics&, bool highlighted, bool down) override;

    Filmstrip images;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HamburgerButton)
};
