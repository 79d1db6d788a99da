#pragma once

#include "ui/bank/KVBankBrowser.h"

struct KVBankBrowser::ScanResult
{
    /** Null when the bank's root is not there. */
    std::shared_ptr<const BankIndex> index;
    juce::uint64 fingerprint = 0;
    int generation = 0;
};

/** Scans the bank in the background, one pass at a time. It shares nothing with the browser but finished indexes. */
class KVBankBrowser::FingerprintThread final : public juce::Thread
{
public:
    explicit FingerprintThread (KVBankBrowser&);

    /** Breaks off a pass that is running. */
    ~FingerprintThread() override;

    /** Does nothing while a pass is running. The result reaches the browser on the message thread. */
    void startPass (std::shared_ptr<const BankIndex> previousIndex, int currentGeneration);

private:
    void run() override;

    const juce::Component::SafePointer<KVBankBrowser> owner;

    // Written only between passes.
    std::shared_ptr<const BankIndex> previous;
    int generation = 0;
};
