/*
 * Turns the key of a control or display into its help sentence. Two keys get a sentence built from
 * live values at the moment of the call; the others are looked up in a constant table. The caller
 * passes the function that reads live values, so a sentence already shown does not follow later
 * changes by itself.
 */
#include "ui/editor/HelpTexts.h"

#include "processor/ParamIDs.h"
#include "processor/storage/Text.h"

namespace
{
// Searched from the top. The keys for bias and match are absent because helpTextFor() answers them
// before it gets here. A new fixed text needs only an entry.
constexpr struct
{
    const char* key;
    const char* text;
} fixedTexts[] {
    { ParamIDs::depth, "How far the signal swings the transmitter. Green gives thick, compressed bass; lower is "
                       "softer, with more headroom." },
    { ParamIDs::drive,
      "How hard the signal hits the transmitter. More drive gives more saturation without raising the output level." },
    { ParamIDs::sag, "How soft the power supply is. Loud passages make it dip and recover, like tube-rectifier sag; "
                     "quiet ones barely move it." },
    { ParamIDs::mismatch,
      "How unequal the two tubes are. Mismatch brings even harmonics back as warmth. Sweet spot: 20-30." },
    { ParamIDs::inputTrim, "The level into the transmitter; higher hits its limits sooner. The black VU needle shows "
                           "your raw input, so it stays put." },
    { ParamIDs::outputTrim,
      "The final level, after everything else. Use it to level-match A/B comparisons. MATCH can set it for you." },
    { ParamIDs::mix,
      "Dry/wet blend. AIR is the processed signal, LINE is the dry input. The value shows how much dry is mixed in." },
    { ParamIDs::bypass, "Switches the processing out. It keeps running underneath, so switching back is seamless." },
    { HelpKey::preset,
      "Click the name to browse, arrows to step. The dot means a control moved since the last load or save." },
    { HelpKey::menu,
      "About, the manuals, the MIDI mappings, the tooltip switch, the preset folder and the default window size." },
    { HelpKey::depthFace,
      "Where Depth is set. Green is the full effect, amber is milder, red is soft with low-level artifacts." },
    { HelpKey::mismatchFace,
      "Where Tube Mismatch is set. Green holds the sweet spot, 20-30. Amber is thicker, red is rough." },
    { HelpKey::sagGauge, "The power-supply voltage. It dips on loud passages, as far as SAG lets it, and wanders "
                         "slowly with the station's electricity." },
};
} // namespace

juce::String helpTextFor (const juce::String& key, const std::function<float (const juce::String&)>& liveValue)
{
    // The live value is a float used as a flag, hence the comparison with 0.5. Both endings
    // complete the same opening sentence, so each brings its own punctuation.
    if (key == ParamIDs::bias)
        return juce::String ("Clean (AB) to cold (C). Colder adds crossover grit to quiet parts and lowers the level")
               + (liveValue (HelpKey::liveMono) > 0.5f ? " - the sound of a 1930s transmitter."
                                                       : ". The stereo sides stay clean.");

    // The number is what liveValue returns now, so the text must be asked for again to stay
    // current. liveValue has to be callable for this key and for bias, while fixed texts never use
    // it.
    if (key == HelpKey::match)
        return "Sets Output Trim so the output level matches the input. Right now: "
               + formatSignedOneDecimal (liveValue (HelpKey::liveMatchDb))
               + " dB. Lights at about a third of a dB. Not auto-gain.";

    for (const auto& entry : fixedTexts)
        if (key == entry.key)
            return entry.text;

    // An unknown key gives an empty string, not an error.
    return {};
}
