#pragma once

/** The parameters' identifiers. Hosts, presets and mapping files store them, so they never change. */
namespace ParamIDs
{

inline constexpr const char* depth = "kv_t519_depth_s";
inline constexpr const char* drive = "kv_t519_drive_s";
inline constexpr const char* sag = "kv_t519_sag_s";
inline constexpr const char* bias = "kv_t519_bias_s";
inline constexpr const char* mismatch = "kv_t519_mismatch_s";
inline constexpr const char* inputTrim = "kv_t519_input_s";
inline constexpr const char* outputTrim = "kv_t519_trim_s";
inline constexpr const char* mix = "kv_t519_mix_s";
inline constexpr const char* bypass = "kv_t519_bypass_b";

/** Has no sound. The editor flips it to make the host notice a change of state outside the parameters. */
inline constexpr const char* dumpInfo = "kv_t519_infodump_b";

} // namespace ParamIDs

/** The bits of PluginProcessor::defeatMask. A set bit makes that knob sound neutral without moving it. */
namespace DefeatBit
{

inline constexpr int drive = 1 << 0;
inline constexpr int sag = 1 << 1;
inline constexpr int bias = 1 << 2;
inline constexpr int mismatch = 1 << 3;
inline constexpr int inputTrim = 1 << 4;
inline constexpr int outputTrim = 1 << 5;
inline constexpr int mix = 1 << 6;
inline constexpr int depth = 1 << 7;

} // namespace DefeatBit
