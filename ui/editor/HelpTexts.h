#pragma once

#include <juce_core/juce_core.h>

#include <functional>

inline constexpr auto kIdleHelpText = "T519 DUNMERE. Hover over any knob or meter to see what it does.";
inline constexpr auto kHelpSwitchedOnText = "T519 DUNMERE. Hover any control to see how it works.";

/** The catalogue's keys for whatever is not a parameter. A knob or switch has its parameter's identifier. */
namespace HelpKey
{
inline constexpr auto menu = "tt_menu";
inline constexpr auto match = "tt_match";
inline constexpr auto depthFace = "tt_depthface";
inline constexpr auto mismatchFace = "tt_mismatchface";
inline constexpr auto sagGauge = "tt_saggauge";
inline constexpr auto preset = "tt_preset";

/** Keys of live values: 1 while the processor runs one channel, and what MATCH would add, in dB. */
inline constexpr auto liveMono = "tt_live_mono";
inline constexpr auto liveMatchDb = "tt_live_matchdb";
} // namespace HelpKey

namespace HeaderHelp
{
inline constexpr auto ab = "Two complete settings to compare. Click to switch; the lit letter is the one you hear.";
inline constexpr auto copyToB = "Makes B match what you hear now, so you can tweak from here.";
inline constexpr auto copyToA = "Makes A match what you hear now, so you can tweak from here.";
inline constexpr auto bypass = "Red while T519 is bypassed. The same switch as the POWER lamp on the panel.";
inline constexpr auto previous = "Previous preset in this folder.";
inline constexpr auto next = "Next preset in this folder.";
inline constexpr auto help = "Switches this help line on and off, for every T519 at once.";
inline constexpr auto midiLearn =
    "Click a knob or the POWER lamp, then send its CC. Right-click a mapped control to forget it.";
} // namespace HeaderHelp

/** The sentence for a key, or "" when there is none. */
juce::String helpTextFor (const juce::String& key, const std::function<float (const juce::String&)>& liveValue);
