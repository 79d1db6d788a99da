/*
 * Carries out the file, lock, memory and desktop requests of Native.h with direct POSIX and Linux
 * calls, next to the public functions that need a body of their own here. A failed call comes back
 * as false, null, zero, an empty File or a few words, not as an exception. The folders come from
 * XDG variables. Inside native, an unqualified folder function is the system's own, past any
 * sandbox, while doubleClickTimeMs goes through the public one and so follows the sandbox. A lock
 * lasts from tryLock until its handle is given to unlock.
 */
#include "platform/FileLock.h"
#include "platform/Files.h"
#include "platform/FreedesktopTrash.h"
#include "platform/LetterCase.h"
#include "platform/Native.h"
#include "platform/Paths.h"
#include "platform/Pointer.h"
#include "platform/UserFolders.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cwctype>
#include <string>

#include <climits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform
{
namespace
{
// The pointer leads into the File's own string, so it is valid only while that File lives
// unchanged.
const char* pathOf (const juce::File& item)
{
    return item.getFullPathName().toRawUTF8();
}

// exists() follows links, so a link whose target is gone would count as nothing without the second
// test.
bool anythingAt (const juce::File& item)
{
    return item.exists() || isLink (item);
}

/** The folder that an XDG variable names; one that is unset or relative gives the fallback below the home folder. */
juce::File baseFolder (const char* variable, const juce::StringArray& fallback)
{
    const auto path = juce::SystemStats::getEnvironmentVariable (variable, {});

    return path.startsWithChar ('/')
               ? juce::File (path)
               : descendantOf (juce::File::getSpecialLocation (juce::File::userHomeDirectory), fallback);
}

/** Null on a system without it. */
locale_t unicodeLocale()
{
    // Made once, at the first call, and kept for later ones. The unique_ptr does not call
    // freelocale on null.
    static const std::unique_ptr<std::remove_pointer_t<locale_t>, decltype (&freelocale)> locale (
        newlocale (LC_CTYPE_MASK, "C.UTF-8", nullptr), &freelocale);

    return locale.get();
}

/** JUCE would hand the name to a shell. The opener runs as a grandchild, so that nobody has to wait for it. */
void startOpener (const juce::String& pathOrAddress)
{
    const char* const arguments[] = { "xdg-open", pathOrAddress.toRawUTF8(), nullptr };
    const auto child = fork();

    if (child == 0)
    {
        // A session of its own keeps the opener clear of signals meant for the host's terminal.
        setsid();

        if (fork() == 0)
            execvp (arguments[0], const_cast<char* const*> (arguments));

        // _exit skips the host's exit handlers and leaves its copied output buffers unflushed. The
        // grandchild gets here too when execvp finds no xdg-open.
        _exit (0);
    }

    // The child ends at once, so this wait is short, and it leaves no zombie behind.
    if (child > 0)
        waitpid (child, nullptr, 0);
}
} // namespace

// Without the C.UTF-8 locale the answer depends on the process's current one.
juce::juce_wchar toUpperCase (juce::juce_wchar character)
{
    const auto wide = static_cast<wint_t> (character);
    const auto locale = unicodeLocale();
    return static_cast<juce::juce_wchar> (locale != nullptr ? towupper_l (wide, locale) : std::towupper (wide));
}

juce::juce_wchar toLowerCase (juce::juce_wchar character)
{
    const auto wide = static_cast<wint_t> (character);
    const auto locale = unicodeLocale();
    return static_cast<juce::juce_wchar> (locale != nullptr ? towlower_l (wide, locale) : std::towlower (wide));
}

// Looks at the owner's write bit alone: mode 0444 is read-only, 0644 is not. A missing file is not
// read-only. Whether this user may write is mayWrite's question.
bool isReadOnly (const juce::File& file)
{
    struct stat status = {};
    return stat (pathOf (file), &status) == 0 && (status.st_mode & S_IWUSR) == 0;
}

// Milliseconds since 1970, or 0 when stat fails. 5 s and 250,000,000 ns give 5250.
juce::int64 modificationTime (const juce::File& item)
{
    struct stat status = {};
    return stat (pathOf (item), &status) == 0 ? status.st_mtim.tv_sec * 1000 + status.st_mtim.tv_nsec / 1'000'000 : 0;
}

juce::String nameOnDisk (const juce::File& item)
{
    return anythingAt (item) ? item.getFileName() : juce::String();
}

juce::File native::commonDocumentsFolder()
{
    return baseFolder ("XDG_DATA_HOME", { ".local", "share" });
}

juce::File native::applicationDataFolder()
{
    return baseFolder ("XDG_CONFIG_HOME", { ".config" });
}

int doubleClickTimeMs()
{
    // What a desktop without a settings daemon writes, and what GTK reads.
    constexpr auto key = "gtk-double-click-time";
    constexpr int shortest = 100, longest = 5000;

    // JUCE's own, which a desktop that says nothing leaves in force.
    constexpr int juceDefault = 400;

    // A missing file loads as an empty text, so the loop finds nothing and JUCE's value stands.
    // Text that is no number reads as 0, which falls below the shortest time and is passed over.
    const auto file = descendantOf (applicationDataFolder(), { "gtk-3.0", "settings.ini" });
    juce::StringArray lines;
    lines.addLines (file.loadFileAsString());

    for (const auto& line : lines)
        if (line.upToFirstOccurrenceOf ("=", false, false).trim() == key)
            if (const auto ms = line.fromFirstOccurrenceOf ("=", false, false).trim().getIntValue();
                ms >= shortest && ms <= longest)
                return ms;

    return juceDefault;
}

bool native::move (const juce::File& from, const juce::File& to)
{
    // With RENAME_NOREPLACE the system itself refuses an existing target, so the check and the
    // move are one step.
    if (renameat2 (AT_FDCWD, pathOf (from), AT_FDCWD, pathOf (to), RENAME_NOREPLACE) == 0)
        return true;

    // Only a missing flag leads to the plain rename, which would replace a file; hence the look at
    // the target first. Any other error, such as EEXIST, is a plain failure.
    const auto fileSystemLacksTheFlag = errno == EINVAL || errno == ENOSYS;
    return fileSystemLacksTheFlag && ! anythingAt (to) && std::rename (pathOf (from), pathOf (to)) == 0;
}

native::Kind native::kindOf (const juce::File& item)
{
    struct stat status = {};

    // A link to nothing gives ENOENT and counts as nothing. A circle of links or a folder that may
    // not be searched gives another error, and so Kind::other.
    if (stat (pathOf (item), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Kind::nothing : Kind::other;

    if (S_ISREG (status.st_mode))
        return Kind::file;

    return S_ISDIR (status.st_mode) ? Kind::folder : Kind::other;
}

juce::File native::followLinks (const juce::File& item)
{
    // As many as the system itself follows.
    constexpr int mostLinks = 40;
    auto path = item.getFullPathName();

    // Forty rounds can each follow a link, and the one after them can still find the end: a chain
    // of 40 links resolves, one of 41 gives an empty File.
    for (int links = 0; links <= mostLinks; ++links)
    {
        struct stat status = {};

        // A path that lstat cannot find ends the chain too, so the missing target of a link is
        // still named.
        if (lstat (path.toRawUTF8(), &status) != 0 || ! S_ISLNK (status.st_mode))
            return juce::File (path);

        std::string target (PATH_MAX, '\0');
        const auto length = readlink (path.toRawUTF8(), target.data(), target.size());

        // readlink cuts a long target short without an error, so a full buffer may hold only part
        // of it. It also writes no terminator, which the resize below supplies.
        if (length <= 0 || (size_t) length >= target.size())
            return {};

        target.resize ((size_t) length);
        const auto next = juce::String::fromUTF8 (target.c_str());
        path = next.startsWithChar ('/') ? next
                                         : juce::File (path).getParentDirectory().getChildFile (next).getFullPathName();
    }

    return {};
}

bool native::mayWrite (const juce::File& file)
{
    return access (pathOf (file), W_OK) == 0;
}

juce::String native::writeNewFile (const juce::File& file, const juce::MemoryBlock& bytes, const juce::File& like)
{
    struct stat model = {};
    const auto replacing = stat (pathOf (like), &model) == 0;
    constexpr mode_t readAndWrite = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
    // O_EXCL refuses whatever already has the name, even a dangling link. Past this point the file
    // is known to be this call's own, so the unlink on failure removes nobody else's.
    const auto descriptor = ::open (pathOf (file), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, readAndWrite);

    if (descriptor < 0)
        return errno == ENOSPC || errno == EDQUOT ? "the disk is full" : "its folder takes no new file";

    // The permissions of the file that it replaces; a new one gets what the process's mask leaves.
    auto failed = replacing && fchmod (descriptor, model.st_mode & 07777) != 0;
    const auto* data = static_cast<const char*> (bytes.getData());
    auto left = bytes.getSize();

    while (! failed && left > 0)
    {
        const auto written = ::write (descriptor, data, left);

        if (written < 0 && errno == EINTR)
            continue;

        // A short write is no failure: if 60 of 100 bytes went out, the next round starts at byte
        // 60 with 40 left.
        failed = written <= 0;
        data += written > 0 ? written : 0;
        left -= written > 0 ? (size_t) written : 0;
    }

    // Read before fsync and close, either of which can overwrite errno.
    const auto full = failed && (errno == ENOSPC || errno == EDQUOT || errno == EFBIG);
    failed = failed || fsync (descriptor) != 0;
    // close stands first so that it runs after a failure too and the descriptor does not leak.
    failed = (::close (descriptor) != 0) || failed;

    if (! failed)
        return {};

    unlink (pathOf (file));
    return full ? "the disk is full" : "the system stopped the write";
}

bool native::replace (const juce::File& from, const juce::File& to)
{
    // rename swaps the name in one step, so a reader sees the old file or the new one. It fails
    // across file systems.
    return std::rename (pathOf (from), pathOf (to)) == 0;
}

bool native::moveToTrash (const juce::File& item)
{
    // The Trash lies in the system's data folder, by default .local/share/Trash below the home
    // folder.
    return moveToFreedesktopTrash (item, childOf (commonDocumentsFolder(), "Trash"));
}

// The lock belongs to the open descriptor, and its copies share it. O_CLOEXEC closes the copy that
// a started opener would inherit; otherwise the lock would outlive unlock for as long as the
// opener runs.
juce::int64 native::tryLock (const juce::File& lockFile)
{
    // A lock file that is already there can be locked in a folder that takes no new file.
    auto descriptor = ::open (pathOf (lockFile), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);

    if (descriptor < 0)
        descriptor = ::open (pathOf (lockFile), O_RDONLY | O_CLOEXEC);

    if (descriptor < 0)
        return FileLock::noHandle;

    // flock, unlike fcntl's locks, also keeps apart two holders in one process.
    if (flock (descriptor, LOCK_EX | LOCK_NB) != 0)
    {
        ::close (descriptor);
        return FileLock::noHandle;
    }

    return descriptor;
}

void native::unlock (juce::int64 handle)
{
    ::close (static_cast<int> (handle));
}

void native::open (const juce::File& item)
{
    startOpener (item.getFullPathName());
}

void native::open (const juce::URL& url)
{
    startOpener (url.toString (true));
}

void native::reveal (const juce::File& item)
{
    // xdg-open can only open things, not select them, so a file is shown by opening the folder
    // that holds it.
    open (item.isDirectory() ? item : item.getParentDirectory());
}

std::byte* native::mapPages (size_t bytes)
{
    // mmap reports failure as MAP_FAILED, which is not null, so it is translated here.
    auto* start = mmap (nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return start != MAP_FAILED ? static_cast<std::byte*> (start) : nullptr;
}

void native::unmapPages (std::byte* start, size_t bytes)
{
    munmap (start, bytes);
}
} // namespace platform
