#pragma once

#include <juce_core/juce_core.h>

namespace test
{

/** The container of preset files and state blocks, put together without the code under test. */
inline juce::MemoryBlock wrapXml (const juce::String& xml)
{
    juce::MemoryOutputStream out;
    out << "VC2!";
    out.writeInt ((int) xml.getNumBytesAsUTF8());
    out.writeString (xml);
    return out.getMemoryBlock();
}

} // namespace test
