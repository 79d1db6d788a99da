#include "tests/support/ProcessSandbox.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <iostream>

namespace
{

/** Makes JUCE's assertions fatal in the builds that have them. */
class FatalAssertions final : public juce::Logger
{
public:
    FatalAssertions() { setCurrentLogger (this); }
    ~FatalAssertions() override { setCurrentLogger (nullptr); }

private:
    void logMessage (const juce::String& message) override
    {
        std::cerr << message << std::endl;

        if (message.startsWith ("JUCE Assertion failure"))
        {
            std::cerr << juce::SystemStats::getStackBacktrace() << std::endl;
            std::abort();
        }
    }
};

} // namespace

int main (int argc, char** argv)
{
    const test::ProcessSandbox sandbox;
    testing::InitGoogleTest (&argc, argv);

    const FatalAssertions fatalAssertions;
    const juce::ScopedJuceInitialiser_GUI initialiser;

    // A display without a window manager refuses some of JUCE's hints, which JUCE survives only in an application.
    juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase* { return nullptr; };

    return RUN_ALL_TESTS();
}
