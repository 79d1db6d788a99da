#pragma once

#include <juce_core/juce_core.h>

/** Paths as text, by the system's rule for letter case: Windows ignores it, Linux does not. Nothing here touches
    the disk.
*/
namespace platform
{
bool namesIgnoreCase();

/** A text that is equal for two paths exactly when they are the same path: a key for sets and maps. */
juce::String comparablePath (const juce::String& path);

/** Takes whole paths, relative paths or single names. */
bool samePath (const juce::String& a, const juce::String& b);
bool samePath (const juce::File& a, const juce::File& b);

/** True when `item` lies in `folder` at any depth. A folder is not inside itself. */
bool isInside (const juce::File& item, const juce::File& folder);

/** The entry called `name` directly in `folder`, and never anything else: unlike juce::File::getChildFile it takes
    "~" literally. No file when there is no folder, or the name holds a separator or nothing but dots and spaces.
*/
juce::File childOf (const juce::File& folder, const juce::String& name);

/** childOf, applied once for each name. */
juce::File descendantOf (const juce::File& folder, const juce::StringArray& names);
} // namespace platform
