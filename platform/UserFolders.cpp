/*
 * Picks each folder afresh at every call: a fixed child of the sandbox when one is set, otherwise
 * the system's own folder. Nothing is created here.
 */
#include "platform/UserFolders.h"

#include "platform/Native.h"
#include "platform/Paths.h"
#include "platform/SandboxLayout.h"

namespace platform
{
juce::File sandboxFolder()
{
    const auto path = juce::SystemStats::getEnvironmentVariable (sandbox::variable, {});
    // An unset variable reads as empty text, which is no absolute path, and so means no sandbox,
    // as a relative path does.
    return juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File();
}

juce::File commonDocumentsFolder()
{
    const auto sandbox = sandboxFolder();
    return sandbox != juce::File() ? childOf (sandbox, sandbox::documentsFolder) : native::commonDocumentsFolder();
}

juce::File applicationDataFolder()
{
    const auto sandbox = sandboxFolder();
    return sandbox != juce::File() ? childOf (sandbox, sandbox::applicationDataFolder)
                                   : native::applicationDataFolder();
}
} // namespace platform
