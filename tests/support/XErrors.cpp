// JUCE's Xlib declarations and its table of Xlib's functions: before any of JUCE's headers.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "tests/support/XErrors.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

#if JUCE_LINUX

namespace test::xerrors
{
namespace
{
const juce::X11Symbols& xlib()
{
    // Calls go through the function pointers that JUCE loaded, so this code uses the same Xlib as
    // JUCE.
    return *juce::X11Symbols::getInstance();
}

::Display* display (Connection connection)
{
    return static_cast<::Display*> (connection);
}

::Window rootWindow (::Display* connection)
{
    return xlib().xRootWindow (connection, xlib().xDefaultScreen (connection));
}

::Window goneWindow (::Display* connection)
{
    // An InputOnly window must have depth 0 and border width 0, or the server refuses it.
    XSetWindowAttributes attributes {};
    const auto window =
        xlib().xCreateWindow (connection, rootWindow (connection), 0, 0, 1, 1, 0, 0, InputOnly,
                              xlib().xDefaultVisual (connection, xlib().xDefaultScreen (connection)), 0, &attributes);
    // The number outlives the window, so a later request that names it fails with BadWindow.
    xlib().xDestroyWindow (connection, window);
    return window;
}

int exitAsAHostWould (::Display*, XErrorEvent*)
{
    // Leaves without running exit handlers or destructors, which could change the exit code or
    // hang.
    std::_Exit (hostsExitCode);
}

// Xlib passes its handlers no data of the caller's, so the list is reached through this pointer
// and must outlive the handler's use.
std::vector<Connection>* notes = nullptr;

int note (::Display* connection, XErrorEvent*)
{
    notes->push_back (connection);
    return 0;
}
} // namespace

Handler setHandler (Handler handler)
{
    // A null handler brings back Xlib's default one.
    return reinterpret_cast<Handler> (xlib().xSetErrorHandler (reinterpret_cast<XErrorHandler> (handler)));
}

Handler endTheProcess()
{
    return reinterpret_cast<Handler> (&exitAsAHostWould);
}

Handler noteTheConnection (std::vector<Connection>& list)
{
    notes = &list;
    return reinterpret_cast<Handler> (&note);
}

Connection jucesConnection()
{
    return juce::XWindowSystem::getInstance()->getDisplay();
}

Connection openConnection()
{
    return xlib().xOpenDisplay (nullptr);
}

void closeConnection (Connection connection)
{
    xlib().xCloseDisplay (display (connection));
}

void askAboutAGoneWindow (Connection connection)
{
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    // XQueryTree waits for the reply, so the handler has run when it returns. On failure it
    // allocates no children, which leaves nothing to free.
    xlib().xQueryTree (display (connection), goneWindow (display (connection)), &root, &parent, &children, &count);
    xlib().xSync (display (connection), False);
}

void letJuceAskAboutAGoneWindow()
{
    auto* const connection = display (jucesConnection());
    juce::XWindowSystem::getInstance()->isParentWindowOf (rootWindow (connection), goneWindow (connection));
    xlib().xSync (connection, False);
}

void destroyBehindJucesBack (void* windowHandle)
{
    auto* const other = display (openConnection());
    xlib().xDestroyWindow (other, (::Window) reinterpret_cast<juce::pointer_sized_uint> (windowHandle));
    // Waits until the server has destroyed the window, so JUCE's next call on it is sure to fail.
    xlib().xSync (other, False);
    closeConnection (other);
}
} // namespace test::xerrors

#endif
