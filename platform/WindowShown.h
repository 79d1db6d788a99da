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

/** Has JUCE handle the window events that were read in, with the answer, by a question asked on its connection to the
    X server outside its own handling of that connection: by the two above, JUCE's own calls and the editor's. JUCE
    handles the connection only when something more comes in on it, so such an event would wait for the next one, and
    a change of focus then judged against a later focus would be lost. Asks nothing of the server; the events are
    handled after what the caller is doing now. On Windows it does nothing. Message thread only.
*/
void handleEventsReadWithAnAnswer();
} // namespace platform
