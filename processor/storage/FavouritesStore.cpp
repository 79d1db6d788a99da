#include "processor/storage/FavouritesStore.h"

#include "platform/Paths.h"
#include "processor/storage/PresetFile.h"
#include "processor/storage/Settings.h"
#include "processor/storage/Text.h"

namespace FavouritesStore
{
namespace
{
constexpr auto settingsKey = "favourites";

constexpr auto cannotStarMessage =
    "That preset cannot be starred: its name or its folder's name holds a character the favorites list cannot store "
    "(a line break or a backslash), or it is not inside the preset bank. Rename it to star it.";

constexpr auto saveFailedMessage = "The favorites list could not be saved (the settings file cannot be read or "
                                   "written, or the disk is full). Nothing was changed; the stars are as they were.";

/** Makes one change of the stars in the file, as one step with every other process's. */
bool changeOrReport (SettingsFile::Change::Kind kind, const juce::String& key, const juce::String& to,
                     juce::String& message)
{
    const auto made = SettingsFile::change ({ kind, settingsKey, key, to }) != SettingsFile::Outcome::failed;

    if (! made)
        message = saveFailedMessage;

    return made;
}
} // namespace

juce::StringArray load()
{
    return SettingsFile::distinctLines (juce::StringArray::fromLines (SettingsFile::getValue (settingsKey)));
}

bool save (const juce::StringArray& keys)
{
    return SettingsFile::setValue (settingsKey, keys.joinIntoString ("\n"));
}

bool isStarred (const juce::File& preset)
{
    const auto key = PresetFile::keyForFile (preset);
    const auto keys = load();

    return std::any_of (keys.begin(), keys.end(), [&] (const auto& entry) { return platform::samePath (entry, key); });
}

bool toggle (const juce::File& preset, juce::String& message)
{
    message.clear();
    const auto key = PresetFile::keyForFile (preset);

    if (key.isEmpty())
    {
        message = cannotStarMessage;
        return false;
    }

    using Kind = SettingsFile::Change::Kind;
    const auto wasStarred = isStarred (preset);

    return changeOrReport (wasStarred ? Kind::removeLinesUnder : Kind::addLine, key, {}, message) ? ! wasStarred
                                                                                                  : wasStarred;
}

juce::Array<juce::File> getStarredFiles()
{
    juce::Array<juce::File> files;

    for (const auto& key : load())
        if (const auto file = PresetFile::fileForKey (key); file.existsAsFile())
            files.add (file);

    sortByPresetPath (files);
    return files;
}

int rename (const juce::File& from, const juce::File& to, juce::String& message)
{
    message.clear();
    const auto fromKey = PresetFile::keyForFile (from);
    const auto toKey = PresetFile::keyForFile (to);

    if (fromKey == toKey)
        return 0;

    const auto keys = load();
    const auto count = static_cast<int> (std::count_if (
        keys.begin(), keys.end(), [&] (const auto& entry) { return SettingsFile::isUnder (entry, fromKey); }));

    if (toKey.isEmpty())
        return -count;

    if (count > 0)
        changeOrReport (SettingsFile::Change::Kind::moveLinesUnder, fromKey, toKey, message);

    return count;
}

int removeUnder (const juce::File& presetOrFolder, juce::String& message)
{
    message.clear();
    const auto key = PresetFile::keyForFile (presetOrFolder);

    const auto keys = load();
    const auto count = static_cast<int> (std::count_if (
        keys.begin(), keys.end(), [&] (const auto& entry) { return SettingsFile::isUnder (entry, key); }));

    if (count > 0)
        changeOrReport (SettingsFile::Change::Kind::removeLinesUnder, key, {}, message);

    return count;
}

int prune (bool bankFolderExists)
{
    if (! bankFolderExists)
        return 0;

    const auto keys = load();
    juce::StringArray missing;

    for (const auto& key : keys)
        if (! PresetFile::fileForKey (key).existsAsFile())
            missing.add (key);

    const auto fewAreMissing = missing.size() == 1 || (! missing.isEmpty() && 2 * missing.size() < keys.size());

    if (! fewAreMissing)
        return 0;

    std::vector<SettingsFile::Change> removals;

    for (const auto& key : missing)
        removals.push_back ({ SettingsFile::Change::Kind::removeLinesUnder, settingsKey, key, {} });

    return SettingsFile::change (removals) != SettingsFile::Outcome::failed ? missing.size() : 0;
}
} // namespace FavouritesStore
