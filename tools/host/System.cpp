#include "tools/host/System.h"

#include <juce_events/juce_events.h>

#if JUCE_WINDOWS
#include <dxgi.h>
#include <windows.h>
#include <wrl/client.h>
#endif

namespace host
{

#if JUCE_WINDOWS
namespace
{

constexpr int waitForVBlankSlot = 10;
constexpr DWORD frameMs = 16;

HRESULT STDMETHODCALLTYPE waitOneFrame (IDXGIOutput*)
{
    Sleep (frameMs);
    return S_OK;
}

} // namespace

juce::StringArray readArguments (int, char**)
{
    return juce::JUCEApplicationBase::getCommandLineParameterArray();
}

void keepWindowsPaintingUnderWine()
{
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

    if (DWORD protection = 0; VirtualProtect (slot, sizeof (*slot), PAGE_READWRITE, &protection))
    {
        *slot = waitOneFrame;
        VirtualProtect (slot, sizeof (*slot), protection, &protection);
    }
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
#endif

} // namespace host
