// JUCE's Xlib declarations and its table of Xlib's functions, through which JUCE itself calls the library.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "platform/WindowErrors.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>

#include <dlfcn.h>

namespace platform
{
namespace
{
int shields = 0;

// Read by the handler on whichever thread reads the reply that carries the error; set on the message thread.
std::atomic<XErrorHandler> replacedHandler { nullptr };

/** Whether the error came in on JUCE's connection. JUCE's X code asks about windows that may be gone, and takes a
    failed call for an answer. */
bool isJucesOwn (::Display* display)
{
    const auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    return windowSystem != nullptr && display == windowSystem->getDisplay();
}

int handleError (::Display* display, XErrorEvent* error)
{
    if (isJucesOwn (display))
        return 0;

    // Xlib hands out its default handler when none was set, so there is always one to call.
    return replacedHandler.load() (display, error);
}

/** Another handler that replaced ours may call ours, so this module must then stay in memory. */
void keepThisModuleLoaded()
{
    Dl_info module {};

    if (dladdr (reinterpret_cast<void*> (&handleError), &module) != 0 && module.dli_fname != nullptr)
        dlopen (module.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
} // namespace

WindowErrorShield::WindowErrorShield()
{
    // Makes JUCE's connection, when there is none yet.
    const auto* windowSystem = juce::XWindowSystem::getInstance();

    // Ours may still stand behind a handler that was put over it: installed again, it would hand errors round a loop.
    if (shields++ > 0 || windowSystem->getDisplay() == nullptr || replacedHandler.load() != nullptr)
        return;

    replacedHandler = juce::X11Symbols::getInstance()->xSetErrorHandler (handleError);
}

WindowErrorShield::~WindowErrorShield()
{
    if (--shields > 0 || replacedHandler.load() == nullptr)
        return;

    const auto& xlib = *juce::X11Symbols::getInstance();

    // Errors are reported when their reply is read, which may be long after the call: take in those still on the way.
    if (auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating())
        if (auto* display = windowSystem->getDisplay())
            xlib.xSync (display, False);

    const auto current = xlib.xSetErrorHandler (replacedHandler.load());

    if (current == handleError)
    {
        replacedHandler = nullptr;
        return;
    }

    // Someone put a handler over ours, and may hand errors on to ours. Theirs goes back, and ours stays behind it.
    xlib.xSetErrorHandler (current);
    keepThisModuleLoaded();
}
} // namespace platform
