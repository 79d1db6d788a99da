/*
 * Runs JUCE's message loop from a test in short slices, testing a condition between them until it
 * holds or two minutes are over.
 */
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <chrono>
#include <memory>

namespace test
{

void pumpMessages()
{
    // Shared with the callback, which may still run after pumpUntil() has given up and this
    // function has returned.
    const auto delivered = std::make_shared<bool> (false);
    juce::MessageManager::callAsync ([delivered] { *delivered = true; });
    EXPECT_TRUE (pumpUntil ([delivered] { return *delivered; }));
}

bool pumpUntil (const std::function<bool()>& condition)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::minutes (2);

    while (! condition())
    {
        if (Clock::now() > deadline)
            return false;

        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    }

    return true;
}

} // namespace test
