#include "processor/storage/MidiLearnMap.h"

#include "platform/FileLock.h"
#include "platform/Paths.h"
#include "platform/UserFolders.h"
#include "processor/storage/Identity.h"
#include "processor/storage/SetAside.h"
#include "processor/storage/Settings.h"
#include "processor/storage/XmlGuard.h"

#include <algorithm>

namespace
{
constexpr float maxControllerValue = 127.0f;

// At most 63 calls of a 30 ms timer, about two seconds, between two tries.
constexpr int maxRetryDoublings = 6;

// Another instance holds the lock only to read, merge and write one small file; a failure is tried again later.
constexpr int lockTimeoutMs = 500;

constexpr juce::int64 ownTimes = 0;
} // namespace

MidiLearnMap::MidiLearnMap (juce::AudioProcessorValueTreeState& tree, juce::String idToLeaveOut)
    : owner (tree), excludedId (std::move (idToLeaveOut))
{
    for (auto& slot : ccToParameter)
        slot = none;

    for (auto& time : changeTimes)
        time = 0;
}

void MidiLearnMap::rebuild()
{
    parameters.clear();
    parameterIds.clear();

    for (auto* candidate : owner.processor.getParameters())
    {
        const auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (candidate);
        auto* parameter = withId != nullptr ? owner.getParameter (withId->paramID) : nullptr;

        if (parameter != nullptr && parameter->isAutomatable() && parameter->paramID != excludedId)
        {
            parameters.push_back (parameter);
            parameterIds.push_back (parameter->paramID);
        }
    }

    lastSeen = {};

    if (const auto stored = MidiMapFile::read (getCurrentFile(), learnable()))
    {
        take (*stored, ownTimes);
        lastSeen = *stored;
    }
    else if (const auto defaults = MidiMapFile::read (getDefaultFile(), learnable()))
    {
        // When the current file gives nothing, what this instance holds is a change of its own, made now.
        take (*defaults, MidiMapFile::nextChangeTime());
    }

    dirty = false;
}

void MidiLearnMap::handleController (int cc, int value)
{
    // A data byte of 0x80 or more is no MIDI, and would hand the host a value out of range.
    if (! juce::isPositiveAndBelow (cc, numControllers)
        || ! juce::isPositiveAndNotGreaterThan (value, static_cast<int> (maxControllerValue)))
        return;

    auto& slot = ccToParameter[static_cast<size_t> (cc)];

    if (const auto armed = armedParameter.exchange (none); armed != none)
    {
        const auto time = MidiMapFile::nextChangeTime();
        unassign (armed, time);
        assign (static_cast<size_t> (cc), armed, time);
        dirty = true;
    }

    if (const auto index = slot.load(); juce::isPositiveAndBelow (index, parameters.size()))
        parameters[static_cast<size_t> (index)]->setValueNotifyingHost (static_cast<float> (value)
                                                                        / maxControllerValue);
}

bool MidiLearnMap::arm (const juce::String& id)
{
    const auto index = indexOf (id);

    if (index != none)
        armedParameter = index;

    return index != none;
}

void MidiLearnMap::disarm()
{
    armedParameter = none;
}

bool MidiLearnMap::isArmed (const juce::String& id) const
{
    const auto index = indexOf (id);
    return index != none && armedParameter == index;
}

bool MidiLearnMap::unassign (int parameterIndex, juce::int64 changeTime)
{
    auto hadController = false;

    for (size_t cc = 0; cc < ccToParameter.size(); ++cc)
    {
        if (auto expected = parameterIndex; ccToParameter[cc].compare_exchange_strong (expected, none))
        {
            changeTimes[cc] = changeTime;
            hadController = true;
        }
    }

    return hadController;
}

void MidiLearnMap::assign (size_t cc, int parameterIndex, juce::int64 changeTime)
{
    ccToParameter[cc] = parameterIndex;
    changeTimes[cc] = changeTime;
}

void MidiLearnMap::forget (const juce::String& id)
{
    if (const auto index = indexOf (id); index != none && unassign (index, MidiMapFile::nextChangeTime()))
        dirty = true;
}

void MidiLearnMap::clear (const std::vector<Mapping>& mappings)
{
    const auto time = MidiMapFile::nextChangeTime();

    for (const auto& [cc, id] : mappings)
    {
        auto expected = indexOf (id);

        if (juce::isPositiveAndBelow (cc, numControllers) && expected != none
            && ccToParameter[static_cast<size_t> (cc)].compare_exchange_strong (expected, none))
        {
            changeTimes[static_cast<size_t> (cc)] = time;
            dirty = true;
        }
    }
}

void MidiLearnMap::clearAll()
{
    clear (getMappings());
}

std::vector<MidiLearnMap::Mapping> MidiLearnMap::getMappings() const
{
    std::vector<Mapping> mappings;

    for (size_t cc = 0; cc < ccToParameter.size(); ++cc)
        if (const auto index = ccToParameter[cc].load(); juce::isPositiveAndBelow (index, parameterIds.size()))
            mappings.emplace_back (static_cast<int> (cc), parameterIds[static_cast<size_t> (index)]);

    return mappings;
}

int MidiLearnMap::getControllerFor (const juce::String& id) const
{
    for (const auto& [cc, mappedId] : getMappings())
        if (mappedId == id)
            return cc;

    return none;
}

int MidiLearnMap::indexOf (const juce::String& id) const
{
    const auto found = std::find (parameterIds.begin(), parameterIds.end(), id);
    return found != parameterIds.end() ? static_cast<int> (found - parameterIds.begin()) : none;
}

