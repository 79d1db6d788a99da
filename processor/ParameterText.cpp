/*
 * Turns parameter values into read-out text and typed text back into values. Typed text is
 * trimmed, has a lone decimal comma made a point, and must begin like a number; otherwise the
 * result is NaN. Bias runs along two straight lines that meet at 0 V, and both directions share
 * the same constants, so they stay each other's inverse.
 */
#include "processor/ParameterText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ParameterText
{
namespace
{

constexpr float hottestVolts = 8.0f;
constexpr float coldestVolts = -12.0f;
constexpr float classBPosition = 25.0f;
constexpr float lastPosition = 100.0f;

// Half the last digit of a text with one decimal.
constexpr float roundsToZero = 0.05f;

bool isDigit (juce::juce_wchar character)
{
    return character >= '0' && character <= '9';
}

// Steps only past characters that it has matched, so an empty text stops at its terminator. "-.5"
// passes; "dB 3" and "+ 3" do not.
bool startsWithNumber (juce::String::CharPointerType text)
{
    if (*text == '+' || *text == '-')
        ++text;

    if (*text == '.')
        ++text;

    return isDigit (*text);
}

/** Many users write 3,5 for 3.5. A comma means that only where it is the one comma, between digits, with no point. */
juce::String withDecimalPoint (const juce::String& text)
{
    const auto comma = text.indexOfChar (',');

    // "3,5" becomes "3.5", and so "1,250" reads as 1.25; ",5" and "1,2,3" stay as they are.
    if (comma <= 0 || text.lastIndexOfChar (',') != comma || text.containsChar ('.') || ! isDigit (text[comma - 1])
        || ! isDigit (text[comma + 1]))
        return text;

    return text.replaceSection (comma, 1, ".");
}

} // namespace

juce::String oneDecimal (float value)
{
    return { value, 1 };
}

juce::String twoDecimals (float value)
{
    return { value, 2 };
}

juce::String decibels (float value)
{
    return twoDecimals (value > -0.00001f && value < 0.000001f ? 0.0f : value);
}

juce::String gridVolts (float position)
{
    position = std::clamp (position, 0.0f, lastPosition);

    float volts = position <= classBPosition ? juce::jmap (position, 0.0f, classBPosition, hottestVolts, 0.0f)
                                             : juce::jmap (position, classBPosition, lastPosition, 0.0f, coldestVolts);

    // Position 24.9 gives about 0.03 V, which would otherwise read "+0.0 V".
    if (std::abs (volts) < roundsToZero)
        volts = 0.0f;

    return (volts > 0.0f ? "+" : "") + oneDecimal (volts) + " V";
}

juce::String dryPercentage (float value)
{
    // 49.97 reads "50% D", while 49.5 reads "49.5% D".
    const bool isWhole = std::abs (value - std::round (value)) < roundsToZero;
    return (isWhole ? juce::String (juce::roundToInt (value)) : oneDecimal (value)) + "% D";
}

float readNumber (const juce::String& text)
{
    // JUCE would read any other text as 0.
    const auto trimmed = withDecimalPoint (text.trim());
    return startsWithNumber (trimmed.getCharPointer()) ? trimmed.getFloatValue()
                                                       : std::numeric_limits<float>::quiet_NaN();
}

float readGridVolts (const juce::String& text)
{
    const float typed = readNumber (text);

    if (std::isnan (typed))
        return typed;

    const float volts = std::clamp (typed, coldestVolts, hottestVolts);

    // The inverse of gridVolts: 4 V gives position 12.5, and -6 V gives 62.5.
    return volts >= 0.0f ? juce::jmap (volts, hottestVolts, 0.0f, 0.0f, classBPosition)
                         : juce::jmap (volts, 0.0f, coldestVolts, classBPosition, lastPosition);
}

} // namespace ParameterText
