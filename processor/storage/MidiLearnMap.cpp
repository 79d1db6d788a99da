#include "processor/storage/MidiLearnMap.h"

#include "platform/FileLock.h"
#include "platform/Files.h"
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

constexpr juce::int64 ownTimes = 0;

// About a second of a 30 ms timer between two looks at the current file.
constexpr int callsBetweenLooks = 33;

// Beside the current file, what an instance could not write before it closed: "Current.due-ID", which no listing of
// mapping files shows.
constexpr auto dueFilePattern = "Current.due-*";

juce::File lockFile()
{
    return platform::childOf (MidiLearnMap::getMapFolder(), "Current.lock");
}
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
    clearedOver = {};

    // What closed instances could not write yet is shown at once, and written with the next change.
    const auto leftByOthers = getMapFolder().findChildFiles (juce::File::findFiles, false, dueFilePattern);
    lastStamp = stampOfCurrentFile();
    auto stored = MidiMapFile::read (getCurrentFile(), learnable());
    const auto currentUnreadable = getCurrentFile().existsAsFile() && ! stored.has_value();

    if (stored.has_value() || (! getCurrentFile().existsAsFile() && ! leftByOthers.isEmpty()))
    {
        if (! stored.has_value())
            stored.emplace();

        MidiMapFile::takeTimesSeen (*stored);
        lastSeen = *stored;

        for (const auto& left : leftByOthers)
            if (auto changes = MidiMapFile::read (left, learnable()))
                stored = MidiMapFile::merge (*stored, changes->controllers);

        take (*stored, ownTimes);
    }
    else if (const auto defaults = MidiMapFile::read (getDefaultFile(), learnable()))
    {
        // When the current file gives nothing, what this instance holds is a change of its own, made now.
        take (*defaults, MidiMapFile::nextChangeTime());
    }

    if (currentUnreadable)
        SettingsFile::keepNoticeHere ("MIDI - could not read the mappings file \"" + getCurrentFile().getFileName()
                                      + "\". This instance starts without it; the next change keeps it aside.");

    if (getDefaultFile().existsAsFile() && ! MidiMapFile::read (getDefaultFile(), learnable()).has_value())
        SettingsFile::keepNoticeHere ("MIDI - could not read the default mapping file \""
                                      + getDefaultFile().getFileName() + "\", so it was not used.");

    waitForChange = false;
    dirty = ! leftByOthers.isEmpty();
    changedSinceTry = dirty.load();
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
        markChanged();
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
        markChanged();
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
            clearedOver[static_cast<size_t> (cc)] = lastSeen.controllers[static_cast<size_t> (cc)].changedAt;
            markChanged();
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

void MidiLearnMap::markChanged()
{
    changedSinceTry = true;
    dirty = true;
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
    markChanged();
    return true;
}

MidiLearnMap::Merge MidiLearnMap::mergeIntoCurrentFile (Controllers mine)
{
    const auto file = getCurrentFile();
    const auto folder = file.getParentDirectory();

    Merge result;

    const auto outcome = platform::changeShared (
        lockFile(),
        [&]
        {
            const auto reading = SetAside::read (file, PresetFile::maxFileBytes,
                                                 [this] (const juce::MemoryBlock& bytes)
                                                 { return MidiMapFile::parse (bytes, learnable()).has_value(); });

            if (! reading.bytes.has_value())
            {
                if (reading.readAgainSoon)
                    result.unwritten = Merge::Unwritten::fileUndecided;

                return false;
            }

            // A file that was set aside, or that a crash left with nothing in it, begins again from what this
            // instance last saw in it.
            const auto beginAgain = reading.setAsideAs.isNotEmpty() || file.existsAsFile();
            auto stored = MidiMapFile::parse (*reading.bytes, learnable())
                              .value_or (beginAgain ? lastSeen : MidiMapFile::Contents());
            MidiMapFile::takeTimesSeen (stored);

            if (reading.setAsideAs.isNotEmpty())
                SettingsFile::keepNotice ("MIDI - could not read the mappings file, so it was renamed \""
                                          + reading.setAsideAs + "\" and a new one begun.");

            const auto leftByOthers = folder.findChildFiles (juce::File::findFiles, false, dueFilePattern);

            for (const auto& left : leftByOthers)
            {
                if (auto changes = MidiMapFile::read (left, learnable()))
                {
                    MidiMapFile::takeTimesSeen (*changes);
                    stored = MidiMapFile::merge (stored, changes->controllers);
                }
            }

            // A clear frees only what this instance showed: a change that it has not seen stays.
            for (size_t cc = 0; cc < mine.size(); ++cc)
                if (clearedOver[cc].has_value() && stored.controllers[cc].changedAt != *clearedOver[cc])
                    mine[cc] = stored.controllers[cc];

            result.read = stored;
            auto merged = MidiMapFile::merge (stored, mine);
            merged.entriesLeftOut = 0;

            if (! MidiMapFile::write (file, merged, true))
                return false;

            // Taken while the lock keeps every other instance from writing.
            lastStamp = stampOfCurrentFile();

            for (const auto& left : leftByOthers)
                left.deleteFile();

            result.written = std::move (merged);
            return true;
        });

    if (outcome == platform::SharedChange::busy)
        result.unwritten = Merge::Unwritten::lockHeld;

    return result;
}

