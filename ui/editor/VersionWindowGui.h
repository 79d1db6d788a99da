#pragma once

#include "ui/common/ClickGesture.h"

/** The About box. */
class VersionWindowGui final : public juce::Component
{
public:
    VersionWindowGui();

    /** Whether the box is wanted. A click on it clears this, and the editor's next tick shows or hides it to match. */
    bool shown = false;

    /** Asks for the box, which the rest of the gesture of the latest press leaves up. */
    void ask();

    /** A press on the box or beside it: it clears `shown`, unless it continues the gesture that asked for the box. */
    void pressed (juce::Time press);

    /** Name and version, build date, and year and maker. */
    juce::StringArray getLines() const;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    juce::HyperlinkButton link;
    ClickGesture opening;
    const juce::String version, buildDate, year;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VersionWindowGui)
};
