#pragma once

#include "ui/common/Pictures.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A picture button of the header. */
class HeadIcon final : public juce::Component
{
public:
    explicit HeadIcon (Filmstrip);

    /** Chooses the frame. Without it the second frame shows under the pointer. */
    std::function<int (bool hovered)> frameFor;

    std::function<void()> onClick;

    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    Filmstrip frames;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HeadIcon)
};

std::unique_ptr<HeadIcon> makeHeadIcon (Picture);
