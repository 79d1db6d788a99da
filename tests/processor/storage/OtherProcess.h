#pragma once

#include <juce_core/juce_core.h>

namespace test
{
/** The command line that starts OtherProcess.cpp with these arguments. It shares this process's sandbox. */
inline juce::StringArray otherProcess (juce::StringArray arguments)
{
    const auto program = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                             .getParentDirectory()
                             .getChildFile (T519_OTHER_PROCESS);
    arguments.insert (0, program.getFullPathName());
    return arguments;
}
} // namespace test
