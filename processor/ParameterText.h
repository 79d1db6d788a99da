#pragma once

#include <juce_core/juce_core.h>

/** How plain parameter values are shown and typed. The readers give NaN for a text without a number. */
namespace ParameterText
{

juce::String oneDecimal (float value);
juce::String twoDecimals (float value);
juce::String decibels (float value);

/** Bias is a position from 0 to 100, shown as the grid voltage: +8 V, 0 V at 25, -12 V. */
juce::String gridVolts (float position);

juce::String dryPercentage (float value);

/** The number in a read-out's text, in the read-out's units (volts for Bias). Whatever follows the number, such as a
    unit, is ignored. A text with one comma, between digits, and no point takes the comma for the decimal point.
*/
float readNumber (const juce::String& text);

float readGridVolts (const juce::String& text);

} // namespace ParameterText
