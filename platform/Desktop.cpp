/*
 * Sends each request to open or show something to the sandbox's log when there is a sandbox, and
 * otherwise to the native call.
 */
#include "platform/Desktop.h"

#include "platform/Native.h"
#include "platform/Paths.h"
#include "platform/SandboxLayout.h"
#include "platform/UserFolders.h"

namespace platform
{
namespace
{
/** True when there is a sandbox, which then has the request in its log. */
bool divertToSandbox (const juce::String& request)
{
    const auto log = childOf (sandboxFolder(), sandbox::desktopLog);

    if (log == juce::File())
        return false;

    log.appendText (request + "\n");
    return true;
}
} // namespace

void openFile (const juce::File& item)
{
    // The test for existence comes first, so a missing item is neither logged nor opened.
    if (item.exists() && ! divertToSandbox ("open " + item.getFullPathName()))
        native::open (item);
}

void openUrl (const juce::URL& url)
{
    if (! divertToSandbox ("open " + url.toString (true)))
        native::open (url);
}

void revealFile (const juce::File& item)
{
    // Only an empty File is dropped here: an item that does not exist is still logged or passed
    // on.
    if (item != juce::File() && ! divertToSandbox ("reveal " + item.getFullPathName()))
        native::reveal (item);
}
} // namespace platform
