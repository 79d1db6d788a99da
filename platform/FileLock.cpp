#include "platform/FileLock.h"

#include "platform/Native.h"

namespace platform
{
namespace
{
// Whoever holds the lock only reads, merges and writes one small file.
constexpr int pollIntervalMs = 2;
} // namespace

FileLock::FileLock (const juce::File& lockFile, int timeoutMs)
{
    const auto giveUpAt = juce::Time::getMillisecondCounter() + static_cast<juce::uint32> (timeoutMs);

    while ((handle = native::tryLock (lockFile)) == noHandle && juce::Time::getMillisecondCounter() < giveUpAt)
        juce::Thread::sleep (pollIntervalMs);
}

FileLock::~FileLock()
{
    if (isHeld())
        native::unlock (handle);
}
} // namespace platform
