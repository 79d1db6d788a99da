#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

namespace test
{
inline juce::String utf8 (const char* text)
{
    return juce::String::fromUTF8 (text);
}

/** Writes exactly these bytes, with any missing folders, and returns the file. */
inline juce::File putFile (const juce::File& file, std::string_view bytes = "x")
{
    file.create();
    juce::FileOutputStream stream (file);
    stream.setPosition (0);
    stream.truncate();
    stream.write (bytes.data(), bytes.size());
    return file;
}

inline std::string bytesOf (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return { bytes.begin(), bytes.end() };
}

/** The names in a folder as the disk spells them, sorted and joined with "|". */
inline juce::String listing (const juce::File& folder)
{
    juce::StringArray names;

    for (const auto& item : folder.findChildFiles (juce::File::findFilesAndDirectories, false))
        names.add (item.getFileName());

    names.sort (false);
    return names.joinIntoString ("|");
}

/** XML in the container of preset files and host states, made without any of the plug-in's or JUCE's code. */
inline std::string wrapped (std::string_view xml)
{
    std::string block = "VC2!";

    for (int shift = 0; shift < 32; shift += 8)
        block += static_cast<char> (xml.size() >> shift & 0xff);

    return block.append (xml) + '\0';
}
} // namespace test
