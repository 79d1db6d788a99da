#pragma once

/** How the user's system tells clicks apart. */
namespace platform
{
/** The time in milliseconds within which a second press makes a double-click. On Windows it is the user's setting.
    On Linux it is the desktop's, as GTK keeps it in the user's application data folder when no settings daemon runs,
    and else JUCE's. Read afresh at each call.
*/
int doubleClickTimeMs();
} // namespace platform
