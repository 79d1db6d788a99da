#include "platform/WindowErrors.h"

namespace platform
{
// A window's errors come back to whoever made the call, and reach no other code.
WindowErrorShield::WindowErrorShield() = default;
WindowErrorShield::~WindowErrorShield() = default;
} // namespace platform
