#pragma once

#include <array>

/** The values of PluginProcessor::scopeView, as stored in the host's state and the settings file. */
namespace ScopeView
{

inline constexpr int dots = 0;
inline constexpr int transfer = 1;
inline constexpr int line = 2;

} // namespace ScopeView

/** The values of PluginProcessor::scopeMode: what the pairs in the scope ring are. */
namespace ScopeMode
{

inline constexpr int none = -1;
inline constexpr int outputLeftRight = 0;
inline constexpr int midInOut = 1;
inline constexpr int monoInOut = 2;

} // namespace ScopeMode

inline constexpr float kLowestNegWarnPercent = 80.0f;
inline constexpr float kHighestNegWarnPercent = 95.0f;

/** The input levels, in dBFS, that can be made to read 0 VU. The first is the default. */
inline constexpr std::array<float, 4> kVuCalLevels { -18.0f, -14.0f, -10.0f, -6.0f };
