#include "benchmarks/FreshProcess.h"

#include <juce_core/juce_core.h>

#include <iostream>
#include <map>

namespace bench
{
namespace
{
constexpr std::string_view option = "--in-fresh-process";
constexpr int numProcesses = 10;

auto& measurements()
{
    static std::map<std::string, double (*)()> byName;
    return byName;
}

void runInFreshProcesses (benchmark::State& state, const std::string& name)
{
    const auto program = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName();

    for ([[maybe_unused]] auto iteration : state)
    {
        juce::ChildProcess child;
        child.start (juce::StringArray (program, option.data(), name.c_str()), juce::ChildProcess::wantStdOut);
        const auto seconds = child.readAllProcessOutput().getDoubleValue();
        child.waitForProcessToFinish (-1);

        if (seconds <= 0.0)
            return state.SkipWithError ("the fresh process gave no time");

        state.SetIterationTime (seconds);
    }
}
} // namespace

InFreshProcess::InFreshProcess (const std::string& name, double (*measure)())
{
    measurements()[name] = measure;

    benchmark::RegisterBenchmark (name.c_str(), runInFreshProcesses, name)
        ->UseManualTime()
        ->Iterations (numProcesses)
        ->Unit (benchmark::kMillisecond);
}

bool InFreshProcess::serve (int argc, char** argv)
{
    if (argc != 3 || argv[1] != option)
        return false;

    std::cout << measurements().at (argv[2])() << std::endl;
    return true;
}
} // namespace bench
