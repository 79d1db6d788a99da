#pragma once

#include <juce_core/juce_core.h>

/** Letter case for all of Unicode's basic plane. JUCE's own functions follow the host's C locale, in which only
    A to Z have a case.
*/
namespace platform
{
juce::juce_wchar toUpperCase (juce::juce_wchar character);
juce::juce_wchar toLowerCase (juce::juce_wchar character);

juce::String toUpperCase (const juce::String& text);

bool equalsIgnoringCase (const juce::String& a, const juce::String& b);
} // namespace platform
