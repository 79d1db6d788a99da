/*
 * Maps the pages on construction and unmaps them on destruction; a size of zero asks the system
 * for nothing.
 */
#include "platform/PageBlock.h"

#include "platform/Native.h"

namespace platform
{
PageBlock::PageBlock (size_t bytes) : start (bytes > 0 ? native::mapPages (bytes) : nullptr), length (bytes) {}

PageBlock::~PageBlock()
{
    if (start != nullptr)
        native::unmapPages (start, length);
}
} // namespace platform
