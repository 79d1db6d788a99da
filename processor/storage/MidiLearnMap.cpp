#include "processor/storage/MidiLearnMap.h"

#include "platform/Paths.h"
#include "platform/UserFolders.h"
#include "processor/storage/Identity.h"
#include "processor/storage/XmlGuard.h"

#include <algorithm>

namespace
{
constexpr auto rootTag = "T519MIDIMAP";
constexpr auto mappingTag = "map";
constexpr auto controllerAttribute = "cc";
constexpr auto parameterAttribute = "param";

constexpr float maxControllerValue = 127.0f;

// At most 63 calls of a 30 ms timer, about two seconds, between two tries.
constexpr int maxRetryDoublings = 6;
} // namespace

MidiLearnMap::MidiLearnMap (juce::AudioProcessorValueTreeState& tree, juce::String idToLeaveOut)
    : owner (tree), excludedId (std::move (idToLeaveOut))
{
    for (auto& slot : ccToParameter)
        slot = none;

    slotsAtLastReadOrWrite.fill (none);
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

    // When the current file gives nothing, all that this instance holds is its own to write there.
    slotsAtLastReadOrWrite.fill (none);

    if (loadFromFile (getCurrentFile()))
        slotsAtLastReadOrWrite = currentSlots();
    else
        loadFromFile (getDefaultFile());

    replaceWholeFile = false;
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
        unassign (armed);
        slot = armed;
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

bool MidiLearnMap::unassign (int parameterIndex)
{
    auto hadController = false;

    for (auto& slot : ccToParameter)
        if (auto expected = parameterIndex; slot.compare_exchange_strong (expected, none))
            hadController = true;

    return hadController;
}

void MidiLearnMap::forget (const juce::String& id)
{
    if (const auto index = indexOf (id); index != none && unassign (index))
        dirty = true;
}

void MidiLearnMap::clearAll()
{
    auto hadAny = false;

    for (auto& slot : ccToParameter)
        if (slot.exchange (none) != none)
            hadAny = true;

    if (hadAny)
    {
        replaceWholeFile = true;
        dirty = true;
    }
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

MidiLearnMap::Slots MidiLearnMap::currentSlots() const
{
    Slots slots;
    std::copy (ccToParameter.begin(), ccToParameter.end(), slots.begin());
    return slots;
}

std::optional<MidiLearnMap::Slots> MidiLearnMap::readSlots (const juce::File& file) const
{
    const auto document = PresetFile::parsePlainXml (PresetFile::readWholeFile (file)).element;

    if (document == nullptr || ! PresetFile::hasTag (*document, rootTag))
        return {};

    Slots slots;
    slots.fill (none);

    for (const auto* mapping : document->getChildIterator())
    {
        const auto cc = mapping->getIntAttribute (controllerAttribute, none);
        const auto index = indexOf (mapping->getStringAttribute (parameterAttribute));

        if (PresetFile::hasTag (*mapping, mappingTag) && juce::isPositiveAndBelow (cc, numControllers) && index != none)
            slots[static_cast<size_t> (cc)] = index;
    }

    return slots;
}

bool MidiLearnMap::writeSlots (const juce::File& file, const Slots& slots) const
{
    juce::XmlElement document (rootTag);

    for (size_t cc = 0; cc < slots.size(); ++cc)
    {
        if (const auto index = slots[cc]; juce::isPositiveAndBelow (index, parameterIds.size()))
        {
            auto* mapping = document.createNewChildElement (mappingTag);
            mapping->setAttribute (controllerAttribute, static_cast<int> (cc));
            mapping->setAttribute (parameterAttribute, parameterIds[static_cast<size_t> (index)]);
        }
    }

    return PresetFile::writePlainXml (file, document);
}

bool MidiLearnMap::saveToFile (const juce::File& file) const
{
    return writeSlots (file, currentSlots());
}

bool MidiLearnMap::loadFromFile (const juce::File& file)
{
    const auto loaded = readSlots (file);

    if (! loaded.has_value())
        return false;

    std::copy (loaded->begin(), loaded->end(), ccToParameter.begin());
    replaceWholeFile = true;
    dirty = true;
    return true;
}

bool MidiLearnMap::saveCurrentIfDirty()
{
    if (! dirty.exchange (false))
        return false;

    const auto file = getCurrentFile();
    const auto mine = currentSlots();
    auto toWrite = mine;

    // A file that cannot be read is taken to hold what it held when this instance last saw it.
    if (! replaceWholeFile)
    {
        toWrite = readSlots (file).value_or (slotsAtLastReadOrWrite);
        const auto changedHere = [&] (size_t cc) { return mine[cc] != slotsAtLastReadOrWrite[cc]; };
        const auto learnedHere = [&] (int index)
        {
            for (size_t cc = 0; cc < mine.size(); ++cc)
                if (changedHere (cc) && mine[cc] == index)
                    return true;

            return false;
        };

        // A learn leaves a parameter one controller, so a parameter learned here leaves the one stored for it.
        for (size_t cc = 0; cc < mine.size(); ++cc)
            if (changedHere (cc))
                toWrite[cc] = mine[cc];
            else if (toWrite[cc] != none && learnedHere (toWrite[cc]))
                toWrite[cc] = none;
    }

    if (writeSlots (file, toWrite))
    {
        slotsAtLastReadOrWrite = mine;
        replaceWholeFile = false;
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
