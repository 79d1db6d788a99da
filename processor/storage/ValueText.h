#pragma once

#include <juce_core/juce_core.h>

namespace PresetFile
{
/** A parameter's value as a preset file holds it: snapped to the range, with as many decimals as its steps need. */
juce::String valueText (float value, const juce::NormalisableRange<float>& range);
} // namespace PresetFile
