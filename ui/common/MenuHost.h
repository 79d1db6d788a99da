#pragma once

#include "ui/common/InlineMenu.h"

/** The window that shows menus for the components inside it, which reach it with
    findParentComponentOfClass<MenuHost>().
*/
class MenuHost
{
public:
    virtual ~MenuHost() = default;

    /** Opens a menu at a point given in the anchor's coordinates. The callback runs only when an item is chosen. */
    virtual void showInlineMenu (juce::Component& anchor, juce::Point<int> point, InlineMenu::Pages pages,
                                 InlineMenu::ResultCallback onResult) = 0;
};
