#pragma once

#include <juce_core/juce_core.h>

namespace platform
{
/** The documents folder of all users; on Linux $XDG_DATA_HOME. No file when the system has none. */
juce::File commonDocumentsFolder();

/** The user's application data folder; on Linux $XDG_CONFIG_HOME. No file when the system has none. */
juce::File applicationDataFolder();

/** The folder that stands in for the user's own (see SandboxLayout.h), or no file in ordinary use. */
juce::File sandboxFolder();
} // namespace platform
