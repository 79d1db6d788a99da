#pragma once

/** When the environment variable below holds an absolute path, the plug-in keeps every file it owns under that
    folder and leaves the user's desktop alone. It is an environment variable so that it also reaches a built
    plug-in inside a host.
*/
namespace platform::sandbox
{
inline constexpr auto variable = "T519_SANDBOX";

inline constexpr auto documentsFolder = "Documents";
inline constexpr auto applicationDataFolder = "AppData";

/** Laid out as a freedesktop Trash on every system. */
inline constexpr auto trashFolder = "Trash";

/** Gets a line "open <path or address>" or "reveal <path>" in place of each request to the desktop. */
inline constexpr auto desktopLog = "Desktop.log";
} // namespace platform::sandbox
