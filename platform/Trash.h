#pragma once

#include <juce_core/juce_core.h>

namespace platform
{
/** Moves a file or folder to the Recycle Bin (on Linux the freedesktop Trash), from where the user can put it back.
    False when it is still where it was, or was not there to begin with.
*/
bool moveToTrash (const juce::File& item);
} // namespace platform
