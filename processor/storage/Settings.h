#pragma once

#include <juce_core/juce_core.h>

#include <atomic>

/** The help switch, 0 or 1, for all instances in the process. */
inline std::atomic<int> tooltipsOn { 0 };

/** The scope view that new instances start with, 0 or 2. */
inline std::atomic<int> defaultScopeStyle { 2 };

/** Fills the two values above from the settings file; a missing or invalid entry gives the initial value. */
void readGlobalSettings();

/** readGlobalSettings, the first time it is called in the process. Any thread. */
void readGlobalSettingsOnce();

/** Each takes effect at once and returns whether it also reached the settings file. Message thread only. */
bool setTooltipsOn (bool on);
bool setDefaultScopeStyle (int style);

/** The per-user file, in the XML format of juce::PropertiesFile, that every instance in every host shares. It is
    opened anew for each access, so that each sees what the others wrote.
*/
namespace SettingsFile
{
juce::File getFile();

/** "" when the key is absent or the file cannot be read. */
juce::String getValue (juce::StringRef key);

/** Keeps the other keys, and never writes over a file that another program holds. True when the file holds the value
    afterwards.
*/
bool setValue (juce::StringRef key, const juce::String& value);

/** Keeps a sentence for the user in the file, to wait there until an editor of any process has shown it. When the
    file cannot take it, this process keeps it.
*/
void keepNotice (const juce::String& sentence);

/** A file that holds something other than settings is kept under a new name beside a fresh one, by whichever access
    finds it, and a sentence that says so is kept. This gives each kept sentence once, oldest first, to whoever asks
    first in any process; otherwise "". Any thread.
*/
juce::String takeSetAsideNotice();
} // namespace SettingsFile
