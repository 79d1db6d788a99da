/*
 * Answers the same requests as NativeLinux.cpp through the Win32 API, and through JUCE where its
 * own function is enough. Paths go to the wide-character calls, and a failure comes back as false,
 * null, an empty File or a few words. GetLastError holds only until another call changes it, so it
 * is read before any clean-up. tryLock gives out an open handle as a number, which unlock must
 * close; mapPages and unmapPages pair up in the same way.
 */
#include "platform/FileLock.h"
#include "platform/Files.h"
#include "platform/LetterCase.h"
#include "platform/Native.h"
#include "platform/Pointer.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace platform
{
namespace
{
// Points into storage of the File's own string, so the File must outlive the use of the pointer.
const wchar_t* pathOf (const juce::File& item)
{
    return item.getFullPathName().toWideCharPointer();
}

juce::juce_wchar mapCase (juce::juce_wchar character, DWORD mapping)
{
    // A character beyond the basic plane does not fit in one 16-bit wchar_t, so it stays as it is.
    if (character > 0xffff)
        return character;

    auto wide = static_cast<wchar_t> (character);
    // The case mappings allow source and destination to be the same buffer. The invariant locale
    // keeps the result independent of the user's language.
    LCMapStringW (LOCALE_INVARIANT, mapping, &wide, 1, &wide, 1);
    return wide;
}

constexpr juce::juce_wchar firstNonAscii = 0x80;
// 32, the gap between the two cases in ASCII: 'q' is 113, and 113 - 32 = 81 is 'Q'.
constexpr juce::juce_wchar caseDistance = 'a' - 'A';
} // namespace

juce::juce_wchar toUpperCase (juce::juce_wchar character)
{
    if (character >= firstNonAscii)
        return mapCase (character, LCMAP_UPPERCASE);

    return character >= 'a' && character <= 'z' ? character - caseDistance : character;
}

juce::juce_wchar toLowerCase (juce::juce_wchar character)
{
    if (character >= firstNonAscii)
        return mapCase (character, LCMAP_LOWERCASE);

    return character >= 'A' && character <= 'Z' ? character + caseDistance : character;
}

// A file whose attributes cannot be read, such as a missing one, does not count as read-only.
bool isReadOnly (const juce::File& file)
{
    const auto attributes = GetFileAttributesW (pathOf (file));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

juce::int64 modificationTime (const juce::File& item)
{
    return item.getLastModificationTime().toMilliseconds();
}

juce::String nameOnDisk (const juce::File& item)
{
    WIN32_FIND_DATAW entry {};
    // The search returns the name as the folder stores it: asked for "readme.TXT", it finds
    // "ReadMe.txt". When no match has exactly the wanted spelling, the last one found is returned.
    const auto search = FindFirstFileW (pathOf (item), &entry);

    if (search == INVALID_HANDLE_VALUE)
        return {};

    const auto wanted = item.getFileName();
    juce::String found (entry.cFileName);

    // A folder that is set to tell letter cases apart can hold several matches.
    while (found != wanted && FindNextFileW (search, &entry))
        found = entry.cFileName;

    FindClose (search);
    return found;
}

juce::File native::commonDocumentsFolder()
{
    return juce::File::getSpecialLocation (juce::File::commonDocumentsDirectory);
}

int doubleClickTimeMs()
{
    return (int) GetDoubleClickTime();
}

juce::File native::applicationDataFolder()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
}

bool native::move (const juce::File& from, const juce::File& to)
{
    // juce::File::moveFileTo would first delete whatever stands at `to`.
    return MoveFileW (pathOf (from), pathOf (to)) != FALSE;
}

native::Kind native::kindOf (const juce::File& item)
{
    const auto attributes = GetFileAttributesW (pathOf (item));

    if (attributes == INVALID_FILE_ATTRIBUTES)
    {
        const auto error = GetLastError();
        // Only these two errors mean that the path is free. Another one, such as a denied access,
        // says nothing of the kind and gives Kind::other.
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? Kind::nothing : Kind::other;
    }

    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return Kind::folder;

    // Devices and pipes answer to names too, and only an open handle tells them from a file on a disk.
    const auto handle = CreateFileW (pathOf (item), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);

    if (handle == INVALID_HANDLE_VALUE)
        return Kind::other;

    // The handle was opened with no access rights, which is enough to ask for its type and does
    // not need permission to read the file.
    const auto type = GetFileType (handle);
    CloseHandle (handle);
    return type == FILE_TYPE_DISK ? Kind::file : Kind::other;
}

juce::File native::followLinks (const juce::File& item)
{
    const auto attributes = GetFileAttributesW (pathOf (item));

    if (attributes == INVALID_FILE_ATTRIBUTES)
    {
        // Listed, and yet not there: a link that leads round in a circle or to nothing.
        WIN32_FIND_DATAW entry {};
        const auto search = FindFirstFileW (pathOf (item), &entry);

        // Not listed in its folder either, so there is no link to follow and the path itself is
        // the answer.
        if (search == INVALID_HANDLE_VALUE)
            return item;

        FindClose (search);
        return {};
    }

    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        return item;

    // Opened without FILE_FLAG_OPEN_REPARSE_POINT, so the system follows the whole chain and the
    // handle belongs to its end. The backup flag is what lets a folder be opened.
    const auto handle = CreateFileW (pathOf (item), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);

    if (handle == INVALID_HANDLE_VALUE)
        return {};

    std::wstring path (32768, L'\0');
    const auto length = GetFinalPathNameByHandleW (handle, path.data(), (DWORD) path.size(), VOLUME_NAME_DOS);
    CloseHandle (handle);

    // Zero is a failure. When the buffer is too small, the call returns the size it needs, which
    // is then at least the buffer's own.
    if (length == 0 || length >= path.size())
        return {};

    path.resize (length);

    // The final path comes with the prefix of long paths, which JUCE does not take.
    const std::wstring_view longPrefix = L"\\\\?\\", networkPrefix = L"\\\\?\\UNC\\";

    // The network prefix starts with the long one, so it has to be tested first.
    // \\?\UNC\server\share becomes \\server\share, where the other branch would leave
    // UNC\server\share. \\?\C:\a.txt becomes C:\a.txt.
    if (path.starts_with (networkPrefix))
        path = L"\\\\" + path.substr (networkPrefix.size());
    else if (path.starts_with (longPrefix))
        path = path.substr (longPrefix.size());

    return juce::File (juce::String (path.c_str()));
}

bool native::mayWrite (const juce::File&)
{
    // The replacement itself finds out, and fails with the old file whole.
    return true;
}

// The file to be replaced is not consulted here: the new one gets the default permissions, which
// it inherits from its folder.
juce::String native::writeNewFile (const juce::File& file, const juce::MemoryBlock& bytes, const juce::File&)
{
    // CREATE_NEW fails when the name is taken, so the deletion at the end only ever meets a file
    // made here. A share mode of 0 keeps others from opening it before it is complete.
    const auto handle =
        CreateFileW (pathOf (file), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);

    if (handle == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_DISK_FULL ? "the disk is full" : "its folder takes no new file";

    const auto* data = static_cast<const char*> (bytes.getData());
    auto left = bytes.getSize();
    auto failed = false;

    while (! failed && left > 0)
    {
        // WriteFile takes a 32-bit length, so large data goes out in pieces of at most 1 GiB: 2.5
        // GiB takes at least three rounds.
        const auto chunk = (DWORD) std::min<size_t> (left, 1 << 30);
        DWORD written = 0;
        failed = ! WriteFile (handle, data, chunk, &written, nullptr) || written == 0;
        data += written;
        left -= written;
    }

    // Must come before the flush and the close, which can change the last error.
    const auto full = failed && (GetLastError() == ERROR_DISK_FULL || GetLastError() == ERROR_HANDLE_DISK_FULL);
    failed = ! FlushFileBuffers (handle) || failed;
    // The call stands first so that the handle is closed after a failure too. DeleteFileW below
    // could not remove the file while this unshared handle was open.
    failed = ! CloseHandle (handle) || failed;

    if (! failed)
        return {};

    DeleteFileW (pathOf (file));
    return full ? "the disk is full" : "the system stopped the write";
}

bool native::replace (const juce::File& from, const juce::File& to)
{
    // A virus scanner may hold the new file for a moment. A few short tries keep the wait below what a user sees.
    constexpr int tries = 3, pauseMs = 15;

    for (int attempt = 0; attempt < tries; ++attempt)
    {
        // Without MOVEFILE_COPY_ALLOWED a move to another volume fails instead of turning into a
        // copy. MOVEFILE_WRITE_THROUGH returns only once the move is on the disk.
        if (MoveFileExW (pathOf (from), pathOf (to), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;

        // No pause follows the last try, so the pauses add up to 2 x 15 = 30 ms at most.
        if (attempt + 1 < tries)
            Sleep (pauseMs);
    }

    return false;
}

bool native::moveToTrash (const juce::File& item)
{
    // JUCE's yes counts only when the item is really gone from its place.
    return item.moveToTrash() && ! item.exists();
}

juce::int64 native::tryLock (const juce::File& lockFile)
{
    // Everyone may open the file; the lock on its byte, not the opening, decides who holds it.
    constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    auto file = CreateFileW (pathOf (lockFile), GENERIC_READ | GENERIC_WRITE, shareAll, nullptr, OPEN_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);

    // A lock file that is already there can be locked in a folder that takes no new file.
    if (file == INVALID_HANDLE_VALUE)
        file = CreateFileW (pathOf (lockFile), GENERIC_READ, shareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                            nullptr);

    if (file == INVALID_HANDLE_VALUE)
        return FileLock::noHandle;

    // All zeros means offset 0, and the length of 1 below makes it the first byte. Windows locks
    // ranges past a file's end too, so an empty file will do.
    OVERLAPPED firstByte {};

    if (! LockFileEx (file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &firstByte))
    {
        CloseHandle (file);
        return FileLock::noHandle;
    }

    return reinterpret_cast<juce::int64> (file);
}

void native::unlock (juce::int64 handle)
{
    // Closing the handle lets the lock go.
    CloseHandle (reinterpret_cast<HANDLE> (handle));
}

void native::open (const juce::File& item)
{
    item.startAsProcess();
}

void native::open (const juce::URL& url)
{
    url.launchInDefaultBrowser();
}

void native::reveal (const juce::File& item)
{
    item.revealToUser();
}

std::byte* native::mapPages (size_t bytes)
{
    // Reserves and commits in one call. Committed pages start as zeros, and a refusal is null, as
    // the header asks.
    return static_cast<std::byte*> (VirtualAlloc (nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
}

void native::unmapPages (std::byte* start, size_t)
{
    // MEM_RELEASE demands a size of 0 and the very address that VirtualAlloc returned, and gives
    // back the whole block.
    VirtualFree (start, 0, MEM_RELEASE);
}
} // namespace platform
