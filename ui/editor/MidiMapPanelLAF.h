#pragma once

#include "ui/common/UiPalette.h"
#include "ui/editor/MidiMapManagePanel.h"

namespace t519p
{

/** A fraction of a size, to the nearest pixel. */
inline int shareOf (int size, float fraction)
{
    return juce::roundToInt (fraction * (float) size);
}

class MidiMapManagePanel::PanelLAF final : public juce::LookAndFeel_V4
{
public:
    static constexpr float cornerRadius = 8.0f;
    static constexpr int cellInset = 6;

    PanelLAF();

    /** Fills a rounded box with the context's current fill, and outlines it. */
    static void drawBox (juce::Graphics&, juce::Rectangle<int> bounds);

    static juce::Justification justificationFor (int column);

    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawTableHeaderColumn (juce::Graphics&, juce::TableHeaderComponent&, const juce::String& name, int column,
                                int width, int height, bool isMouseOver, bool isMouseDown, int flags) override;
};

} // namespace t519p
