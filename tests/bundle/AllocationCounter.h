#pragma once

#include <juce_core/juce_core.h>

namespace test
{

/** Whether this build can count allocations at all: not where a sanitizer has put an allocator of its own. */
constexpr bool canCountAllocations =
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    false;
#else
    true;
#endif

/** Counts the allocations of a loaded module too. On Linux the program's own malloc and operator new stand in for
    everyone's, so this does nothing; on Windows a module carries its C++ library with it, so what it imports to
    allocate with is pointed at counting functions. Returns how many of its imports were pointed there. */
int countAllocationsOf (juce::DynamicLibrary&);

/** The number of times that the calling thread called malloc, calloc, realloc, an aligned allocation or operator new
    while `function` ran, the loaded bundle's calls included. */
int allocationsIn (const std::function<void()>& function);

} // namespace test