void MidiLearnMap::showWhatTheFileHolds (const Controllers& mine, const MidiMapFile::Contents& contents, Where where)
{
    for (size_t cc = 0; cc < mine.size(); ++cc)
    {
        const auto& stored = contents.controllers[cc];
        const auto changedHere = mine[cc].changedAt > lastSeen.controllers[cc].changedAt;
        const auto shownHere = mine[cc].parameterId.isNotEmpty();
        const auto later = MidiMapFile::isLater (stored, mine[cc]);

        const auto shown = where == Where::merged ? changedHere || shownHere || later : later;

        if (shown && changeTimes[cc] == mine[cc].changedAt)
            if (auto expected = indexOf (mine[cc].parameterId);
                ccToParameter[cc].compare_exchange_strong (expected, indexOf (stored.parameterId)))
                changeTimes[cc] = stored.changedAt;
    }
}

bool MidiLearnMap::saveCurrentIfDirty()
{
    changedSinceTry = false;

    if (! dirty.exchange (false))
        return false;

    const auto mine = currentControllers();
    const auto merge = mergeIntoCurrentFile (mine);

    if (const auto& written = merge.written)
    {
        showWhatTheFileHolds (mine, *written, Where::merged);
        lastSeen = *written;
        clearedOver = {};
        failedWrites = 0;
        callsBeforeRetry = 0;
        waitForChange = false;
        failureUnreported = false;
        return true;
    }

    // A change that a later one in the file overtook gives way at once, even while this instance cannot write.
    if (merge.read.has_value())
        showWhatTheFileHolds (mine, *merge.read, Where::later);

    dirty = true;

    // Looked at again at the next call, which tells whether another program is writing it.
    if (merge.unwritten == Merge::Unwritten::fileUndecided)
    {
        callsBeforeRetry = 0;
        return false;
    }

    // Another instance holds the lock for a moment, which the timer waits out; a folder that cannot be written stays
    // so, and trying it again and again would change nothing.
    failureUnreported = failureUnreported || failedWrites == 0;
    failedWrites = std::min (failedWrites + 1, maxRetryDoublings);
    callsBeforeRetry = (1 << failedWrites) - 1;
    waitForChange = merge.unwritten == Merge::Unwritten::cannotWrite;
    return false;
}

void MidiLearnMap::saveCurrentWhenDue()
{
    if (! dirty)
        return;

    if (changedSinceTry)
        saveCurrentIfDirty();
    else if (waitForChange)
        return;
    else if (callsBeforeRetry > 0)
        --callsBeforeRetry;
    else
        saveCurrentIfDirty();
}

MidiLearnMap::FileStamp MidiLearnMap::stampOfCurrentFile()
{
    const auto file = getCurrentFile();
    return file.existsAsFile() ? FileStamp { file.getSize(), platform::modificationTime (file) } : FileStamp {};
}

void MidiLearnMap::followCurrentFileWhenDue()
{
    if (callsBeforeLook > 0)
    {
        --callsBeforeLook;
        return;
    }

    callsBeforeLook = callsBetweenLooks;
    followCurrentFile();
}

void MidiLearnMap::followCurrentFile()
{
    // Taken before the read: a file replaced meanwhile is then read again at the next look.
    const auto stamp = stampOfCurrentFile();

    if (stamp == lastStamp || stamp == FileStamp {})
        return;

    // Writers replace the file whole, so it needs no lock. What cannot be read now is tried at the next look.
    auto stored = MidiMapFile::read (getCurrentFile(), learnable());

    if (! stored.has_value())
        return;

    MidiMapFile::takeTimesSeen (*stored);
    const auto mine = currentControllers();
    showWhatTheFileHolds (mine, *stored, Where::later);

    // A controller changed here and not written yet keeps what it was changed from, which a clear of it frees, unless
    // a later change in the file overtook it and is shown now.
    for (size_t cc = 0; cc < mine.size(); ++cc)
        if (mine[cc].changedAt <= lastSeen.controllers[cc].changedAt
            || MidiMapFile::isLater (stored->controllers[cc], mine[cc]))
            lastSeen.controllers[cc] = stored->controllers[cc];

    lastSeen.others = std::move (stored->others);
    lastStamp = stamp;
}

void MidiLearnMap::keepDueForLater()
{
    if (! dirty || saveCurrentIfDirty())
        return;

    auto due = currentControllers();

    for (size_t cc = 0; cc < due.size(); ++cc)
        if (due[cc].changedAt <= lastSeen.controllers[cc].changedAt)
            due[cc] = {};

    const auto name =
        juce::String (dueFilePattern).replace ("*", juce::String::toHexString (juce::Random().nextInt64()));
    MidiMapFile::Contents contents;
    contents.controllers = due;

    if (! MidiMapFile::write (platform::childOf (getMapFolder(), name), contents, true))
        SettingsFile::keepNoticeHere ("MIDI - could not save the last mapping changes of a closed instance.");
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
