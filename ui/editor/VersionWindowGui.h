#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The About box. */
class VersionWindowGui final : public juce::Component
{
public:
    VersionWindowGui();

    /** Whether the box is wanted. A click on it clears this, and the editor's next tick shows or hides it to match. */
    bool shown = false;

    /** Name and version, build date, and year and maker. */
    juce::StringArray getLines() const;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    juce::HyperlinkButton link;
    const juce::String version, buildDate, year;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VersionWindowGui)
};
