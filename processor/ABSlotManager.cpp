/*
 * Holds two captures of the plug-in's settings, swaps them through the owner, and follows the
 * preset file that each slot names. A switch stores the current settings in the slot being left,
 * then applies the other's, while `valueMaps` keeps the values that each slot is compared with.
 * checkFiles looks for a change first in a file's path, size and time, then in a hash of its
 * bytes, and only then parses it. `presets` and `active` are touched only under the lock.
 */
#include "processor/ABSlotManager.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "processor/PluginProcessor.h"
#include "processor/storage/PresetFile.h"
#include "processor/storage/XmlGuard.h"

#include <string_view>

juce::File ABSlotManager::Preset::namedFile() const
{
    // A preset whose file was missing on restore yields no file here, so one that merely shares
    // the startup Default's name is not taken for it.
    if (file != juce::File() || missingFile != juce::File())
        return file;

    // A new instance starts from the startup Default, which it knows by name alone.
    const auto startup = PresetFile::getDefaultPresetFile();
    return name == startup.getFileNameWithoutExtension() ? startup : juce::File();
}

bool ABSlotManager::Preset::names (const juce::File& preset) const
{
    const auto named = namedFile();
    return named != juce::File() && platform::samePath (named, preset);
}

ABSlotManager::Stamp ABSlotManager::Stamp::of (const juce::File& file)
{
    if (! file.existsAsFile())
        return { file };

    return { file, file.getSize(), platform::modificationTime (file) };
}

void ABSlotManager::seedBoth (const Preset& preset, bool compareWithFile)
{
    slots.fill (owner.captureStateWithoutBypass());
    filled.fill (true);
    valueMaps.fill (referenceFor (preset, compareWithFile));
    setBoth (preset);

    // Comes after setBoth, since takeStampOf finds each slot's file through the preset just named.
    for (size_t slot = 0; slot < stamps.size(); ++slot)
        takeStampOf (slot);
}

size_t ABSlotManager::contentsOf (const juce::File& file)
{
    const auto bytes = PresetFile::readWholeFile (file);
    return std::hash<std::string_view>() ({ static_cast<const char*> (bytes.getData()), bytes.getSize() });
}

// Makes the file as it now stands the one that later checks compare with. `valueMaps` is left to
// the caller.
void ABSlotManager::takeStampOf (size_t slot)
{
    const auto file = get ((int) slot).namedFile();
    stamps[slot] = Stamp::of (file);
    contents[slot] = contentsOf (file);
    unreadable[slot] = false;
}

void ABSlotManager::checkFiles()
{
    for (size_t slot = 0; slot < stamps.size(); ++slot)
        checkFileOf (slot);
}

void ABSlotManager::checkFileOf (size_t slot)
{
    const auto file = get ((int) slot).namedFile();
    const auto now = Stamp::of (file);

    // The hash and the reference values stay, so a file that comes back with the same bytes
    // changes nothing.
    if (file == juce::File() || now.size < 0)
    {
        // What comes back at that path is read before it counts as the same.
        stamps[slot].size = -1;
        return;
    }

    {
        const juce::ScopedLock guard (lock);
        presets[slot].deletedHere = juce::File();
    }

    // Renamed or moved here: the file is the one that it was.
    if (stamps[slot].file != file)
        return takeStampOf (slot);

    if (std::exchange (stamps[slot], now) == now)
        return;

    // A new time alone, as from a copy of the same file, is no change.
    const auto before = std::exchange (contents[slot], contentsOf (file));

    if (contents[slot] == before)
        return;

    // Stamp and hash are already renewed, so a file that fails to read is not parsed again until
    // it changes. The old reference values stay meanwhile.
    PresetRecord stored;
    unreadable[slot] = ! PresetFile::read (file, stored);

    if (unreadable[slot])
        return;

    // Bypass is no part of a preset's sound, so it stays as the slot had it.
    for (const auto& [id, value] : owner.valuesOnceApplied (stored))
        if (id != ParamIDs::bypass)
            valueMaps[slot][id] = value;
}

// Starts from the current values, so a parameter that the file's values do not cover keeps what it
// has now.
ABSlotManager::ValueMap ABSlotManager::referenceFor (const Preset& preset, bool compareWithFile) const
{
    auto reference = owner.getParameterValues();
    PresetRecord stored;

    // As a load of that file would have left them. Bypass is no part of a preset's sound, so it stays as it is.
    if (compareWithFile && preset.file != juce::File() && PresetFile::read (preset.file, stored))
        for (const auto& [id, value] : owner.valuesOnceApplied (stored))
            if (id != ParamIDs::bypass)
                reference[id] = value;

    return reference;
}

std::array<bool, 2> ABSlotManager::slotsNaming (const juce::File& preset) const
{
    // Copied first, as the test may touch the disk.
    const auto slotPresets = [this]
    {
        const juce::ScopedLock guard (lock);
        return presets;
    }();

    return { slotPresets[0].names (preset), slotPresets[1].names (preset) };
}

void ABSlotManager::presetWritten (const juce::File& preset)
{
    const auto naming = slotsNaming (preset);
    const auto written = owner.getParameterValues();
    const auto mtime = platform::modificationTime (preset);

    for (size_t slot = 0; slot < naming.size(); ++slot)
    {
        if (! naming[slot])
            continue;

        valueMaps[slot] = written;

        {
            const juce::ScopedLock guard (lock);

            if (presets[slot].file != juce::File())
                presets[slot].mtime = mtime;
        }

        takeStampOf (slot);
    }
}

