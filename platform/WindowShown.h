#pragma once

namespace platform
{
/** Whether the system window and every window that holds it are shown, as a host's window that the user has hidden
    is not, though everything inside it stays as it was.

    On Linux it asks the X server on JUCE's connection (it waits for the answer: a few tens of microseconds) and is
    false for a window that is gone or not yet made. On Windows it is always true. Message thread only.
*/
bool isShownOnScreen (void* nativeWindow);

/** Whether the window manager, not the host, keeps the top-level window that holds this one out of sight: it is
    minimised, or on another desktop. Asks the X server once for each window that holds this one, so ask it only when
    the window has just gone out of sight. On Windows it is always false. Message thread only.
*/
bool isSetAsideByWindowManager (void* nativeWindow);
} // namespace platform
