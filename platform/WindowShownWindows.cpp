/*
 * Fixed answers: any window counts as shown, none as set aside.
 */
#include "platform/WindowShown.h"

namespace platform
{
bool isShownOnScreen (void*)
{
    return true;
}

bool isSetAsideByWindowManager (void*)
{
    return false;
}

void handleEventsReadWithAnAnswer() {}
} // namespace platform
