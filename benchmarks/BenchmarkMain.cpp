#include "benchmarks/FreshProcess.h"
#include "tests/support/ProcessSandbox.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Every benchmark runs on JUCE's message thread, with throw-away user folders, and may use the tests' fixtures.
int main (int argc, char** argv)
{
    const test::ProcessSandbox sandbox;
    const juce::ScopedJuceInitialiser_GUI initialiser;

    // JUCE survives a display without a window manager only if it takes itself for an application.
    juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase* { return nullptr; };

    if (bench::InFreshProcess::serve (argc, argv))
        return 0;

    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 2;

    benchmark::AddCustomContext ("processor", juce::SystemStats::getCpuModel().toStdString());
    return benchmark::RunSpecifiedBenchmarks() > 0 ? 0 : 1;
}
