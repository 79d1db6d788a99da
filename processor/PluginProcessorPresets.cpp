/*
 * Moves parameter values between the running instance and preset records, and looks after the
 * startup Default. Capturing reads the parameter tree into a record; applying fills in missing
 * values, sets the parameters through the host and then seeds both A/B slots with the preset's
 * name, file and modification time. The loaded preset's identity lives in abSlots, so the getters
 * at the end ask for the slot on show. Messages for the user wait in startupMessage under
 * stateLock until they are taken.
 */
#include "platform/Files.h"
#include "platform/Paths.h"
#include "processor/PluginProcessor.h"
#include "processor/storage/PresetFile.h"
#include "processor/storage/Settings.h"

#include <utility>

namespace
{

constexpr auto defaultPresetName = "Default";
// Below the smallest step of any knob that can reach 0, which is 0.01, so only rounding residue is
// flattened and no real setting is lost.
constexpr float capturedAsZero = 0.0001f;

} // namespace

PresetRecord PluginProcessor::capturePreset (const juce::String& name, const juce::String& note) const
{
    PresetRecord record;
    record.name = PresetFile::nameWithRole (name);
    record.note = PresetFile::noteWithRole (note);

    for (const auto& [id, value] : getParameterValues())
        if (id != ParamIDs::dumpInfo)
            record.values[id] = std::abs (value) < capturedAsZero ? 0.0f : value;

    return record;
}

// For uses where switching the bypass must make no difference to the values.
PresetRecord PluginProcessor::captureStateWithoutBypass() const
{
    auto record = capturePreset ({}, {});
    record.values.erase (ParamIDs::bypass);
    return record;
}

void PluginProcessor::applyPreset (const PresetRecord& record, const juce::String& name, const juce::File& preset)
{
    applyValues (completed (record));
    abSlots.seedBoth ({ name, preset, platform::modificationTime (preset), {}, {} });
}

// Adds the default for each parameter the record lacks, so that a preset with few values does not
// keep leftovers from the one before. try_emplace leaves present values alone. The bypass and
// dumpInfo are not filled in, so without a value of their own they stay as they are.
PresetRecord PluginProcessor::completed (const PresetRecord& record) const
{
    auto complete = record;

    for (const auto& id : parameterIds)
    {
        if (id == ParamIDs::bypass || id == ParamIDs::dumpInfo)
            continue;

        const auto* parameter = apvts.getParameter (id);
        complete.values.try_emplace (id, parameter->convertFrom0to1 (parameter->getDefaultValue()));
    }

    return complete;
}

// Works out what the parameters would hold after applyPreset, without changing them. The trip to
// the 0..1 scale and back clamps and snaps: an input trim of 15 comes out as 12. Ids without a
// parameter are dropped.
ABSlotManager::ValueMap PluginProcessor::valuesOnceApplied (const PresetRecord& record) const
{
    ABSlotManager::ValueMap values;

    for (const auto& [id, value] : completed (record).values)
        if (const auto* parameter = apvts.getParameter (id))
            values[id] = parameter->convertFrom0to1 (parameter->convertTo0to1 (value));

    return values;
}

void PluginProcessor::applyValues (const PresetRecord& record)
{
    for (const auto& [id, value] : record.values)
    {
        auto* parameter = apvts.getParameter (id);

        // Values already in place are skipped, so the host gets no gesture for a control that does
        // not move.
        if (parameter == nullptr || compat::exactlyEqual (getParameterValue (id), value))
            continue;

        parameter->beginChangeGesture();
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
        parameter->endChangeGesture();
    }
}

void PluginProcessor::writeStartupDefaultIfMissing()
{
    const auto file = PresetFile::getDefaultPresetFile();

    // An existing file is left alone, as it may be the user's own Default.
    if (file.existsAsFile())
        return;

    const auto record = capturePreset (
        defaultPresetName, "Loaded on every new instance of T519. Save over it to make your own starting point.");

    if (PresetFile::write (file, record, this))
        return;

    auto reason = PresetFile::checkWritable (file);

    if (reason.isEmpty())
        reason = "the preset bank could not be written to. Check the folder exists and that you can write to it.";

    const juce::ScopedLock lock (stateLock);
    startupMessage = "The startup Default could not be written: " + reason;
}

void PluginProcessor::loadStartupDefaultOnce()
{
    // The flag is set before the file is read, so a failed read is not tried again by a later
    // call.
    if (std::exchange (startupDefaultApplied, true))
        return;

    PresetRecord record;
    const auto file = PresetFile::getDefaultPresetFile();

    if (! PresetFile::read (file, record) || record.values.empty())
    {
        // A missing file is passed over silently; only one that exists but gives no values leaves
        // a notice.
        if (file.existsAsFile())
            SettingsFile::keepNoticeHere ("PRESETS - could not read the startup Default \"" + file.getFileName()
                                          + "\", so this instance starts from the factory settings.");
        return;
    }

    // A Default that was saved while bypassed must not bypass every new instance.
    record.values.erase (ParamIDs::bypass);
    applyPreset (record, defaultPresetName);
}

// Hands the message over and empties it under the same lock, so that it is shown once.
juce::String PluginProcessor::takeStartupMessage()
{
    const juce::ScopedLock lock (stateLock);
    return std::exchange (startupMessage, {});
}

// Names the preset for the slot on show only and leaves the parameters alone, whereas applyPreset
// sets the values and seeds both slots.
void PluginProcessor::setLoadedPreset (const juce::File& file, const juce::String& name)
{
    abSlots.setShown ({ name, file, platform::modificationTime (file), {}, {} });
}

juce::String PluginProcessor::getLoadedPresetName() const
{
    return abSlots.getShown().name;
}

juce::File PluginProcessor::getLoadedPresetFile() const
{
    return abSlots.getShown().file;
}

juce::int64 PluginProcessor::getLoadedPresetMtime() const
{
    return abSlots.getShown().mtime;
}

juce::File PluginProcessor::getMissingPresetFile() const
{
    return abSlots.getShown().missingFile;
}