MidiLearnMap::Controllers MidiLearnMap::currentControllers() const
{
    Controllers controllers;

    for (size_t cc = 0; cc < controllers.size(); ++cc)
    {
        const auto time = changeTimes[cc].load();
        const auto index = ccToParameter[cc].load();
        controllers[cc] = { juce::isPositiveAndBelow (index, parameterIds.size()) ? parameterIds[(size_t) index] : "",
                            time };
    }

    return controllers;
}

MidiMapFile::Learnable MidiLearnMap::learnable() const
{
    return [this] (const juce::String& id) { return indexOf (id) != none; };
}

MidiMapFile::Contents MidiLearnMap::withoutTimes() const
{
    MidiMapFile::Contents contents;

    for (const auto& [cc, id] : getMappings())
        contents.controllers[static_cast<size_t> (cc)].parameterId = id;

    return contents;
}

void MidiLearnMap::take (const MidiMapFile::Contents& contents, juce::int64 changeTime)
{
    entriesLeftOut = contents.entriesLeftOut + static_cast<int> (contents.others.size());

    for (size_t cc = 0; cc < contents.controllers.size(); ++cc)
    {
        const auto& [id, time] = contents.controllers[cc];
        const auto index = indexOf (id);

        if (index == none && id.isNotEmpty())
            ++entriesLeftOut;

        assign (cc, index, changeTime == ownTimes ? time : changeTime);
    }
}

bool MidiLearnMap::saveToFile (const juce::File& file) const
{
    return MidiMapFile::write (file, withoutTimes(), false);
}

bool MidiLearnMap::loadFromFile (const juce::File& file)
{
    const auto loaded = MidiMapFile::read (file, learnable());

    if (! loaded.has_value())
        return false;

    take (*loaded, MidiMapFile::nextChangeTime());
    dirty = true;
    return true;
}

std::optional<MidiMapFile::Contents> MidiLearnMap::mergeIntoCurrentFile (const Controllers& mine)
{
    const auto file = getCurrentFile();
    const auto folder = file.getParentDirectory();

    if (! folder.createDirectory().wasOk())
        return {};

    const platform::FileLock lock (platform::childOf (folder, "Current.lock"), lockTimeoutMs);

    if (! lock.isHeld())
        return {};

    const auto reading = SetAside::read (file, PresetFile::maxFileBytes,
                                         [this] (const juce::MemoryBlock& bytes)
                                         { return MidiMapFile::parse (bytes, learnable()).has_value(); });

    if (! reading.bytes.has_value())
        return {};

    // A file that was set aside, or that a crash left with nothing in it, begins again from what this instance last
    // saw in it.
    const auto beginAgain = reading.setAsideAs.isNotEmpty() || file.existsAsFile();
    auto stored =
        MidiMapFile::parse (*reading.bytes, learnable()).value_or (beginAgain ? lastSeen : MidiMapFile::Contents());

    if (reading.setAsideAs.isNotEmpty())
        SettingsFile::keepNotice ("MIDI - could not read the mappings file, so it was renamed \"" + reading.setAsideAs
                                  + "\" and a new one begun.");

    auto merged = MidiMapFile::merge (stored, mine);
    merged.entriesLeftOut = 0;

    if (! MidiMapFile::write (file, merged, true))
        return {};

    return merged;
}

bool MidiLearnMap::saveCurrentIfDirty()
{
    if (! dirty.exchange (false))
        return false;

    const auto mine = currentControllers();

    if (const auto written = mergeIntoCurrentFile (mine))
    {
        // A change made here that a later one overtook, in another instance, gives way here too.
        for (size_t cc = 0; cc < mine.size(); ++cc)
        {
            const auto& stored = written->controllers[cc];
            const auto changedHere = mine[cc].changedAt > lastSeen.controllers[cc].changedAt;

            if (changedHere && stored.changedAt > mine[cc].changedAt && changeTimes[cc] == mine[cc].changedAt)
                if (auto expected = indexOf (mine[cc].parameterId);
                    ccToParameter[cc].compare_exchange_strong (expected, indexOf (stored.parameterId)))
                    changeTimes[cc] = stored.changedAt;
        }

        lastSeen = *written;
        failedWrites = 0;
        callsBeforeRetry = 0;
        failureUnreported = false;
        return true;
    }

    // On Windows a virus scanner or a backup may hold the file for a moment.
    dirty = true;
    failureUnreported = failureUnreported || failedWrites == 0;
    failedWrites = std::min (failedWrites + 1, maxRetryDoublings);
    callsBeforeRetry = (1 << failedWrites) - 1;
    return false;
}

void MidiLearnMap::saveCurrentWhenDue()
{
    if (callsBeforeRetry > 0)
        --callsBeforeRetry;
    else
        saveCurrentIfDirty();
}

bool MidiLearnMap::takeUnreportedFailure()
{
    return std::exchange (failureUnreported, false);
}

bool MidiLearnMap::saveAsDefault() const
{
    return saveToFile (getDefaultFile());
}

juce::File MidiLearnMap::getMapFolder()
{
    return platform::descendantOf (platform::applicationDataFolder(),
                                   { juce::String (kMakerName) + " MIDI", kPluginName });
}

juce::File MidiLearnMap::getDefaultFile()
{
    return platform::childOf (getMapFolder(), juce::String ("Default") + fileExtension);
}

juce::File MidiLearnMap::getCurrentFile()
{
    return platform::childOf (getMapFolder(), juce::String ("Current") + fileExtension);
}
