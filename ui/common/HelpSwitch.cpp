/*
 * Holds the hook in a function-local static; an empty hook means yes.
 */
#include "ui/common/HelpSwitch.h"

std::function<bool()>& helpHintsEnabledHook()
{
    static std::function<bool()> hook;
    return hook;
}

bool shouldShowHelpHints()
{
    const auto& hook = helpHintsEnabledHook();
    return ! hook || hook();
}
