/*
 * Counts the heap allocations that one thread makes while a function runs, by standing between
 * callers and the C library's allocator. allocationsIn records which thread to watch, and the
 * allocating hooks call countAllocation, which compares the running thread with it before adding
 * one. A sanitizer build has no hooks, Linux defines malloc and operator new in the program
 * itself, and Windows rewrites the import table of a loaded module. There countAllocationsOf has
 * to run before a measurement, or the module's calls go uncounted.
 */
#include "tests/bundle/AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <new>

namespace
{
// Not thread_local: MinGW's own code for that calls malloc.
std::atomic<juce::Thread::ThreadID> countedThread { nullptr };
std::atomic<int> numAllocations { 0 };

// Runs inside malloc, so it must not allocate, or it would call itself without end. In a sanitizer
// build nothing calls it, hence the attribute.
[[maybe_unused]] void countAllocation()
{
    if (countedThread != nullptr && juce::Thread::getCurrentThreadId() == countedThread)
        ++numAllocations;
}
} // namespace

namespace test
{

// One measurement at a time: the watched thread is a single global, so a nested call would end the
// outer count on its return.
int allocationsIn (const std::function<void()>& function)
{
    // The counter is never reset. With 7 counted earlier and 3 made by `function`, it goes from 7
    // to 10 and the result is 3.
    const int before = numAllocations;
    countedThread = juce::Thread::getCurrentThreadId();
    function();
    countedThread = nullptr;
    return numAllocations - before;
}

} // namespace test

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

int test::countAllocationsOf (juce::DynamicLibrary&)
{
    return 0;
}

#elif JUCE_LINUX

