#pragma once

#include "tests/support/FileHelpers.h"

namespace test
{

/** The container of preset files and state blocks, put together without the code under test. */
inline juce::MemoryBlock wrapXml (const juce::String& xml)
{
    const auto block = wrapped (xml.toRawUTF8());
    return { block.data(), block.size() };
}

} // namespace test
