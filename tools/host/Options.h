/*
 * Defines the help text and the Options that parseOptions fills and the rest of the program reads.
 * An empty juce::File or optional means that nothing was given. The fields choose the work: help
 * comes first, then an output file means a render, and otherwise the window opens.
 */
#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <utility>
#include <vector>

namespace host
{

// parseOptions compares option names of its own, so a change there has to be made here too.
inline constexpr auto usage = R"(Usage: t519_host IN.wav OUT.wav [--set NAME=VALUE ...]   renders a file
       t519_host --render-groove OUT.wav [--set ...]    renders the built-in groove
       t519_host [OPTION ...]                           shows the editor while audio loops

  --set NAME=VALUE    a value as the control's read-out takes it, in its units and within its range:
                      Drive=12, "Drive=-3,5 dB", Bias=-0.8, "Tube Mismatch=30", Mix=50%, Bypass=1
  --play IN.wav       loops this file in place of the groove; a mono file gives a mono instance
  --width PIXELS      the window's width
  --cc NUMBER         keeps sweeping this MIDI controller
  --screenshot F.png  saves the window and exits
  --plugin BUNDLE     the .vst3 to load in place of the one built with this host
)";

struct Options
{
    bool help = false;
    juce::File bundle;

    /** No file means the groove. */
    juce::File input;

    /** No file means the window. */
    juce::File output;

    // Cannot go with output: parseOptions refuses the pair.
    juce::File screenshot;
    /** Names and values, as they were typed. */
    std::vector<std::pair<juce::String, juce::String>> settings;
    // From 100 to 10000; without it the editor keeps the size it opens with.
    std::optional<int> width;
    std::optional<int> sweptController;
};

Options parseOptions (const juce::StringArray& arguments);

} // namespace host
