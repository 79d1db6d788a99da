// JUCE's Xlib declarations and its table of Xlib's functions: before any of JUCE's headers.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "tests/support/HostsWindow.h"

#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX

namespace test
{
namespace
{
// JUCE looks Xlib's functions up at run time, so every call here goes through this table instead
// of linking to the library.
const juce::X11Symbols& xlib()
{
    return *juce::X11Symbols::getInstance();
}

void markState (::Display* display, ::Window window, long state)
{
    const auto wmState = xlib().xInternAtom (display, "WM_STATE", False);
    // The property holds two items: the state and an icon window, here none. Xlib takes items of
    // format 32 as an array of long, even where a long has 64 bits, so the element type must stay
    // long.
    const long value[] { state, None };
    xlib().xChangeProperty (display, window, wmState, wmState, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*> (value), 2);
}
} // namespace

HostsWindow::HostsWindow (int width, int height) : connection (xlib().xOpenDisplay (nullptr))
{
    auto* display = static_cast<::Display*> (connection);

    // Leaves window at 0 and isOpen() false. show() needs a live connection, so it must not be
    // reached.
    if (display == nullptr)
        return;

    const auto screen = xlib().xDefaultScreen (display);
    XSetWindowAttributes attributes {};
    // The value mask of 0 makes the server ignore the attributes, and depth and visual are those
    // of the screen's root window.
    window = xlib().xCreateWindow (display, xlib().xRootWindow (display, screen), 0, 0, (unsigned int) width,
                                   (unsigned int) height, 0, CopyFromParent, InputOutput,
                                   xlib().xDefaultVisual (display, screen), 0, &attributes);
    show();
}

HostsWindow::~HostsWindow()
{
    if (auto* display = static_cast<::Display*> (connection))
    {
        // The window goes first, because its destruction is a request on the connection that is
        // closed next.
        xlib().xDestroyWindow (display, window);
        xlib().xCloseDisplay (display);
    }
}

void HostsWindow::show()
{
    // Marked before it is mapped, so whoever reacts to the mapping already reads the normal state.
    markState (static_cast<::Display*> (connection), window, NormalState);
    xlib().xMapWindow (static_cast<::Display*> (connection), window);
    // Xlib only queues requests; this sends them and waits until the server has processed them.
    // False keeps events that have arrived in the queue.
    xlib().xSync (static_cast<::Display*> (connection), False);
}

void HostsWindow::hide()
{
    xlib().xUnmapWindow (static_cast<::Display*> (connection), window);
    xlib().xSync (static_cast<::Display*> (connection), False);
}

void HostsWindow::setAside()
{
    // Same order as in show(): the iconic mark is in place by the time the unmapping is noticed.
    markState (static_cast<::Display*> (connection), window, IconicState);
    hide();
}

void HostsWindow::takeTheKeys()
{
    // The server refuses the focus with an error unless the window is viewable, so show() comes
    // first.
    xlib().xSetInputFocus (static_cast<::Display*> (connection), window, RevertToParent, CurrentTime);
    xlib().xSync (static_cast<::Display*> (connection), False);
}

void HostsWindow::giveTheKeysTo (void* nativeWindow)
{
    // The pointer is a window's number in disguise and is never dereferenced.
    xlib().xSetInputFocus (static_cast<::Display*> (connection),
                           (::Window) reinterpret_cast<juce::pointer_sized_uint> (nativeWindow), RevertToParent,
                           CurrentTime);
    xlib().xSync (static_cast<::Display*> (connection), False);
}

void* HostsWindow::focusedWindow() const
{
    ::Window focused = 0;
    int revert = 0;
    xlib().xGetInputFocus (static_cast<::Display*> (connection), &focused, &revert);
    return reinterpret_cast<void*> (focused);
}
} // namespace test

#endif