// Has to be asked before the file is written, as the write itself changes the time compared here.
// The answer then goes to presetRewritten.
std::array<bool, 2> ABSlotManager::whoKnows (const juce::File& preset) const
{
    auto knowing = slotsNaming (preset);

    for (size_t slot = 0; slot < knowing.size(); ++slot)
    {
        const auto named = get ((int) slot);
        knowing[slot] =
            knowing[slot] && named.file != juce::File() && ! PresetFile::changedOnDisk (preset, named.mtime);
    }

    return knowing;
}

// A slot that did not know the file keeps its older time, so a change made before this write is
// not hidden by it.
void ABSlotManager::presetRewritten (const juce::File& preset, const std::array<bool, 2>& knewItBefore)
{
    const auto mtime = platform::modificationTime (preset);

    for (size_t slot = 0; slot < knewItBefore.size(); ++slot)
    {
        if (! knewItBefore[slot])
            continue;

        {
            const juce::ScopedLock guard (lock);
            presets[slot].mtime = mtime;
        }

        takeStampOf (slot);
    }
}

void ABSlotManager::presetDeleted (const juce::File& item)
{
    // A deleted folder counts for the presets inside it too, and `deletedHere` then names the
    // folder, not the preset's own file. checkFileOf clears it once the file is back.
    const auto gone = [&item] (const juce::File& file)
    { return file != juce::File() && (platform::samePath (file, item) || platform::isInside (file, item)); };

    const juce::ScopedLock guard (lock);

    for (auto& preset : presets)
        if (gone (preset.file))
            preset.deletedHere = item;
}

// With a folder moved from /p/Old to /p/New, /p/Old/x becomes /p/New/x: what follows the length of
// `from` is kept. The stamps still hold the old path, by which checkFileOf knows to take a fresh
// stamp and leave the reference values alone.
void ABSlotManager::presetMoved (const juce::File& from, const juce::File& to)
{
    const juce::ScopedLock guard (lock);

    // A preset that was itself renamed takes its new name; one in a folder that moved keeps its own.
    for (auto& preset : presets)
    {
        if (preset.file == juce::File())
            continue;

        if (platform::samePath (preset.file, from))
            preset = { to.getFileNameWithoutExtension(), to, preset.mtime, {}, {} };
        else if (platform::isInside (preset.file, from))
            preset.file =
                to.getFullPathName() + preset.file.getFullPathName().substring (from.getFullPathName().length());
    }
}

// Reference, stamp and hash go along with the settings and the name, so the other slot is compared
// just as this one is, and no file is read.
void ABSlotManager::copyActiveToOther()
{
    const auto other = 1 - getActive();

    storeCurrentIn ((size_t) other);
    valueMaps[(size_t) other] = valueMaps[(size_t) getActive()];

    {
        const juce::ScopedLock guard (lock);
        presets[(size_t) other] = presets[active];
    }

    stamps[(size_t) other] = stamps[(size_t) getActive()];
    contents[(size_t) other] = contents[(size_t) getActive()];
    unreadable[(size_t) other] = unreadable[(size_t) getActive()];
}

ABSlotManager::SwitchResult ABSlotManager::switchTo (int target)
{
    const auto from = (size_t) getActive();
    const auto other = 1 - from;

    if (target != (int) other)
        return SwitchResult::unchanged;

    // Read before copyActiveToOther, which marks the slot as filled: afterwards the two cases
    // could not be told apart.
    const bool wasFilled = filled[other];
    // Has to precede applyValues, which overwrites the current settings.
    storeCurrentIn (from);

    if (wasFilled)
        owner.applyValues (slots[other]);
    else
        copyActiveToOther();

    // The switch itself comes last: copyActiveToOther works out source and destination from
    // `active`, and would copy the wrong way after it.
    const juce::ScopedLock guard (lock);
    active = other;
    return wasFilled ? SwitchResult::switched : SwitchResult::startedFromCurrent;
}

int ABSlotManager::getActive() const
{
    const juce::ScopedLock guard (lock);
    return (int) active;
}

ABSlotManager::Preset ABSlotManager::getShown() const
{
    const juce::ScopedLock guard (lock);
    return presets[active];
}

ABSlotManager::Preset ABSlotManager::get (int slot) const
{
    const juce::ScopedLock guard (lock);
    return presets[(size_t) juce::jlimit (0, 1, slot)];
}

void ABSlotManager::setShown (const Preset& preset)
{
    const juce::ScopedLock guard (lock);
    presets[active] = preset;
}

void ABSlotManager::setBoth (const Preset& preset)
{
    const juce::ScopedLock guard (lock);
    presets.fill (preset);
}

void ABSlotManager::nameShown (const juce::String& name)
{
    const juce::ScopedLock guard (lock);
    // A preset with its own file still names that file; one known by name alone may gain or lose
    // the startup Default's.
    presets[active].name = name;
}

void ABSlotManager::storeCurrentIn (size_t slot)
{
    slots[slot] = owner.captureStateWithoutBypass();
    filled[slot] = true;
}
