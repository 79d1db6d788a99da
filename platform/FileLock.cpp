#include "platform/FileLock.h"

#include "platform/Native.h"

namespace platform
{
namespace
{
constexpr int pollIntervalMs = 2;
} // namespace

FileLock::FileLock (const juce::File& lockFile, int timeoutMs)
{
    const auto giveUpAt = juce::Time::getMillisecondCounter() + static_cast<juce::uint32> (timeoutMs);

    while ((handle = native::tryLock (lockFile)) == noHandle && juce::Time::getMillisecondCounter() < giveUpAt)
        juce::Thread::sleep (pollIntervalMs);

    // A lock file that could not even be made is no holder's: waiting would not help.
    busy = ! isHeld() && lockFile.existsAsFile();
}

FileLock::~FileLock()
{
    if (isHeld())
        native::unlock (handle);
}

SharedChange changeShared (const juce::File& lockFile, const std::function<bool()>& readChangeWrite)
{
    // Another process may be making the same folders: each of them fails a make of a folder that the other made.
    const auto folder = lockFile.getParentDirectory();

    for (int tries = 0; tries < 3 && ! folder.isDirectory(); ++tries)
        folder.createDirectory();

    const FileLock lock (lockFile, 0);

    if (! lock.isHeld())
        return lock.isBusy() ? SharedChange::busy : SharedChange::failed;

    return readChangeWrite() ? SharedChange::made : SharedChange::failed;
}
} // namespace platform
