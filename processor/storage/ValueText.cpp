/*
 * Writes a parameter value as text. With a stepped range the value is snapped first and gets a
 * fixed number of decimals, worked out from the range where possible; otherwise up to six decimals
 * are written and trailing zeros dropped.
 */
#include "processor/storage/ValueText.h"

#include <optional>

namespace PresetFile
{
namespace
{
constexpr int maxDecimals = 6;

/** How many decimals write the number exactly, allowing for the error of a float. */
std::optional<int> decimalsOf (double number)
{
    constexpr double negligible = 1.0e-12;
    constexpr double relativeTolerance = 1.0e-6;

    const auto magnitude = std::abs (number);

    if (magnitude < negligible)
        return 0;

    for (int decimals = 0; decimals <= maxDecimals; ++decimals)
    {
        const auto scale = std::pow (10.0, decimals);
        const auto rounded = std::round (scale * magnitude);

        // The float 0.1 is off by about 1.5e-9, within its tolerance of 1.0e-7, and gives 1.
        if (rounded >= 1.0 && magnitude * relativeTolerance >= std::abs (scale * magnitude - rounded) / scale)
            return decimals;
    }

    return std::nullopt;
}

juce::String fixedForm (double value, int decimals)
{
    const auto scale = std::pow (10.0, decimals);
    const auto steps = std::llround (scale * value);

    return decimals > 0 ? juce::String (static_cast<double> (steps) / scale, decimals) : juce::String (steps);
}

juce::String trimmedForm (double value)
{
    // The point stops the first trim, so "10.000000" becomes "10." and then "10", not "1".
    return fixedForm (value, maxDecimals).trimCharactersAtEnd ("0").trimCharactersAtEnd (".");
}
} // namespace

juce::String valueText (float value, const juce::NormalisableRange<float>& range)
{
    if (range.interval <= 0.0f)
        return trimmedForm (value);

    const auto snapped = range.snapToLegalValue (value);
    // Legal values count up from the start, so its decimals matter too: steps of 0.1 from 0.25
    // reach 0.35 and need two.
    const auto stepDecimals = decimalsOf (range.interval);
    const auto startDecimals = decimalsOf (range.start);

    return stepDecimals && startDecimals ? fixedForm (snapped, std::max (*stepDecimals, *startDecimals))
                                         : trimmedForm (snapped);
}
} // namespace PresetFile
