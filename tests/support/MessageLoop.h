#pragma once

#include <functional>

namespace test
{

/** Runs the message loop until everything that was posted before the call has been delivered. */
void pumpMessages();

/** Runs the message loop until the condition holds. Gives up, with false, only when it plainly never will. */
[[nodiscard]] bool pumpUntil (const std::function<bool()>& condition);

} // namespace test
