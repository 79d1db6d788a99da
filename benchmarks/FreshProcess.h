#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>

namespace bench
{
template <typename Work>
double secondsTakenBy (Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}

/** A benchmark of something that is dear only the first time in a process. Define one at namespace scope.

    Each iteration starts this program again, to do nothing but call the function, which returns the seconds that
    count. They are shown as Time; the CPU column means nothing here.
*/
struct InFreshProcess
{
    InFreshProcess (const std::string& name, double (*measure)());

    /** For a figure that is not a time: its mean over the processes is shown as a counter named unit. A mean above
        the bar, where there is one, is reported as an error that gives the mean.
    */
    InFreshProcess (const std::string& name, double (*measure)(), const std::string& unit,
                    std::optional<double> bar = {});

    /** Does the work and returns true if this process was started for such an iteration. */
    static bool serve (int argc, char** argv);
};
} // namespace bench
