/*
 * Decides which trash an item goes to: the sandbox's own folder when a sandbox is set, otherwise
 * the system's. An item that does not exist is turned away first.
 */
#include "platform/Trash.h"

#include "platform/FreedesktopTrash.h"
#include "platform/Native.h"
#include "platform/Paths.h"
#include "platform/SandboxLayout.h"
#include "platform/UserFolders.h"

namespace platform
{
bool moveToTrash (const juce::File& item)
{
    if (! item.exists())
        return false;

    if (const auto sandbox = sandboxFolder(); sandbox != juce::File())
        return moveToFreedesktopTrash (item, childOf (sandbox, sandbox::trashFolder));

    return native::moveToTrash (item);
}
} // namespace platform
