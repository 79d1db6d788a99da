/*
 * Runs one scan of the preset folder per startPass on a background thread and posts the result to
 * the browser through the message queue. Each result carries the generation number it was started
 * with, so the receiver can tell which pass it belongs to.
 */
#include "ui/bank/FingerprintThread.h"

#include "processor/storage/PresetFile.h"

namespace
{
constexpr int stopTimeoutMs = 4000;
}

KVBankBrowser::FingerprintThread::FingerprintThread (KVBankBrowser& browser)
    : Thread ("T519 preset bank poll"), owner (&browser)
{
}

KVBankBrowser::FingerprintThread::~FingerprintThread()
{
    stopThread (stopTimeoutMs);
}

void KVBankBrowser::FingerprintThread::startPass (std::shared_ptr<const BankIndex> previousIndex, int currentGeneration)
{
    // The running pass reads these fields without a lock, so they may be written only when the
    // thread has stopped.
    if (isThreadRunning())
        return;

    previous = std::move (previousIndex);
    generation = currentGeneration;
    startThread();
}

void KVBankBrowser::FingerprintThread::run()
{
    const bank::StopRequest shouldStop = [this] { return threadShouldExit(); };
    ScanResult result;
    result.generation = generation;

    if (const auto root = PresetFile::getPresetRoot(); root.isDirectory())
    {
        const auto listing = bank::scanDirectory (root, shouldStop);
        result.fingerprint = listing.fingerprint;
        result.index = bank::buildIndex (root, listing, std::move (previous), shouldStop);
    }

    // A pass that was broken off may hold a partial listing, so nothing of it is posted.
    if (threadShouldExit())
        return;

    // The result is captured by value because run() has returned by the time the message is
    // handled, and the browser may be gone by then.
    juce::MessageManager::callAsync (
        [browser = owner, result]
        {
            if (browser != nullptr)
                browser->applyScanResult (result);
        });
}
