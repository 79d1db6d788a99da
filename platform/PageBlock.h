#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>

namespace platform
{
/** Memory taken straight from the system, in whole pages, and given back to it when this goes.

    No allocator of the process sees it, so none can keep it once it is freed, whatever the host has set. Its bytes
    begin as zeros, and a page takes room in memory only once it is written. Any thread.
*/
class PageBlock
{
public:
    /** Empty when the system refuses. */
    explicit PageBlock (size_t bytes);
    ~PageBlock();

    bool isEmpty() const noexcept { return start == nullptr; }
    std::byte* data() const noexcept { return start; }
    size_t size() const noexcept { return isEmpty() ? 0 : length; }

private:
    std::byte* const start;
    const size_t length;

    JUCE_DECLARE_NON_COPYABLE (PageBlock)
};
} // namespace platform
