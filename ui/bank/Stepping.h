#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace bank
{
/** The neighbours of the row loaded last, by which stepping carries on after that row has left the list. */
struct SteppingContext
{
    juce::File prevPath, nextPath;

    /** Names the list that they belong to. */
    juce::String contextKey;
};

/** The list wraps round. The row must be in it. */
SteppingContext neighboursOf (const juce::Array<juce::File>& rows, int row, const juce::String& listKey);

/** The last row that is the preset on show, or -1. */
int findShownRow (const juce::Array<juce::File>& rows, const std::function<bool (const juce::File&)>& isShown);

/** The row that a step of -1 or +1 leads to in a list that is not empty. `currentRow` may be -1. */
int rowAfterStep (const juce::Array<juce::File>& rows, int currentRow, int delta, const SteppingContext&,
                  const juce::String& listKey);
} // namespace bank
