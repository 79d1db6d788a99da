#pragma once

#include "ui/common/ClickGesture.h"

#include <functional>
#include <vector>

/** A popup menu drawn inside the plug-in's window, so that it scales with the editor and never leaves it.

    A menu is a list of pages. Page 0 is the root, and an item can open another page in the same box. The rest of the
    double-click that opened the menu, or one of its pages, leaves it as it is.
*/
class InlineMenu final : public juce::Component
{
public:
    struct Item
    {
        int id = 0;
        juce::String text;
        bool enabled = true;
        bool ticked = false;
        bool separator = false;
        bool header = false;
    };

    using Page = std::vector<Item>;
    using Pages = std::vector<Page>;
    using ResultCallback = std::function<void (int id)>;

    /** A command. Its id is what the result callback receives, and should be positive. */
    static Item makeItem (int id, const juce::String& text, bool enabled = true, bool ticked = false);
    static Item makePageLink (int page, const juce::String& text);
    static Item makeSeparator();
    static Item makeHeader (const juce::String& text);

    /** The link to the root page with which the other pages begin. */
    static Item makeBackLink();

    InlineMenu();

    /** Opens the root page at the anchor and inside the area, replacing a menu that is open.

        The callback runs only for a choice, and after the menu has closed, so it may show another.
    */
    void show (juce::Component& parent, juce::Point<int> anchor, juce::Rectangle<int> area, Pages, ResultCallback);

    /** Closes the menu without a result. */
    void dismiss();

    /** Magnifies the menu. Anchor and area are given in its own units, before this scale. */
    void setScale (float scale);

    /** The rows on display: none while the menu is closed. */
    const Page& getItems() const;

    /** Where a row of getItems() lies in the menu. */
    juce::Rectangle<int> getItemBounds (int index) const;

    /** Where a box of this size goes: below the anchor, else above it, else beside it, and always inside the area. */
    static juce::Rectangle<int> place (int width, int height, juce::Point<int> anchor, juce::Rectangle<int> area);

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;

private:
    /** Lies under the open menu and takes the press that would otherwise reach a control. */
    struct Backdrop final : public juce::Component
    {
        void mouseDown (const juce::MouseEvent& e) override { juce::NullCheckedInvocation::invoke (onPress, e); }

        std::function<void (const juce::MouseEvent&)> onPress;
    };

    static constexpr int noItem = -1;

    static int itemHeight (const Item&);

    void choose (int index);
    void finish (int id);
    void openPage (int page);
    void updateLayout();
    int itemAt (juce::Point<int>) const;
    void setHighlight (int index);
    void moveHighlight (int from, int step);
    void paintItem (juce::Graphics&, int index) const;

    Backdrop backdrop;

    /** The gesture that opened the menu or its page, whose presses choose nothing and leave it open. */
    ClickGesture opening;
    Pages pages;
    int currentPage = 0;
    int highlighted = noItem;
    juce::Point<int> anchor;
    juce::Rectangle<int> area;
    ResultCallback onResult;
    juce::Component::SafePointer<juce::Component> focusedBefore;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InlineMenu)
};
