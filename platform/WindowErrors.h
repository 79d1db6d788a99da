#pragma once

/** Keeps the errors that the plug-in's own connection to the window system causes away from the host.

    On Linux, Xlib has one error handler for the whole process, and a host's handler commonly ends the process. JUCE
    asks the X server about windows that may be gone by then, and installs no handler of its own in a plug-in. While a
    shield lives, an error that came in on JUCE's connection ends there, and every other error goes on to the handler
    that was in place before. On Windows a shield does nothing.

    Shields nest, and belong to the message thread: the first puts the handler in place, the last takes it away again.
*/
namespace platform
{
class WindowErrorShield final
{
public:
    WindowErrorShield();
    ~WindowErrorShield();

    WindowErrorShield (const WindowErrorShield&) = delete;
    WindowErrorShield& operator= (const WindowErrorShield&) = delete;
};
} // namespace platform
