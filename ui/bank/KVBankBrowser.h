#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class PluginProcessor;

/** The preset bank browser. Add it hidden, below a MenuHost, and show it with setOpen(). Message thread only. */
class KVBankBrowser final : public juce::Component
{
public:
    explicit KVBankBrowser (PluginProcessor&);
    ~KVBankBrowser() override;

    /** The settings now equal the preset of this name: it was loaded or saved. */
    std::function<void (const juce::String& name)> onPresetLoaded;

    /** The loaded preset was renamed; the settings were not touched. */
    std::function<void (const juce::String& name)> onPresetNameChanged;

    /** The description of a preset just loaded, and every status sentence while the browser is hidden. */
    std::function<void (const juce::String& text)> onMessage;

    void setOpen (bool open);

    /** Loads the preset before (-1) or after (+1) the loaded one, whether the browser is open or not. */
    void step (int delta);

    /** The name that stepping looks for when the loaded preset's file is not in the list. */
    void setLoadedName (const juce::String& name) { loadedName = name; }

    /** Closes the save panel and abandons its job. */
    void hideSavePanel();

    /** Re-reads the lists after the plug-in wrote to the bank, unless the browser is hidden or shows a panel. */
    void rebuildViewIfIdle();

private:
    juce::String loadedName { "INIT" };
};
