#include "platform/WindowShown.h"

namespace platform
{
bool isShownOnScreen (void*)
{
    return true;
}
} // namespace platform
