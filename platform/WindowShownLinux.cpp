// JUCE's Xlib declarations and its table of Xlib's functions, through which JUCE itself calls the library.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "platform/WindowShown.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace platform
{
bool isShownOnScreen (void* nativeWindow)
{
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* display = windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;

    if (display == nullptr || nativeWindow == nullptr)
        return false;

    // A mapped window whose top-level the host has unmapped is "unviewable".
    XWindowAttributes attributes {};
    juce::XWindowSystemUtilities::ScopedXLock lock;
    return juce::X11Symbols::getInstance()->xGetWindowAttributes (
               display, (::Window) reinterpret_cast<juce::pointer_sized_uint> (nativeWindow), &attributes)
               != 0
           && attributes.map_state == IsViewable;
}
} // namespace platform
