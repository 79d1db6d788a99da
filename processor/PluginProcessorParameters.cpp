/*
 * Builds the parameter layout and keeps the mirrors that the audio code reads in step with it. A
 * parameter's place in parameterIds is also its index in parameterMirrors, so the order in which
 * createParameterLayout adds parameters ties the two together. Later changes arrive in
 * parameterChanged, which looks up the id and stores the value in the mirror at that index.
 * getParameterValue and getParameterValues read the parameter tree instead of the mirrors.
 */
#include "processor/ParameterText.h"
#include "processor/PluginProcessor.h"

namespace
{

constexpr int versionHint = 1;

using ValueToText = juce::String (*) (float);
using TextToValue = float (*) (const juce::String&);

/** Linear, with the steps counted from 0 and not from the minimum, so that 0 dB is exactly 0. */
juce::NormalisableRange<float> steppedRange (float minimum, float maximum, double step)
{
    // Snapping goes to the nearest multiple of the step and then into the range: with a step of
    // 0.01, 0.127 becomes 0.13, and with a maximum of 12, 15 becomes 12.
    juce::NormalisableRange<float> range (
        minimum, maximum, [] (float low, float high, float proportion) { return low + (high - low) * proportion; },
        [] (float low, float high, float value) { return std::clamp ((value - low) / (high - low), 0.0f, 1.0f); },
        [step] (float low, float high, float value)
        {
            // Adding 0 turns a negative zero into a plain one.
            return (float) std::clamp (std::round (value / step) * step + 0.0, (double) low, (double) high);
        });

    range.interval = (float) step;
    return range;
}

/** A text that is no finite number leaves the parameter where it is. */
auto finiteOnly (TextToValue textToValue, const std::atomic<float>& mirror)
{
    return [textToValue, &mirror] (const juce::String& text)
    {
        const float value = textToValue (text);
        return std::isfinite (value) ? value : mirror.load();
    };
}

} // namespace

// One row of the knob table, in the units the user sees. It carries no default, as addToTree takes
// that from the mirror. Plain pointers to text and functions allow the table to be constexpr.
struct PluginProcessor::KnobDescription
{
    const char* id;
    const char* name;
    float minimum, maximum;
    double step;
    ValueToText valueToText;
    TextToValue textToValue;
};

// In the order of ParameterIndex, which is the order the host sees. A mirror's initial value is the default.
PluginProcessor::Layout PluginProcessor::createParameterLayout()
{
    using namespace ParameterText;

    // clang-format off
    static constexpr KnobDescription knobs[] {
        { ParamIDs::depth,      "Depth",           0.5f, fullDepth, 0.0001, twoDecimals,   readNumber },
        { ParamIDs::drive,      "Drive",         -40.0f,     24.0f, 0.01,   decibels,      readNumber },
        { ParamIDs::sag,        "Sag",             0.0f,    100.0f, 0.1,    oneDecimal,    readNumber },
        { ParamIDs::bias,       "Bias",            0.0f,    100.0f, 0.1,    gridVolts,     readGridVolts },
        { ParamIDs::mismatch,   "Tube Mismatch",   0.0f,    100.0f, 0.1,    oneDecimal,    readNumber },
        { ParamIDs::inputTrim,  "Input Trim",    -12.0f,     12.0f, 0.01,   decibels,      readNumber },
        { ParamIDs::outputTrim, "Output Trim",   -12.0f,     12.0f, 0.01,   decibels,      readNumber },
        { ParamIDs::mix,        "Mix",             0.0f,    100.0f, 0.1,    dryPercentage, readNumber },
    };
    // clang-format on

    Layout layout;

    // A new knob needs its row, its entry in ParameterIndex and its mirror's initial value at the
    // same place. The two switches follow the knobs.
    for (const auto& knob : knobs)
        addToTree (layout, knob);

    addBoolToTree (layout, ParamIDs::bypass, "Bypass");
    addBoolToTree (layout, ParamIDs::dumpInfo, "Dump Info",
                   juce::AudioParameterBoolAttributes().withStringFromValueFunction ([] (bool, int) { return " "; }));

    // Checks the count only, and only in debug builds; two rows in the wrong order would pass.
    jassert (parameterIds.size() == numParameters);
    return layout;
}

void PluginProcessor::addToTree (Layout& layout, const KnobDescription& knob)
{
    // Must come before the id is added, as the current size is the index this knob is about to
    // get: with four ids present, the fifth knob takes mirror 4.
    const auto& mirror = parameterMirrors[(size_t) parameterIds.size()];
    parameterIds.add (knob.id);

    const auto attributes =
        juce::AudioParameterFloatAttributes()
            .withStringFromValueFunction ([toText = knob.valueToText] (float value, int) { return toText (value); })
            .withValueFromStringFunction (finiteOnly (knob.textToValue, mirror));

    layout.add (std::make_unique<juce::AudioParameterFloat> (juce::ParameterID (knob.id, versionHint), knob.name,
                                                             steppedRange (knob.minimum, knob.maximum, knob.step),
                                                             mirror.load(), attributes));
}

// Adds its id just as addToTree does, so the switches take up indices as well. The default is
// always off, whatever the mirror holds.
void PluginProcessor::addBoolToTree (Layout& layout, const char* id, const char* name,
                                     const juce::AudioParameterBoolAttributes& attributes)
{
    parameterIds.add (id);
    layout.add (
        std::make_unique<juce::AudioParameterBool> (juce::ParameterID (id, versionHint), name, false, attributes));
}

// The value is in the parameter's own units, not 0 to 1. An unknown id is ignored, and a value
// that is not finite leaves the mirror at its last good one.
void PluginProcessor::parameterChanged (const juce::String& id, float value)
{
    // One NaN from the host's automation would stay in the smoothers for good.
    if (const int index = parameterIds.indexOf (id); index >= 0 && std::isfinite (value))
        parameterMirrors[(size_t) index] = value;
}

// An id without a parameter reads as 0.
float PluginProcessor::getParameterValue (juce::StringRef id) const
{
    const auto* value = apvts.getRawParameterValue (id);
    return value != nullptr ? value->load() : 0.0f;
}

// Includes the bypass and dumpInfo; callers that do not want them take them out.
ABSlotManager::ValueMap PluginProcessor::getParameterValues() const
{
    ABSlotManager::ValueMap values;

    for (const auto& id : parameterIds)
        values[id] = getParameterValue (id);

    return values;
}
