#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** Lets MIDI learn take over the clicks on a control. An empty hook leaves the control to itself. */
class ClickHooks
{
public:
    /** True gives a left press, and the drag and release that follow it, to onLeftClickIntercepted. */
    std::function<bool()> shouldInterceptLeftClick;
    std::function<void()> onLeftClickIntercepted;

    /** Called on a right press; true consumes it. */
    std::function<bool()> onRightClick;

protected:
    ~ClickHooks() = default;

    /** True when a hook took the press. */
    bool offerPress (const juce::MouseEvent& press) const
    {
        if (press.mods.isRightButtonDown())
            return onRightClick != nullptr && onRightClick();

        if (shouldInterceptLeftClick == nullptr || ! shouldInterceptLeftClick())
            return false;

        if (onLeftClickIntercepted != nullptr)
            onLeftClickIntercepted();

        return true;
    }
};
