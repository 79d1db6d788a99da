#pragma once

#include "processor/storage/PresetFile.h"
#include "tests/support/FileHelpers.h"

namespace test
{
/** A folder of the bank by its path below the root, with "/" on every system. */
inline juce::File folder (const juce::String& path)
{
    return PresetFile::getPresetRoot().getChildFile ("./" + path);
}

/** The same for a preset, without its extension. */
inline juce::File preset (const juce::String& path)
{
    return folder (path + ".T519Preset");
}

struct Contents
{
    int drive = 3;
    juce::String note {}, tags {}, moreXml {};
};

/** Writes a preset by hand. Over an old one, it gets a later time even where the clock is coarse. */
inline juce::File putPreset (const juce::String& path, const Contents& contents = {})
{
    const auto xml = R"(<T519 fmt="1"><PARAM id="kv_t519_drive_s" value=")" + juce::String (contents.drive)
                     + R"("/><EXTRA id="t519_presetnote" value=")" + contents.note
                     + R"("/><EXTRA id="t519_presettags" value=")" + contents.tags + R"("/>)" + contents.moreXml
                     + "</T519>";

    const auto file = preset (path);
    const auto time = file.exists() ? file.getLastModificationTime() + juce::RelativeTime::minutes (1)
                                    : juce::Time (2020, 0, 1, 12, 0);

    putFile (file, wrapped (xml.toStdString())).setLastModificationTime (time);
    return file;
}

/** "drive|description|tags" of a preset on disk, or "unreadable". */
inline juce::String stored (const juce::String& path)
{
    PresetRecord record;

    if (! PresetFile::read (preset (path), record))
        return "unreadable";

    return juce::String (juce::roundToInt (record.values["kv_t519_drive_s"])) + "|" + record.note + "|"
           + record.tags.joinIntoString (",");
}

/** The names of presets, joined with "|". */
inline juce::String names (const juce::Array<juce::File>& presets)
{
    juce::StringArray result;

    for (const auto& file : presets)
        result.add (file.getFileNameWithoutExtension());

    return result.joinIntoString ("|");
}
} // namespace test
