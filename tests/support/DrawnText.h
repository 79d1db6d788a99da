#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace test
{
/** The heights of the fonts in which the component and its children draw their texts when painted whole, each height
    once, in the order in which it is first drawn. Whitespace draws nothing, so a blank field counts for nothing. */
std::vector<float> fontHeightsDrawnBy (juce::Component&);
} // namespace test