// The program's definitions come first in every module's lookup, the loaded bundle's and the C++ library's included.
extern "C" {
// glibc's own entry points. The definitions below go through these, as calling malloc from malloc
// would recurse.
void* __libc_malloc (size_t);
void* __libc_calloc (size_t, size_t);
void* __libc_realloc (void*, size_t);
void* __libc_memalign (size_t, size_t);
void* __libc_valloc (size_t);
void* __libc_pvalloc (size_t);
void __libc_free (void*);

void* malloc (size_t size)
{
    countAllocation();
    return __libc_malloc (size);
}

void* calloc (size_t count, size_t size)
{
    countAllocation();
    return __libc_calloc (count, size);
}

void* realloc (void* block, size_t size)
{
    countAllocation();
    return __libc_realloc (block, size);
}

void* memalign (size_t alignment, size_t size)
{
    countAllocation();
    return __libc_memalign (alignment, size);
}

void* aligned_alloc (size_t alignment, size_t size)
{
    countAllocation();
    return __libc_memalign (alignment, size);
}

int posix_memalign (void** block, size_t alignment, size_t size)
{
    countAllocation();

    // With 8-byte pointers, 24 passes the first test, but 24 & 23 is 16, so it is refused; 16 & 15
    // is 0, so 16 goes on. A refusal leaves *block untouched.
    if (alignment % sizeof (void*) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;

    void* const allocated = __libc_memalign (alignment, size);

    if (allocated == nullptr)
        return ENOMEM;

    *block = allocated;
    return 0;
}

void* valloc (size_t size)
{
    countAllocation();
    return __libc_valloc (size);
}

void* pvalloc (size_t size)
{
    countAllocation();
    return __libc_pvalloc (size);
}

// Not counted; it is here so that blocks from the functions above go back to the allocator that
// made them.
void free (void* block)
{
    __libc_free (block);
}
}

namespace
{
// An alignment of 0 means that none was asked for. A size of 0 becomes 1, because operator new
// must not return null even then. Going through the malloc above would count the same request
// twice.
void* allocate (std::size_t size, std::size_t alignment = 0)
{
    countAllocation();
    void* const block =
        alignment == 0 ? __libc_malloc (size == 0 ? 1 : size) : __libc_memalign (alignment, size == 0 ? 1 : size);

    if (block == nullptr)
        throw std::bad_alloc();

    return block;
}

// An exception leaving a noexcept function would end the program, so it is caught here and becomes
// the null that the nothrow forms promise.
void* allocateOrNull (std::size_t size, std::size_t alignment = 0) noexcept
{
    try
    {
        return allocate (size, alignment);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}
} // namespace

void* operator new (std::size_t size)
{
    return allocate (size);
}
void* operator new[] (std::size_t size)
{
    return allocate (size);
}
void* operator new (std::size_t size, std::align_val_t alignment)
{
    return allocate (size, (std::size_t) alignment);
}
void* operator new[] (std::size_t size, std::align_val_t alignment)
{
    return allocate (size, (std::size_t) alignment);
}
void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    return allocateOrNull (size);
}
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept
{
    return allocateOrNull (size);
}
void* operator new (std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocateOrNull (size, (std::size_t) alignment);
}
void* operator new[] (std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocateOrNull (size, (std::size_t) alignment);
}

// glibc frees plain and aligned blocks alike, so the forms of delete can ignore size and
// alignment. A null block does nothing.
void operator delete (void* block) noexcept
{
    __libc_free (block);
}
void operator delete[] (void* block) noexcept
{
    __libc_free (block);
}
void operator delete (void* block, std::size_t) noexcept
{
    __libc_free (block);
}
void operator delete[] (void* block, std::size_t) noexcept
{
    __libc_free (block);
}
void operator delete (void* block, std::align_val_t) noexcept
{
    __libc_free (block);
}
void operator delete[] (void* block, std::align_val_t) noexcept
{
    __libc_free (block);
}
void operator delete (void* block, std::size_t, std::align_val_t) noexcept
{
    __libc_free (block);
}
void operator delete[] (void* block, std::size_t, std::align_val_t) noexcept
{
    __libc_free (block);
}
void operator delete (void* block, const std::nothrow_t&) noexcept
{
    __libc_free (block);
}
void operator delete[] (void* block, const std::nothrow_t&) noexcept
{
    __libc_free (block);
}
void operator delete (void* block, std::align_val_t, const std::nothrow_t&) noexcept
{
    __libc_free (block);
}
void operator delete[] (void* block, std::align_val_t, const std::nothrow_t&) noexcept
{
    __libc_free (block);
}

// There is nothing to point elsewhere here; the 1 satisfies callers that demand a result above 0.
int test::countAllocationsOf (juce::DynamicLibrary&)
{
    return 1;
}

#elif JUCE_WINDOWS

#include <windows.h>

// A module linked statically has its own operator new, which allocates with what it imports from the C library (its
// aligned new too), as may the rest of it, or from the system's heap. Those imports are what is counted.
namespace
{
template <auto& original, typename Result, typename... Arguments>
Result counted (Arguments... arguments)
{
    countAllocation();
    return original (arguments...);
}

// Addresses as this program sees them. Only the given module's table is rewritten, so a call
// through these pointers does not come back to counted.
decltype (&malloc) originalMalloc = malloc;
decltype (&calloc) originalCalloc = calloc;
decltype (&realloc) originalRealloc = realloc;
decltype (&_aligned_malloc) originalAlignedMalloc = _aligned_malloc;
decltype (&_aligned_realloc) originalAlignedRealloc = _aligned_realloc;
decltype (&_aligned_offset_malloc) originalAlignedOffsetMalloc = _aligned_offset_malloc;
decltype (&HeapAlloc) originalHeapAlloc = HeapAlloc;
decltype (&HeapReAlloc) originalHeapReAlloc = HeapReAlloc;

const struct
{
    const char* name;
    void* replacement;
} replacements[] {
    { "malloc", (void*) &counted<originalMalloc, void*, size_t> },
    { "calloc", (void*) &counted<originalCalloc, void*, size_t, size_t> },
    { "realloc", (void*) &counted<originalRealloc, void*, void*, size_t> },
    { "_aligned_malloc", (void*) &counted<originalAlignedMalloc, void*, size_t, size_t> },
    { "_aligned_realloc", (void*) &counted<originalAlignedRealloc, void*, void*, size_t, size_t> },
    { "_aligned_offset_malloc", (void*) &counted<originalAlignedOffsetMalloc, void*, size_t, size_t, size_t> },
    { "HeapAlloc", (void*) &counted<originalHeapAlloc, LPVOID, HANDLE, DWORD, SIZE_T> },
    { "HeapReAlloc", (void*) &counted<originalHeapReAlloc, LPVOID, HANDLE, DWORD, LPVOID, SIZE_T> },
};
} // namespace

int test::countAllocationsOf (juce::DynamicLibrary& module)
{
    // A module's handle is the address it is mapped at, and the offsets in its headers count from
    // there.
    auto* const base = static_cast<BYTE*> (module.getNativeHandle());
    const auto& headers =
        *reinterpret_cast<IMAGE_NT_HEADERS*> (base + reinterpret_cast<IMAGE_DOS_HEADER*> (base)->e_lfanew);
    const auto& imports = headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    int pointed = 0;

    // A descriptor whose Name is 0 ends the list. The size is tested as well, because without
    // imports the offset is 0 and would lead to the module's first bytes.
    for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*> (base + imports.VirtualAddress);
         imports.Size != 0 && library->Name != 0; ++library)
    {
        // Two arrays in step: the first keeps the names of the imports, the second holds the
        // addresses that the loader filled in and that calls go through.
        auto* name = reinterpret_cast<IMAGE_THUNK_DATA*> (base + library->OriginalFirstThunk);
        auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*> (base + library->FirstThunk);

        for (; name->u1.AddressOfData != 0; ++name, ++slot)
        {
            if (IMAGE_SNAP_BY_ORDINAL (name->u1.Ordinal))
                continue;

            const auto* imported = reinterpret_cast<IMAGE_IMPORT_BY_NAME*> (base + name->u1.AddressOfData);

            for (const auto& [function, replacement] : replacements)
            {
                if (std::strcmp (reinterpret_cast<const char*> (imported->Name), function) != 0)
                    continue;

                DWORD protection = 0;
                // The table may be mapped read-only, where a plain write would crash, so it is
                // opened for the write and then put back as it was.
                VirtualProtect (&slot->u1.Function, sizeof (slot->u1.Function), PAGE_READWRITE, &protection);
                // Matching goes by name and not by address, so a second call on the same module
                // writes the same values and returns the same number.
                slot->u1.Function = reinterpret_cast<ULONG_PTR> (replacement);
                VirtualProtect (&slot->u1.Function, sizeof (slot->u1.Function), protection, &protection);
                ++pointed;
            }
        }
    }

    return pointed;
}

#endif
