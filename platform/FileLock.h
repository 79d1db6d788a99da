#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace platform
{
/** A lock that processes share through a file, held for as long as this lives. Two of these on one file exclude each
    other also within one process. The file is created when missing and left behind afterwards: it holds nothing.
*/
class FileLock
{
public:
    /** Waits at most `timeoutMs` for the lock; 0 tries once. */
    FileLock (const juce::File& lockFile, int timeoutMs);
    ~FileLock();

    bool isHeld() const { return handle != noHandle; }

    /** Not held because someone else holds it, rather than because the lock file cannot be made. */
    bool isBusy() const { return busy; }

    static constexpr juce::int64 noHandle = -1;

private:
    juce::int64 handle = noHandle;
    bool busy = false;

    JUCE_DECLARE_NON_COPYABLE (FileLock)
};

enum class SharedChange
{
    made,
    /** Another holds the lock: try again later. */
    busy,
    /** The lock could not be taken for good, or the change could not be written. */
    failed
};

/** The one way to change a file that every instance of every process shares: `readChangeWrite` reads the file,
    changes it and writes it, all while this process holds the lock beside it, and returns whether it wrote what it
    meant to. It never waits for another holder, so that no thread of the host is ever kept waiting for another
    process. The folder of the lock is made when missing.
*/
SharedChange changeShared (const juce::File& lockFile, const std::function<bool()>& readChangeWrite);
} // namespace platform
