#pragma once

#include "processor/storage/Identity.h"

/** The names in the block that the host stores. Projects hold them, so they never change. */
namespace StateKeys
{

inline constexpr auto root = "T519";

inline constexpr auto windowWidth = kWindowWidthKey;
inline constexpr auto version = "kv_t519_version";
inline constexpr auto negWarn = "negWarn";
inline constexpr auto vuCal = "vuCal";
inline constexpr auto scopeView = "scopeView";
inline constexpr auto loadedName = "t519_loadedname";
inline constexpr auto loadedPath = "t519_loadedpath";
inline constexpr auto loadedMtime = "t519_loadedmtime";
inline constexpr auto format = "t519fmt";

// The element that JUCE keeps for each parameter, and its attributes.
inline constexpr auto parameter = "PARAM";
inline constexpr auto parameterId = "id";
inline constexpr auto parameterValue = "value";

// Read, but never written.
inline constexpr auto legacyWindowWidth = "uiWidth";

// Children that are dropped on restore.
inline constexpr auto midiMap = "T519MIDIMAP";
inline constexpr auto abSlots = "ABSlots";

} // namespace StateKeys
