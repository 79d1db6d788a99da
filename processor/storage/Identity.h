#pragma once

inline constexpr auto kPluginName = "T519 Dunmere";
inline constexpr auto kMakerName = "Korvane";
inline constexpr auto kPluginVersion = "1.1.0";
inline constexpr auto kPresetExtension = ".T519Preset";

/** The editor's width in pixels, and the name it is stored under in the host's state and in the Default preset. */
inline constexpr int kMinWindowWidth = 910;
inline constexpr int kMaxWindowWidth = 2275;
inline constexpr auto kWindowWidthKey = "kv_t519_wwidth";
