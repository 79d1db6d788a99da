/*
 * Sends the plug-in's files, Trash and desktop requests to a randomly named temporary folder,
 * whose path is published in an environment variable. The constructor sets the one root that the
 * static functions build their paths from, so they need a ProcessSandbox to have been made first.
 * The scoped helpers change a variable or a folder's permissions and undo that in their
 * destructors, while what lockFile() and blockFolder() do inside the root lasts until clear() or
 * the sandbox's destructor.
 */
#include "tests/support/ProcessSandbox.h"

#include "platform/SandboxLayout.h"

#include <random>

#if JUCE_WINDOWS
#include <windows.h>

#include <sddl.h>
#else
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace test
{
namespace
{
#if JUCE_WINDOWS
void setVariable (const juce::String& name, const juce::String& value)
{
    // An empty value removes the variable here too, as the other branch does explicitly.
    _wputenv_s (name.toWideCharPointer(), value.toWideCharPointer());
}

/** Windows ignores a folder's read-only attribute; its access list is what counts. */
void setFolderWritable (const juce::File& folder, bool writable)
{
    // Both lists shut out what the parent folder would pass on. The second gives everyone read and
    // execute on the folder itself, but full access to what is inside, so files already there can
    // still be changed.
    const auto* everyoneMay = writable ? L"D:P(A;OICI;FA;;;WD)" : L"D:P(A;;FRFX;;;WD)(A;OICIIO;FA;;;WD)";
    PSECURITY_DESCRIPTOR descriptor = nullptr;

    if (ConvertStringSecurityDescriptorToSecurityDescriptorW (everyoneMay, SDDL_REVISION_1, &descriptor, nullptr))
        SetFileSecurityW (folder.getFullPathName().toWideCharPointer(), DACL_SECURITY_INFORMATION, descriptor);

    LocalFree (descriptor);
}

void obeyFilePermissions() {}
#else
void setVariable (const juce::String& name, const juce::String& value)
{
    if (value.isEmpty())
        unsetenv (name.toRawUTF8());
    else
        setenv (name.toRawUTF8(), value.toRawUTF8(), 1);
}

void setFolderWritable (const juce::File& folder, bool writable)
{
    // Read and execute without write: the owner can list and enter the folder, but not add, rename
    // or remove entries.
    chmod (folder.getFullPathName().toRawUTF8(), writable ? S_IRWXU : S_IRUSR | S_IXUSR);
}

/** Gives up root's right to ignore them, for this thread and those it starts. */
void obeyFilePermissions()
{
    // Process 0 means the calling thread. Version 3 splits the capabilities into 32-bit halves,
    // and both of those dropped below have numbers under 32, so they sit in the first.
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct capabilities[_LINUX_CAPABILITY_U32S_3] {};

    if (syscall (SYS_capget, &header, capabilities) == 0)
    {
        capabilities[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        syscall (SYS_capset, &header, capabilities);
    }
}
#endif

juce::File root;

juce::File inRoot (const char* name)
{
    // Without a ProcessSandbox there is nothing safe to hand out, let alone to delete.
    if (root == juce::File())
        std::abort();

    return root.getChildFile (name);
}

void remove (const juce::File& item)
{
    // A link is deleted as such and not followed, so nothing outside the tree is touched.
    if (! item.isSymbolicLink())
    {
        if (item.isDirectory())
        {
            // Entries can't be removed from a folder that is still locked, so it is opened before
            // its children are deleted.
            setFolderWritable (item, true);

            for (const auto& child : item.findChildFiles (juce::File::findFilesAndDirectories, false))
                remove (child);
        }

        // Windows refuses to delete a file that is marked read-only.
        item.setReadOnly (false);
    }

    item.deleteFile();
}

juce::StringArray desktopRequests (const juce::String& prefix)
{
    juce::StringArray requests;

    for (const auto& line : juce::StringArray::fromLines (inRoot (platform::sandbox::desktopLog).loadFileAsString()))
        if (line.startsWith (prefix))
            requests.add (line.substring (prefix.length()));

    return requests;
}
} // namespace

ProcessSandbox::ProcessSandbox()
{
    // Comes before other threads start, because threads take over the rights of the one that
    // starts them.
    obeyFilePermissions();

    // A short name: Windows paths end at 260 characters.
    root = juce::File::getSpecialLocation (juce::File::tempDirectory)
               .getChildFile ("t519-" + juce::String::toHexString (static_cast<juce::int64> (std::random_device()())));

    setVariable (platform::sandbox::variable, root.getFullPathName());
    clear();
}

ProcessSandbox::~ProcessSandbox()
{
    remove (root);
}

void ProcessSandbox::clear()
{
    // The parent of the scratch folder is the root. Getting there through inRoot() aborts when no
    // root is set, before anything is deleted.
    remove (scratch().getParentDirectory());

    // The Trash and the desktop log are not made again, so both start out missing, even after
    // blockFolder() on the Trash.
    for (const auto& folder : { documents(), applicationData(), scratch() })
        folder.createDirectory();
}

juce::File ProcessSandbox::documents()
{
    return inRoot (platform::sandbox::documentsFolder);
}

juce::File ProcessSandbox::applicationData()
{
    return inRoot (platform::sandbox::applicationDataFolder);
}

juce::File ProcessSandbox::trash()
{
    return inRoot (platform::sandbox::trashFolder);
}

juce::File ProcessSandbox::scratch()
{
    return inRoot ("Scratch");
}

juce::Array<juce::File> ProcessSandbox::trashContents()
{
    auto items = trash().getChildFile ("files").findChildFiles (juce::File::findFilesAndDirectories, false);
    items.sort();
    return items;
}

juce::StringArray ProcessSandbox::opened()
{
    return desktopRequests ("open ");
}

juce::StringArray ProcessSandbox::revealed()
{
    return desktopRequests ("reveal ");
}

// A missing variable is remembered as empty, which makes the destructor remove it again.
ScopedEnvironment::ScopedEnvironment (const juce::String& variableName, const juce::String& value)
    : name (variableName), oldValue (juce::SystemStats::getEnvironmentVariable (name, {}))
{
    setVariable (name, value);
}

ScopedEnvironment::~ScopedEnvironment()
{
    setVariable (name, oldValue);
}

ReadOnlyFolder::ReadOnlyFolder (const juce::File& folderToLock) : folder (folderToLock)
{
    setFolderWritable (folder, false);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    // Grants full access again, whatever the permissions were before.
    setFolderWritable (folder, true);
}

void lockFile (const juce::File& file)
{
    file.create();
    file.setReadOnly (true);
}

void blockFolder (const juce::File& folder)
{
    // Whatever is there goes first, contents included, since create() leaves an existing item as
    // it is.
    remove (folder);
    folder.create();
}
} // namespace test
