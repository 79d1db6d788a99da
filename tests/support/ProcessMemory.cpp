#include "tests/support/ProcessMemory.h"

#include <juce_core/juce_core.h>

namespace test
{
namespace
{
/** A line such as "Pss_Anon:   1234 kB" of a file of the kernel's. */
double kibibyteFigureInMiB (const char* path, const char* field)
{
    const auto text = juce::File (path).loadFileAsString();
    const auto line = text.fromFirstOccurrenceOf (field, false, false).upToFirstOccurrenceOf ("\n", false, false);
    return line.retainCharacters ("0123456789").getDoubleValue() / 1024.0;
}
} // namespace

double anonymousResidentMiB()
{
    return kibibyteFigureInMiB ("/proc/self/smaps_rollup", "Pss_Anon:");
}

double statusFigureMiB (const char* field)
{
    return kibibyteFigureInMiB ("/proc/self/status", field);
}

} // namespace test
