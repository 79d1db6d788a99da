/*
 * Runs a measurement in a new process of this same program and brings the figure back as text on
 * standard output. The constructors store each function under its name and register a benchmark,
 * which starts the program with the option and that name. In the child, serve finds the function
 * in the same map, filled by the same constructors before main, and prints its result.
 */
#include "benchmarks/FreshProcess.h"

#include <juce_core/juce_core.h>

#include <iostream>
#include <map>
#include <optional>

namespace bench
{
namespace
{
constexpr std::string_view option = "--in-fresh-process";
constexpr int numProcesses = 10;
constexpr int numFigureProcesses = 3;

// Built on first use, because the constructors run during static initialisation, in no fixed order
// between source files.
auto& measurements()
{
    static std::map<std::string, double (*)()> byName;
    return byName;
}

/** Empty when the process gave no figure, as when it crashed. */
std::optional<double> measureInFreshProcess (const std::string& name)
{
    const auto program = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName();
    juce::ChildProcess child;
    child.start (juce::StringArray (program, option.data(), name.c_str()), juce::ChildProcess::wantStdOut);
    // Reads to the end before waiting, since a child blocked on a full pipe would never finish.
    const auto output = child.readAllProcessOutput().trim();
    child.waitForProcessToFinish (-1);

    // Lets through figures such as 1.5e-05. Text such as nan, inf or a message counts as no
    // figure, so a measured function must print nothing to standard output itself.
    if (output.isEmpty() || ! output.containsOnly ("0123456789.-+e"))
        return {};

    return output.getDoubleValue();
}

void runInFreshProcesses (benchmark::State& state, const std::string& name)
{
    for ([[maybe_unused]] auto iteration : state)
    {
        const auto seconds = measureInFreshProcess (name);

        if (! seconds.has_value() || *seconds <= 0.0)
            return state.SkipWithError ("the fresh process gave no time");

        state.SetIterationTime (*seconds);
    }
}

void countInFreshProcesses (benchmark::State& state, const std::string& name, const std::string& unit,
                            std::optional<double> bar)
{
    auto sum = 0.0;

    for ([[maybe_unused]] auto iteration : state)
    {
        // A figure may be 0 or below, such as a growth that did not happen.
        const auto figure = measureInFreshProcess (name);

        if (! figure.has_value())
            return state.SkipWithError ("the fresh process gave no figure");

        sum += *figure;
    }

    const auto mean = sum / (double) state.iterations();

    // A mean equal to the bar passes, and the negated form makes a NaN fail. Figures of 7, 8 and
    // 9.6 against a bar of 8 have a mean of 8.2 and are reported as an error.
    if (bar.has_value() && ! (mean <= *bar))
        return state.SkipWithError (
            (juce::String (mean, 2) + " " + unit + ", above the bar of " + juce::String (*bar) + " " + unit)
                .toRawUTF8());

    state.counters[unit] = benchmark::Counter (mean);
}
} // namespace

InFreshProcess::InFreshProcess (const std::string& name, double (*measure)())
{
    // Names must be unique: a second function under the same name would replace the first for both
    // benchmarks.
    measurements()[name] = measure;

    benchmark::RegisterBenchmark (name.c_str(), runInFreshProcesses, name)
        ->UseManualTime()
        ->Iterations (numProcesses)
        ->Unit (benchmark::kMillisecond);
}

InFreshProcess::InFreshProcess (const std::string& name, double (*measure)(), const std::string& unit,
                                std::optional<double> bar)
{
    measurements()[name] = measure;

    // Without manual time, the time columns show only the cost of running the child. The figure
    // itself is in the counter.
    benchmark::RegisterBenchmark (name.c_str(), countInFreshProcesses, name, unit, bar)
        ->Iterations (numFigureProcesses)
        ->Unit (benchmark::kMillisecond);
}

bool InFreshProcess::serve (int argc, char** argv)
{
    if (argc != 3 || argv[1] != option)
        return false;

    // An unknown name makes at() throw, so the parent gets no figure.
    std::cout << measurements().at (argv[2])() << std::endl;
    return true;
}
} // namespace bench
