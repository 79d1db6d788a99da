/*
 * Ties the preset browser, the preset bar and the A/B slots together. Each slot has a map of the
 * values its preset was loaded with, and the bar shows a preset as modified when the current
 * parameters differ from the map of the active slot. Loading a preset therefore captures the
 * values first and refreshes the bar afterwards. The bar is also refreshed on every tick, so knob
 * movements and restored states show up without a call from here.
 */
#include "ui/editor/PluginEditor.h"

#include <algorithm>

namespace
{
juce::String slotLetter (int slot)
{
    return slot == 0 ? "A" : "B";
}
} // namespace

juce::String PluginEditor::shownPresetName() const
{
    return processor.abSlots.getShown().label();
}

// The reference belongs to the slot active at the time of the call, so fetch it anew after a
// switch instead of keeping it.
ABSlotManager::ValueMap& PluginEditor::loadedValues()
{
    return processor.abSlots.valueMaps[(size_t) processor.abSlots.getActive()];
}

void PluginEditor::addBank()
{
    bankBrowser.onPresetLoaded = [this] (const juce::String& name) { handlePresetLoaded (name); };
    bankBrowser.onPresetNameChanged = [this] (const juce::String& name) { handlePresetRenamed (name); };
    bankBrowser.onMessage = [this] (const juce::String& text)
    {
        if (text.isNotEmpty())
            return showHelpMessage (text, HoldMs::important);

        // Nothing to say: what the strip held for the browser is over.
        helpHold.cancel();
        setHelpText ({});
    };
    bankBrowser.isStepControlAt = [this] (juce::Point<int> position)
    {
        // The icons may not exist, hence the null check. The position is in editor coordinates, so
        // it is converted before the bar is asked.
        const auto isOn = [position] (const HeadIcon* icon)
        { return icon != nullptr && icon->isVisible() && icon->getBounds().contains (position); };

        return isOn (prevIcon.get()) || isOn (nextIcon.get())
               || bankBar.isArrowAt (bankBar.getLocalPoint (this, position));
    };
    addChildComponent (bankBrowser);

    bankBar.onNameClicked = [this] { bankBrowser.setOpen (! bankBrowser.isVisible()); };
    bankBar.onStep = [this] (int delta) { bankBrowser.step (delta); };
    bankBar.setCompact (gui.hasBackground());
    addAndMakeVisible (bankBar);

    // Nothing has been loaded or restored, not even the Default preset.
    if (loadedValues().empty())
        captureLoadedValues();

    updatePresetBar();
}

void PluginEditor::handlePresetLoaded (const juce::String& name)
{
    // Must come before the renaming, which refreshes the bar and would compare the new settings
    // with the old preset's values.
    captureLoadedValues();
    handlePresetRenamed (name);
    bankBar.checkFile();
}

void PluginEditor::handlePresetRenamed (const juce::String& name)
{
    processor.abSlots.nameShown (name);
    updatePresetBar();
}

void PluginEditor::captureLoadedValues()
{
    loadedValues() = processor.getParameterValues();
}

void PluginEditor::updatePresetBar()
{
    const auto hasMoved = [this] (const auto& entry)
    {
        const auto& [id, loadedValue] = entry;
        // dumpInfo is left out because refreshTick clicks its switch just to alert the host, which
        // is no edit. The comparison is exact, so a knob returned to precisely its loaded value no
        // longer counts as moved.
        return id != ParamIDs::dumpInfo && ! compat::exactlyEqual (processor.getParameterValue (id), loadedValue);
    };

    // Settings whose preset was deleted, or now cannot be read, are stored nowhere.
    bankBar.setPresetName (shownPresetName());
    bankBar.setModified (bankBar.isLoadedFileGone() || processor.abSlots.isUnreadable (processor.abSlots.getActive())
                         || std::any_of (loadedValues().begin(), loadedValues().end(), hasMoved));
}

void PluginEditor::switchAB()
{
    // Read before switching, as the messages need both slots. With two slots, 1 - from turns 0
    // into 1 and 1 into 0.
    const auto from = processor.abSlots.getActive();
    const auto to = 1 - from;

    const auto result = processor.abSlots.switchTo (to);
    bankBrowser.followShownSlot();
    bankBar.checkFile();

    if (result == ABSlotManager::SwitchResult::switched)
    {
        // Bypass is no part of a slot, so wherever it stands now is not a change to this one.
        loadedValues()[ParamIDs::bypass] = processor.getParameterValue (ParamIDs::bypass);
        showHelpMessage ("A/B - now on " + slotLetter (to) + ": " + shownPresetName() + ".");
    }
    else
    {
        showHelpMessage ("A/B - " + slotLetter (to) + " started from " + slotLetter (from)
                         + "; change something, then compare.");
    }

    updatePresetBar();
    abIcon->repaint();
    copyIcon->repaint();
}

void PluginEditor::copyAB()
{
    const auto from = processor.abSlots.getActive();
    processor.abSlots.copyActiveToOther();
    showHelpMessage ("A/B - copied " + slotLetter (from) + " over " + slotLetter (1 - from)
                     + "; both slots now match.");
}
