#pragma once

#include "processor/storage/PresetFile.h"
#include "tests/support/ProcessorTest.h"

namespace test
{

/** A short run with a fixed seed. T519_ABUSE_SEED picks another, and T519_ABUSE_SCALE makes it that much longer. */
class AbuseTest : public ProcessorTest
{
protected:
    static int scaled (int rounds) { return rounds * setting ("T519_ABUSE_SCALE", 1); }

    int below (size_t limit) { return random.nextInt ((int) limit); }
    bool oneIn (int chances) { return random.nextInt (chances) == 0; }

    template <typename Container>
    auto pick (const Container& choices)
    {
        return *std::next (std::begin (choices), below ((size_t) std::size (choices)));
    }

    juce::Random random { setting ("T519_ABUSE_SEED", 519) };

private:
    static int setting (const char* variable, int fallback)
    {
        return juce::SystemStats::getEnvironmentVariable (variable, juce::String (fallback)).getIntValue();
    }
};

} // namespace test
