#pragma once

#include <juce_core/juce_core.h>

/** Needs JUCE alone, so it also serves tests that load the built plug-in. */
namespace test
{
/** While it lives, the plug-in's files, its Trash and its requests to the desktop go to a throw-away folder: in this
    process, in plug-ins that it loads and in programs that it starts. File permissions bind even for root.
    Make one, before any other thread starts.
*/
class ProcessSandbox
{
public:
    ProcessSandbox();
    ~ProcessSandbox();

    /** Empties every folder below, locked files included. */
    static void clear();

    static juce::File documents();
    static juce::File applicationData();
    static juce::File trash();

    /** For a test's own files, outside everything the plug-in knows. */
    static juce::File scratch();

    /** The files and folders that were moved to the Trash, sorted by name. */
    static juce::Array<juce::File> trashContents();

    /** The full paths and web addresses that the desktop was asked to open, oldest first. */
    static juce::StringArray opened();

    /** The full paths that the file manager was asked to show, oldest first. */
    static juce::StringArray revealed();

private:
    JUCE_DECLARE_NON_COPYABLE (ProcessSandbox)
};

/** Sets an environment variable, or removes it when the value is empty, and puts the old value back. */
class ScopedEnvironment
{
public:
    ScopedEnvironment (const juce::String& variableName, const juce::String& value);
    ~ScopedEnvironment();

private:
    const juce::String name, oldValue;

    JUCE_DECLARE_NON_COPYABLE (ScopedEnvironment)
};

/** While it lives, an existing folder can be read but takes no new entry: nothing can be saved, created or moved
    into it, or renamed within it.
*/
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder (const juce::File& folderToLock);
    ~ReadOnlyFolder();

private:
    const juce::File folder;

    JUCE_DECLARE_NON_COPYABLE (ReadOnlyFolder)
};

/** Marks a file read-only, creating it empty when it is missing. */
void lockFile (const juce::File& file);

/** Puts a plain file where the folder is or would be, so that nothing can be written below it.
    Used on ProcessSandbox::trash(), it makes every move to the Trash fail.
*/
void blockFolder (const juce::File& folder);
} // namespace test
