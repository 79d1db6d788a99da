#pragma once

#include "ui/common/KeyFocus.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace bank
{
inline bool isSaveKey (const juce::KeyPress& key)
{
    return key == juce::KeyPress ('s', juce::ModifierKeys::commandModifier, 0);
}

inline bool isSaveAsKey (const juce::KeyPress& key)
{
    return key == juce::KeyPress ('s', juce::ModifierKeys::commandModifier | juce::ModifierKeys::shiftModifier, 0);
}

/** True for the keys that move through the lists or start an operation. */
inline bool isBrowserShortcutKey (const juce::KeyPress& key)
{
    using Key = juce::KeyPress;

    for (const auto code : { Key::upKey, Key::downKey, Key::leftKey, Key::rightKey, Key::pageUpKey, Key::pageDownKey,
                             Key::homeKey, Key::endKey, Key::returnKey, Key::deleteKey, Key::backspaceKey })
        if (key.isKeyCode (code))
            return true;

    return isSaveKey (key) || isSaveAsKey (key);
}

/** Does nothing for a component that is not on screen. */
inline void giveFocusTo (juce::Component& component)
{
    KeyFocus::give (component);
}
} // namespace bank
