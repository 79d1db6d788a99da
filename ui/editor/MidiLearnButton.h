#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The header's switch for learn mode, drawn as a five-pin socket. */
class MidiLearnButton final : public juce::Button
{
public:
    MidiLearnButton();

private:
    void paintButton (juce::Graphics&, bool highlighted, bool down) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiLearnButton)
};
