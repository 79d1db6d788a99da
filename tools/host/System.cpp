/*
 * Gathers what depends on the operating system: reading the arguments, taking a picture of a
 * window, and a change to frame timing under Wine. The Windows branch and the X11 branch define
 * the same three functions, so callers need no conditions of their own.
 */
#include "tools/host/System.h"

#if JUCE_WINDOWS
#include <dxgi.h>
#include <windows.h>
#include <wrl/client.h>
#else
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace host
{

#if JUCE_WINDOWS
namespace
{

// Counted from 0: three methods of IUnknown, four of IDXGIObject and three of IDXGIOutput come
// before WaitForVBlank.
constexpr int waitForVBlankSlot = 10;
constexpr DWORD frameMs = 16;

// Called in place of WaitForVBlank, so its signature and calling convention must match that
// method's, with the object as an explicit first parameter.
HRESULT STDMETHODCALLTYPE waitOneFrame (IDXGIOutput*)
{
    Sleep (frameMs);
    return S_OK;
}

} // namespace

juce::StringArray readArguments (int, char**)
{
    // JUCE asks Windows for the command line as Unicode; argv comes in the ANSI code page, which
    // may lack characters of a file name.
    return juce::JUCEApplicationBase::getCommandLineParameterArray();
}

void keepWindowsPaintingUnderWine()
{
    // Wine's ntdll exports this function and that of Windows does not, so on Windows itself
    // nothing is changed.
    if (GetProcAddress (GetModuleHandleW (L"ntdll"), "wine_get_version") == nullptr)
        return;

    Microsoft::WRL::ComPtr<IDXGIFactory> factory;
    Microsoft::WRL::ComPtr<IDXGIAdapter> adapter;
    Microsoft::WRL::ComPtr<IDXGIOutput> output;

    if (FAILED (CreateDXGIFactory (__uuidof(IDXGIFactory), reinterpret_cast<void**> (factory.GetAddressOf())))
        || FAILED (factory->EnumAdapters (0, &adapter)) || FAILED (adapter->EnumOutputs (0, &output)))
        return;

    // All outputs share one virtual table.
    auto* slot = *reinterpret_cast<decltype (&waitOneFrame)**> (output.Get()) + waitForVBlankSlot;

    // The table is normally write-protected, so the page is opened for the one write and then gets
    // its old protection back. The new entry stays for the life of the process.
    if (DWORD protection = 0; VirtualProtect (slot, sizeof (*slot), PAGE_READWRITE, &protection))
    {
        *slot = waitOneFrame;
        VirtualProtect (slot, sizeof (*slot), protection, &protection);
    }
}

juce::Image captureWindow (const juce::Component& window)
{
    return juce::createSnapshotOfNativeWindow (window.getWindowHandle());
}
#else
juce::StringArray readArguments (int argc, char** argv)
{
    juce::StringArray arguments;

    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    return arguments;
}

void keepWindowsPaintingUnderWine() {}

// JUCE's own snapshot reads an uninitialised flag when it is freed, and may then remove somebody's shared memory.
juce::Image captureWindow (const juce::Component& window)
{
    // Window ids hold for the whole X server, so JUCE's handle also works on this separate
    // connection, which is closed on each return.
    const std::unique_ptr<Display, decltype (&XCloseDisplay)> display (XOpenDisplay (nullptr), &XCloseDisplay);
    const auto handle = reinterpret_cast<Window> (window.getWindowHandle());
    XWindowAttributes size {};

    if (display == nullptr || XGetWindowAttributes (display.get(), handle, &size) == 0)
        return {};

    // X refuses to read a window that is partly off the screen. The empty image returned then
    // leads to the Failure in saveScreenshot.
    auto* pixels =
        XGetImage (display.get(), handle, 0, 0, (unsigned) size.width, (unsigned) size.height, AllPlanes, ZPixmap);

    if (pixels == nullptr)
        return {};

    juce::Image picture (juce::Image::RGB, size.width, size.height, false, juce::SoftwareImageType());

    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            picture.setPixelAt (x, y, juce::Colour ((juce::uint32) XGetPixel (pixels, x, y)).withAlpha (1.0f));

    // The image from XGetImage belongs to the caller; the picture has its own copy of the pixels
    // by now.
    XDestroyImage (pixels);
    return picture;
}
#endif

} // namespace host
