#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <vector>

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

/** True when the line is `under` itself or lies in the folder that `under` names, compared as the system compares
    paths. */
bool isUnder (const juce::String& line, const juce::String& under);

/** The lines without empty ones and, of lines that name one path, all but the first. */
juce::StringArray distinctLines (const juce::StringArray& lines);

/** One change of a value, made to whatever the file holds when it is written, so that a change of another process
    made meanwhile is kept. A value of lines holds each line once; lines are compared as the system compares paths.
*/
struct Change
{
    enum class Kind
    {
        /** The value becomes `text`. */
        set,
        /** `text` is added as the last line, unless it is there already. */
        addLine,
        /** Drops the line `text` and every line below it when it is a folder. */
        removeLinesUnder,
        /** Those lines begin with `to` in place of `text` instead, where they stand. */
        moveLinesUnder
    };

    Kind kind;
    juce::String key, text, to;
};

enum class Outcome
{
    written,
    /** Another process holds the file: the change is kept here and written as soon as it can be. */
    due,
    /** The file cannot be read or written: nothing changed. */
    failed
};

/** Writes the change as one step under the lock of the file, together with every change that is still due. It never
    waits for another process. Message thread only.
*/
Outcome change (const std::vector<Change>& changes);
inline Outcome change (const Change& one)
{
    return change (std::vector { one });
}

/** Writes the changes that are due, if the lock is free; for a timer. True when none is due afterwards. */
bool writeDue();

/** For a closing instance: the changes that are still due are kept in a file of this process's own beside the
    settings, which the next write of any process takes in.
*/
void keepDueForLater();

/** What the file holds, with this process's changes that are still due; "" when the key is absent or the file
    cannot be read.
*/
juce::String getValue (juce::StringRef key);

/** Keeps the other keys, and never writes over a file that another program holds. False when the file cannot take
    the value.
*/
bool setValue (juce::StringRef key, const juce::String& value);

/** Keeps a sentence for the user in the file, to wait there until an editor of any process has shown it. When the
    file cannot take it, this process keeps it.
*/
void keepNotice (const juce::String& sentence);

/** Keeps a sentence for the first editor of this process, once for the process. Any thread. */
void keepNoticeHere (const juce::String& sentence);

/** A file that holds something other than settings is kept under a new name beside a fresh one, by whichever access
    finds it, and a sentence that says so is kept. This gives each kept sentence once, oldest first, to whoever asks
    first in any process; otherwise "". Any thread.
*/
juce::String takeSetAsideNotice();
} // namespace SettingsFile
