#pragma once

#include <atomic>

namespace t519::core
{
/** Raises a lamp's flag, which then stays up until its reader takes it down. */
inline void latch (std::atomic<bool>& flag, bool happened) noexcept
{
    if (happened)
        flag.store (true, std::memory_order_relaxed);
}
} // namespace t519::core
