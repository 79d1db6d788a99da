#pragma once

#include <juce_core/juce_core.h>

namespace platform
{
/** Moves the item into `trash`/files and notes in `trash`/info where it came from, creating both when missing. */
bool moveToFreedesktopTrash (const juce::File& item, const juce::File& trash);
} // namespace platform
