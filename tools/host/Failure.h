#pragma once

#include <juce_core/juce_core.h>

#include <stdexcept>

namespace host
{

/** Ends the program with one sentence. */
struct Failure : std::runtime_error
{
    explicit Failure (const juce::String& sentence) : std::runtime_error (sentence.toStdString()) {}
};

} // namespace host
