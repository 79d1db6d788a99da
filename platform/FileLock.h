#pragma once

#include <juce_core/juce_core.h>

namespace platform
{
/** A lock that processes share through a file, held for as long as this lives. Two of these on one file exclude each
    other also within one process. The file is created when missing and left behind afterwards: it holds nothing.
*/
class FileLock
{
public:
    /** Waits at most `timeoutMs` for the lock. */
    FileLock (const juce::File& lockFile, int timeoutMs);
    ~FileLock();

    bool isHeld() const { return handle != noHandle; }

    static constexpr juce::int64 noHandle = -1;

private:
    juce::int64 handle = noHandle;

    JUCE_DECLARE_NON_COPYABLE (FileLock)
};
} // namespace platform
