// JUCE's Xlib declarations and its table of Xlib's functions, through which JUCE itself calls the library.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "platform/WindowShown.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Where JUCE declares the call by which a host's run loop has it handle a connection that has something to read.
#if __has_include(<juce_events/native/juce_EventLoopInternal_linux.h>)
#include <juce_events/native/juce_EventLoopInternal_linux.h>
#else
#include <juce_events/native/juce_linux_EventLoopInternal.h>
#endif

namespace platform
{
namespace
{
::Display* jucesDisplay()
{
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    return windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;
}

::Window toWindow (void* nativeWindow)
{
    return (::Window) reinterpret_cast<juce::pointer_sized_uint> (nativeWindow);
}

/** What the window manager says of a top-level window that it looks after: WithdrawnState, NormalState or
    IconicState. WithdrawnState for any other window. */
long managedState (::Display* display, ::Window window)
{
    const auto& xlib = *juce::X11Symbols::getInstance();
    const auto wmState = xlib.xInternAtom (display, "WM_STATE", True);

    if (wmState == None)
        return WithdrawnState;

    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long state = WithdrawnState;

    if (xlib.xGetWindowProperty (display, window, wmState, 0, 1, False, wmState, &type, &format, &items, &after, &data)
            == Success
        && data != nullptr)
    {
        if (format == 32 && items == 1)
            state = reinterpret_cast<const long*> (data)[0];

        xlib.xFree (data);
    }

    return state;
}
} // namespace

bool isShownOnScreen (void* nativeWindow)
{
    auto* display = jucesDisplay();

    if (display == nullptr || nativeWindow == nullptr)
        return false;

    // A mapped window whose top-level the host has unmapped is "unviewable".
    XWindowAttributes attributes {};
    juce::XWindowSystemUtilities::ScopedXLock lock;
    return juce::X11Symbols::getInstance()->xGetWindowAttributes (display, toWindow (nativeWindow), &attributes) != 0
           && attributes.map_state == IsViewable;
}

bool isSetAsideByWindowManager (void* nativeWindow)
{
    auto* display = jucesDisplay();

    if (display == nullptr || nativeWindow == nullptr)
        return false;

    const auto& xlib = *juce::X11Symbols::getInstance();
    juce::XWindowSystemUtilities::ScopedXLock lock;

    // A window manager marks a top-level that it hides as iconic, and one that the host hides as withdrawn.
    for (auto window = toWindow (nativeWindow); window != None;)
    {
        if (managedState (display, window) == IconicState)
            return true;

        ::Window root = None, parent = None;
        ::Window* children = nullptr;
        unsigned int count = 0;

        if (xlib.xQueryTree (display, window, &root, &parent, &children, &count) == 0)
            return false;

        if (children != nullptr)
            xlib.xFree (children);

        window = parent == root ? None : parent;
    }

    return false;
}

void handleEventsReadWithAnAnswer()
{
    auto* display = jucesDisplay();

    if (display == nullptr)
        return;

    const auto& xlib = *juce::X11Symbols::getInstance();

    {
        juce::XWindowSystemUtilities::ScopedXLock lock;

        if (xlib.xEventsQueued (display, QueuedAlready) == 0)
            return;
    }

    // As the host's run loop does when the connection has something to read. JUCE's handler takes what is queued and
    // stops when nothing is left, without waiting.
    juce::MessageManager::callAsync (
        [display]
        {
            if (jucesDisplay() == display)
                juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (
                    juce::X11Symbols::getInstance()->xConnectionNumber (display));
        });
}
} // namespace platform
