#include "processor/ABSlotManager.h"

#include "platform/Paths.h"
#include "processor/PluginProcessor.h"

void ABSlotManager::seedBoth (const juce::String& label, const juce::File& preset)
{
    slots.fill (owner.captureStateWithoutBypass());
    filled.fill (true);
    labels.fill (label);
    valueMaps.fill (owner.getParameterValues());
    files.fill (preset);
}

void ABSlotManager::presetWritten (const juce::File& preset)
{
    for (size_t slot = 0; slot < files.size(); ++slot)
        if (files[slot] != juce::File() && platform::samePath (files[slot], preset))
            valueMaps[slot] = owner.getParameterValues();
}

void ABSlotManager::copyActiveToOther()
{
    const auto other = 1 - active;

    storeCurrentIn (other);
    labels[other] = labels[active];
    valueMaps[other] = valueMaps[active];
    files[other] = files[active];
}

ABSlotManager::SwitchResult ABSlotManager::switchTo (int target)
{
    const auto other = 1 - active;

    if (target != (int) other)
        return SwitchResult::unchanged;

    const bool wasFilled = filled[other];
    storeCurrentIn (active);

    if (wasFilled)
        owner.applyValues (slots[other]);
    else
        copyActiveToOther();

    active = other;
    return wasFilled ? SwitchResult::switched : SwitchResult::startedFromCurrent;
}

void ABSlotManager::storeCurrentIn (size_t slot)
{
    slots[slot] = owner.captureStateWithoutBypass();
    filled[slot] = true;
}
