#include "platform/Files.h"
#include "platform/Paths.h"
#include "processor/PluginProcessor.h"
#include "processor/storage/PresetFile.h"

#include <utility>

namespace
{

constexpr auto defaultPresetName = "Default";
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

PresetRecord PluginProcessor::captureStateWithoutBypass() const
{
    auto record = capturePreset ({}, {});
    record.values.erase (ParamIDs::bypass);
    return record;
}

void PluginProcessor::applyPreset (const PresetRecord& record, const juce::String& label, const juce::File& preset)
{
    auto complete = record;

    for (const auto& id : parameterIds)
    {
        if (id == ParamIDs::bypass || id == ParamIDs::dumpInfo)
            continue;

        const auto* parameter = apvts.getParameter (id);
        complete.values.try_emplace (id, parameter->convertFrom0to1 (parameter->getDefaultValue()));
    }

    applyValues (complete);
    abSlots.seedBoth (label, preset);
}

void PluginProcessor::applyValues (const PresetRecord& record)
{
    for (const auto& [id, value] : record.values)
    {
        auto* parameter = apvts.getParameter (id);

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
    if (std::exchange (startupDefaultApplied, true))
        return;

    PresetRecord record;

    if (! PresetFile::read (PresetFile::getDefaultPresetFile(), record) || record.values.empty())
        return;

    // A Default that was saved while bypassed must not bypass every new instance.
    record.values.erase (ParamIDs::bypass);
    applyPreset (record, defaultPresetName);

    const juce::ScopedLock lock (stateLock);
    loadedPresetName = defaultPresetName;
}

juce::String PluginProcessor::takeStartupMessage()
{
    const juce::ScopedLock lock (stateLock);
    return std::exchange (startupMessage, {});
}

void PluginProcessor::setLoadedPreset (const juce::File& file, const juce::String& name)
{
    const auto mtime = platform::modificationTime (file);

    const juce::ScopedLock lock (stateLock);
    clearLoadedPreset();
    loadedPresetFile = file;
    loadedPresetMtime = mtime;
    loadedPresetName = name;
}

void PluginProcessor::moveLoadedPreset (const juce::File& file, const juce::String& name)
{
    const juce::ScopedLock lock (stateLock);
    loadedPresetFile = file;
    loadedPresetName = name;
}

void PluginProcessor::clearLoadedPreset()
{
    const juce::ScopedLock lock (stateLock);
    loadedPresetFile = missingPresetFile = juce::File();
    loadedPresetMtime = 0;
    missingPresetName.clear();
}

juce::String PluginProcessor::getLoadedPresetName() const
{
    const juce::ScopedLock lock (stateLock);
    return loadedPresetName;
}

juce::File PluginProcessor::getLoadedPresetFile() const
{
    const juce::ScopedLock lock (stateLock);
    return loadedPresetFile;
}

juce::int64 PluginProcessor::getLoadedPresetMtime() const
{
    const juce::ScopedLock lock (stateLock);
    return loadedPresetMtime;
}

bool PluginProcessor::isLoadedAndUnchanged (const juce::File& file) const
{
    return platform::samePath (getLoadedPresetFile(), file)
           && ! PresetFile::changedOnDisk (file, getLoadedPresetMtime());
}

juce::File PluginProcessor::getMissingPresetFile() const
{
    const juce::ScopedLock lock (stateLock);
    return missingPresetName == loadedPresetName ? missingPresetFile : juce::File();
}
