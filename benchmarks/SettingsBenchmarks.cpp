#include "processor/storage/FavouritesStore.h"
#include "processor/storage/PresetFile.h"
#include "processor/storage/Settings.h"

#include <benchmark/benchmark.h>

namespace
{
/** Stars as the plug-in itself writes them: `count` of them, or more until the settings file has `bytes`. */
void star (int count, juce::int64 bytes = 0)
{
    // A line break between two keys is written as "&#10;".
    constexpr int bytesBetweenKeys = 5;

    juce::StringArray keys;
    juce::int64 expected = 0;

    while (keys.size() < count || expected < bytes)
    {
        keys.add ("Set " + juce::String (keys.size() / 100) + "/A warm old transmitter, voice "
                  + juce::String (keys.size()) + ".T519Preset");
        expected += (juce::int64) keys[keys.size() - 1].getNumBytesAsUTF8() + bytesBetweenKeys;
    }

    FavouritesStore::save (keys);
}

/** One click on a star, with 10,000 stars in the file. */
void settingsToggleStar (benchmark::State& state)
{
    star (10'000);
    const auto preset = PresetFile::getPresetRoot().getChildFile ("Set 7/Clicked.T519Preset");
    juce::String message;

    for ([[maybe_unused]] auto iteration : state)
    {
        FavouritesStore::toggle (preset, message);

        if (message.isNotEmpty())
            return state.SkipWithError (message.toRawUTF8());
    }

    state.counters["stars"] = FavouritesStore::load().size();
    state.counters["fileKiB"] = (double) SettingsFile::getFile().getSize() / 1024.0;
}

/** What every instance does as it starts, and every look at the favourites. */
void settingsRead (benchmark::State& state)
{
    star (0, state.range (0) * 1024);

    for ([[maybe_unused]] auto iteration : state)
        if (SettingsFile::getValue ("favourites").isEmpty())
            return state.SkipWithError ("the settings could not be read");

    state.counters["fileKiB"] = (double) SettingsFile::getFile().getSize() / 1024.0;
}

BENCHMARK (settingsToggleStar)->Unit (benchmark::kMillisecond);
BENCHMARK (settingsRead)->ArgName ("KiB")->Arg (1024)->Arg (4000)->Unit (benchmark::kMillisecond);
} // namespace
