#pragma once

#include <functional>

/** Says whether hover hints are wanted. Empty until an editor installs it.

    It is shared by the whole process and outlives that editor, so what it holds must refer to no window.
*/
std::function<bool()>& helpHintsEnabledHook();

/** True unless the hook is installed and says no. */
bool shouldShowHelpHints();
