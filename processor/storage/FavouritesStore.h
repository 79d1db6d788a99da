#pragma once

#include <juce_core/juce_core.h>

/** The starred presets, as preset keys in the settings file. Every call reads the file afresh, and each change is made
    to what the file holds at that moment, under its lock, so that all instances see one list and keep each other's
    stars. While another process holds the file, a change waits in this process, which already shows it. Keys are
    compared as the system compares paths. Message thread only.

    Each `message` is set to "", or to a sentence for the user when something failed.
*/
namespace FavouritesStore
{
/** In the order they were starred, without duplicates. */
juce::StringArray load();
bool save (const juce::StringArray& keys);

bool isStarred (const juce::File& preset);

/** Returns whether the preset is starred afterwards. */
bool toggle (const juce::File& preset, juce::String& message);

/** The starred presets that exist, sorted by sortByPresetPath. */
juce::Array<juce::File> getStarredFiles();

/** Carries the stars of a preset, or of everything in a folder, to its new place, and returns how many there were.
    When the new place has no key nothing changes and the count is negative.
*/
int rename (const juce::File& from, const juce::File& to, juce::String& message);

/** Drops the stars of a preset or of everything in a folder, and returns how many there were. */
int removeUnder (const juce::File& presetOrFolder, juce::String& message);

/** Drops the stars of presets that are gone, unless so many are that the bank may only be away for the moment.
    Returns how many were dropped.
*/
int prune (bool bankFolderExists);
} // namespace FavouritesStore
