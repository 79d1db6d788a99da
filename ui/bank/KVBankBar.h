#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class PluginProcessor;

/** The one-line preset bar: the loaded preset's name between a previous and a next arrow. */
class KVBankBar final : public juce::Component, public juce::Timer
{
public:
    explicit KVBankBar (PluginProcessor&);

    /** Called with -1 or +1 by the arrows. */
    std::function<void (int delta)> onStep;
    std::function<void()> onNameClicked;

    void setPresetName (const juce::String& name);
    const juce::String& getPresetName() const noexcept { return presetName; }

    /** The name as it is drawn, marked when the preset's file has gone. */
    juce::String getShownText() const;

    /** The shown text as it fits in the name box: the name gives way, the mark does not. */
    juce::String getDrawnText() const;

    /** Shows the dot that marks settings which differ from the loaded preset. */
    void setModified (bool isNowModified);
    bool isModified() const noexcept { return modified; }

    /** True once the file of the preset that the bar names is found gone. Checked once a second. */
    bool isFileGone() const noexcept { return fileGone; }

    /** The same, for the file that the slot on show names rather than one named by a restored state. */
    bool isLoadedFileGone() const noexcept { return loadedFileGone; }

    /** A compact bar has no arrows, for a header that brings its own. */
    void setCompact (bool shouldBeCompact);

    bool isArrowAt (juce::Point<int> position) const
    {
        return prevZone.contains (position) || nextZone.contains (position);
    }

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override { checkFile(); }

    /** Sees whether the file of each slot's preset is still there and still holds what the slot compares with. The
        timer does so once a second. */
    void checkFile();

private:
    juce::Font nameFont() const;
    juce::Rectangle<int> nameTextArea() const;

    PluginProcessor& processor;
    juce::String presetName { "INIT" };
    bool modified = false;
    bool fileGone = false;
    bool loadedFileGone = false;
    bool compact = false;
    juce::Rectangle<int> prevZone, nameZone, nextZone;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KVBankBar)
};
