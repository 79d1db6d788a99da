#include "platform/FileLock.h"
#include "platform/Files.h"
#include "platform/LetterCase.h"
#include "platform/Native.h"
#include "platform/Pointer.h"

#include <windows.h>

namespace platform
{
namespace
{
const wchar_t* pathOf (const juce::File& item)
{
    return item.getFullPathName().toWideCharPointer();
}

juce::juce_wchar mapCase (juce::juce_wchar character, DWORD mapping)
{
    if (character > 0xffff)
        return character;

    auto wide = static_cast<wchar_t> (character);
    LCMapStringW (LOCALE_INVARIANT, mapping, &wide, 1, &wide, 1);
    return wide;
}

constexpr juce::juce_wchar firstNonAscii = 0x80;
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

bool native::replaceTarget (const juce::TemporaryFile& temporary)
{
    if (! temporary.overwriteTargetFileWithTemporary())
        return false;

    temporary.getTargetFile().setReadOnly (false);
    return true;
}

bool native::moveToTrash (const juce::File& item)
{
    return item.moveToTrash() && ! item.exists();
}

juce::int64 native::tryLock (const juce::File& lockFile)
{
    constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    auto file = CreateFileW (pathOf (lockFile), GENERIC_READ | GENERIC_WRITE, shareAll, nullptr, OPEN_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);

    // A lock file that is already there can be locked in a folder that takes no new file.
    if (file == INVALID_HANDLE_VALUE)
        file = CreateFileW (pathOf (lockFile), GENERIC_READ, shareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                            nullptr);

    if (file == INVALID_HANDLE_VALUE)
        return FileLock::noHandle;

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
    return static_cast<std::byte*> (VirtualAlloc (nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
}

void native::unmapPages (std::byte* start, size_t)
{
    VirtualFree (start, 0, MEM_RELEASE);
}
} // namespace platform
