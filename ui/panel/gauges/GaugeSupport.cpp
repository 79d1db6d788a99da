/*
 * Finds a needle's angle by interpolating in a table of ascending values.
 */
#include "ui/panel/gauges/GaugeSupport.h"

float calibrationLookup (CalibrationTable table, float value) noexcept
{
    if (table.empty())
        return 0.0f;

    if (value <= table.front().value)
        return table.front().degrees;

    // On the depth dial 0.725 lies halfway between 0.6 and 0.85, which gives 43.75 degrees.
    for (size_t i = 1; i < table.size(); ++i)
        if (value <= table[i].value)
            return juce::jmap (value, table[i - 1].value, table[i].value, table[i - 1].degrees, table[i].degrees);

    return table.back().degrees;
}
