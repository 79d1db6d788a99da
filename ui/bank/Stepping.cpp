/*
 * Works out which row a step through a list of files leads to, wrapping at both ends. While the
 * current row is known this is plain arithmetic; otherwise the neighbours saved by neighboursOf
 * stand in for it, provided that the list key still matches.
 */
#include "ui/bank/Stepping.h"

#include "ui/bank/BankListing.h"

namespace bank
{
namespace
{
int wrapped (int row, const juce::Array<juce::File>& rows)
{
    // With 5 rows, -1 gives 4 and 5 gives 0. The size is the divisor, so the list must not be
    // empty.
    return juce::negativeAwareModulo (row, rows.size());
}
} // namespace

SteppingContext neighboursOf (const juce::Array<juce::File>& rows, int row, const juce::String& listKey)
{
    return { rows[wrapped (row - 1, rows)], rows[wrapped (row + 1, rows)], listKey };
}

int findShownRow (const juce::Array<juce::File>& rows, const std::function<bool (const juce::File&)>& isShown)
{
    for (auto row = rows.size(); --row >= 0;)
        if (isShown (rows[row]))
            return row;

    return -1;
}

int rowAfterStep (const juce::Array<juce::File>& rows, int currentRow, int delta, const SteppingContext& context,
                  const juce::String& listKey)
{
    if (currentRow >= 0)
        return wrapped (currentRow + delta, rows);

    const auto forwards = delta > 0;

    if (context.contextKey == listKey)
    {
        if (const auto ahead = indexOfPath (rows, forwards ? context.nextPath : context.prevPath); ahead >= 0)
            return ahead;

        // The neighbour ahead has gone too, so the step starts from the one behind: forwards from
        // row 2 gives row 3.
        if (const auto behind = indexOfPath (rows, forwards ? context.prevPath : context.nextPath); behind >= 0)
            return wrapped (behind + delta, rows);
    }

    return forwards ? 0 : rows.size() - 1;
}
} // namespace bank
