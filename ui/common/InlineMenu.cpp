/*
 * Lays out, draws and runs a popup menu made of linked pages. show stores the pages and opens page
 * 0; the mouse and the keys move one highlighted index, and choose either opens another page or
 * ends in finish, which closes the menu and reports the id. Layout, painting and hit testing read
 * the rows through getItems, so they agree on the current page. An empty page list means that the
 * menu is closed.
 */
#include "ui/common/InlineMenu.h"

#include "ui/common/KeyFocus.h"

#include "platform/JuceCompat.h"
#include "ui/common/UiPalette.h"

#include <algorithm>
#include <cmath>

namespace
{
// Ids from here downwards open a page: -100 the root, -101 page 1, and so on.
constexpr int rootLinkId = -100;

constexpr int margin = 4; // above and below the rows, and between the box and the edge of its area
constexpr int separatorHeight = 7;
constexpr int headerHeight = 18;
constexpr int rowHeight = 22;
constexpr int minWidth = 150;
constexpr int maxWidth = 360;
constexpr int tickColumnWidth = 22;
constexpr int chevronColumnWidth = 16;
constexpr float headerFontHeight = 12.0f;
constexpr float rowFontHeight = 14.4f;
constexpr float cornerRadius = 6.0f;
constexpr float outlineThickness = 1.4f;

bool isSelectable (const InlineMenu::Item& item)
{
    return item.enabled && ! item.separator && ! item.header;
}

bool isPageLink (const InlineMenu::Item& item)
{
    return item.id <= rootLinkId;
}

// The inverse of makePageLink: id -102 gives -100 + 102 = page 2.
int linkedPage (const InlineMenu::Item& item)
{
    return rootLinkId - item.id;
}

juce::Font fontFor (const InlineMenu::Item& item)
{
    return compat::font (item.header ? headerFontHeight : rowFontHeight, juce::Font::plain);
}

juce::Colour textColourFor (const InlineMenu::Item& item)
{
    if (item.header)
        return uiPalette().textSecondary;

    return item.enabled ? uiPalette().textPrimary : uiPalette().textDisabled;
}

void strokeAngle (juce::Graphics& g, juce::Point<float> from, juce::Point<float> corner, juce::Point<float> to,
                  float thickness)
{
    juce::Path path;
    path.startNewSubPath (from);
    path.lineTo (corner);
    path.lineTo (to);
    g.strokePath (path, juce::PathStrokeType (thickness));
}
} // namespace

InlineMenu::Item InlineMenu::makeItem (int id, const juce::String& text, bool enabled, bool ticked)
{
    return { .id = id, .text = text, .enabled = enabled, .ticked = ticked };
}

InlineMenu::Item InlineMenu::makePageLink (int page, const juce::String& text)
{
    return makeItem (rootLinkId - page, text);
}

InlineMenu::Item InlineMenu::makeSeparator()
{
    return { .text = {}, .enabled = false, .separator = true };
}

InlineMenu::Item InlineMenu::makeHeader (const juce::String& text)
{
    return { .text = text, .enabled = false, .header = true };
}

InlineMenu::Item InlineMenu::makeBackLink()
{
    constexpr juce::juce_wchar leftAngleQuote = 0x2039;
    return makePageLink (0, juce::String::charToString (leftAngleQuote) + "  Back");
}

InlineMenu::InlineMenu()
{
    setWantsKeyboardFocus (true);
    backdrop.onPress = [this] (const juce::MouseEvent& e)
    {
        if (! opening.extendWith (e.mouseDownTime))
            dismiss();
    };
}

void InlineMenu::show (juce::Component& parent, juce::Point<int> newAnchor, juce::Rectangle<int> newArea,
                       Pages newPages, ResultCallback newOnResult)
{
    if (newPages.empty())
        return;

    // Recorded only when the menu was closed. When one menu replaces another, the keys are usually
    // with the menu itself, and storing that would lose the component to return to.
    if (! isVisible())
        focusedBefore = KeyFocus::chosenIn (parent);

    pages = std::move (newPages);
    onResult = std::move (newOnResult);
    anchor = newAnchor;
    area = newArea;

    backdrop.setBounds (area);
    // Pages, anchor and area must be set by now, since openPage measures the rows and places the
    // box from them.
    openPage (0);
    opening.followLatestPress();

    // The backdrop goes to the front before the menu, so that the menu ends above it and its rows
    // receive the presses. The focus comes last, because KeyFocus::give ignores a component that
    // is not showing.
    parent.addAndMakeVisible (backdrop);
    parent.addAndMakeVisible (this);
    backdrop.toFront (false);
    toFront (false);
    KeyFocus::give (*this);
}

// The focus goes back only if the menu still has it, so a control that took the keys meanwhile
// keeps them. This must be settled before the menu is hidden, as KeyFocus::chosenIn returns a
// chosen component only while it is showing.
void InlineMenu::dismiss()
{
    // Left to itself the focus would go to the window's first control, not to the list the user was working in.
    if (KeyFocus::chosenIn (*this) == this && focusedBefore != nullptr && focusedBefore->isShowing())
        KeyFocus::give (*focusedBefore);

    setVisible (false);
    backdrop.setVisible (false);
    opening.stop();
    pages.clear();
    onResult = nullptr;
    highlighted = noItem;
    currentPage = 0;
}

void InlineMenu::setScale (float scale)
{
    setTransform (juce::AffineTransform::scale (scale));
    // The backdrop is a sibling of the menu, not a child, so it does not inherit the transform.
    backdrop.setTransform (getTransform());
}

// The reference points into pages, so it must not be used after dismiss or show.
const InlineMenu::Page& InlineMenu::getItems() const
{
    static const Page none;
    return pages.empty() ? none : pages[(size_t) currentPage];
}

void InlineMenu::choose (int index)
{
    const auto& item = getItems()[(size_t) index];

    if (isPageLink (item))
    {
        openPage (linkedPage (item));
        // The new page may put a row under the pointer, where the second press of a double-click
        // on the link would choose it.
        opening.followLatestPress();
    }
    else
        finish (item.id);
}

void InlineMenu::finish (int id)
{
    // A copy, because dismiss clears onResult.
    const auto callback = onResult;
    dismiss();
    juce::NullCheckedInvocation::invoke (callback, id);
}

void InlineMenu::openPage (int page)
{
    if (! juce::isPositiveAndBelow (page, (int) pages.size()))
        return;

    // The highlight is an index into the old page and must not carry over to the new one.
    currentPage = page;
    highlighted = noItem;
    updateLayout();
    repaint();
}

int InlineMenu::itemHeight (const Item& item)
{
    return item.separator ? separatorHeight : (item.header ? headerHeight : rowHeight);
}

// A text 100 wide needs 22 + 100 + 16 = 138, so the minimum of 150 applies; one 400 wide needs 438
// and is cut to 360. Three ordinary rows give a height of 8 + 3 * 22 = 74.
void InlineMenu::updateLayout()
{
    int width = minWidth;
    int height = 2 * margin;

    for (const auto& item : getItems())
    {
        const auto textWidth = (int) std::ceil (compat::textWidth (fontFor (item), item.text));
        width = std::max (width, tickColumnWidth + textWidth + chevronColumnWidth);
        height += itemHeight (item);
    }

    setBounds (place (std::min (width, maxWidth), height, anchor, area));
}

// In an area of 400 by 300 at the origin, the limits run from 4 to 396 and from 4 to 296. A box of
// 150 by 200 at (300, 250) moves left to x = 246 and flips above the point to y = 50. At (100,
// 150) it fits neither below nor above, so it sits on the bottom limit at y = 96 and moves beside
// the point to x = 104.
juce::Rectangle<int> InlineMenu::place (int width, int height, juce::Point<int> point, juce::Rectangle<int> within)
{
    const auto limits = within.reduced (margin);
    auto x = std::min (point.x, limits.getRight() - width);
    auto y = point.y;

    if (y + height > limits.getBottom())
    {
        y -= height;

        if (y < limits.getY())
        {
            y = limits.getBottom() - height;

            if (point.x + margin + width <= limits.getRight())
                x = point.x + margin;
            else if (point.x - margin - width >= limits.getX())
                x = point.x - margin - width;
        }
    }

    return { std::max (x, limits.getX()), std::max (y, limits.getY()), width, height };
}

// The index must be a valid row. After rows 18 and 22 high, the third begins at 4 + 18 + 22 = 44.
juce::Rectangle<int> InlineMenu::getItemBounds (int index) const
{
    const auto& items = getItems();
    auto top = margin;

    for (int above = 0; above < index; ++above)
        top += itemHeight (items[(size_t) above]);

    return { 0, top, getWidth(), itemHeight (items[(size_t) index]) };
}

int InlineMenu::itemAt (juce::Point<int> point) const
{
    const auto& items = getItems();

    for (int index = 0; index < (int) items.size(); ++index)
        if (isSelectable (items[(size_t) index]) && getItemBounds (index).contains (point))
            return index;

    return noItem;
}

void InlineMenu::setHighlight (int index)
{
    if (std::exchange (highlighted, index) != index)
        repaint();
}

// Searches from the row after `from` and stops at the ends without wrapping; if no selectable row
// is found, the highlight stays. The start may lie just outside the page: -1 with step 1 finds the
// first selectable row, and the row count with step -1 the last.
void InlineMenu::moveHighlight (int from, int step)
{
    const auto& items = getItems();

    for (auto index = from + step; juce::isPositiveAndBelow (index, (int) items.size()); index += step)
    {
        if (isSelectable (items[(size_t) index]))
        {
            setHighlight (index);
            return;
        }
    }
}

void InlineMenu::mouseMove (const juce::MouseEvent& event)
{
    setHighlight (itemAt (event.getPosition()));
}

void InlineMenu::mouseExit (const juce::MouseEvent&)
{
    setHighlight (noItem);
}

void InlineMenu::mouseUp (const juce::MouseEvent& event)
{
    if (opening.extendWith (event.mouseDownTime))
        return;

    // The position of the release decides, so a press dragged off the rows chooses nothing.
    if (const auto index = itemAt (event.getPosition()); index != noItem)
        choose (index);
}

bool InlineMenu::keyPressed (const juce::KeyPress& key)
{
    if (key == juce::KeyPress::escapeKey)
    {
        dismiss();
        return true;
    }

    if (pages.empty())
        return false;

    const auto& items = getItems();
    const auto code = key.getKeyCode();
    // openPage and dismiss reset the highlight, so any other value is a row of the current page.
    // Right follows links but does not run commands, while Return does both.
    const auto isOnItem = highlighted != noItem;
    const auto isOnLink = isOnItem && isPageLink (items[(size_t) highlighted]);

    if (code == juce::KeyPress::upKey)
        moveHighlight (highlighted, -1);
    else if (code == juce::KeyPress::downKey)
        moveHighlight (highlighted, 1);
    else if (code == juce::KeyPress::homeKey)
        moveHighlight (noItem, 1);
    else if (code == juce::KeyPress::endKey)
        moveHighlight ((int) items.size(), -1);
    else if (code == juce::KeyPress::leftKey && currentPage != 0)
        openPage (0);
    else if ((code == juce::KeyPress::returnKey && isOnItem) || (code == juce::KeyPress::rightKey && isOnLink))
        choose (highlighted);
    else
        return false;

    return true;
}

void InlineMenu::paint (juce::Graphics& g)
{
    if (pages.empty())
        return;

    const auto bounds = getLocalBounds().toFloat();
    g.setColour (uiPalette().menuFill);
    g.fillRoundedRectangle (bounds, cornerRadius);
    g.setColour (uiPalette().outline);
    // Inset by half the stroke, 0.7, so that the outline's outer edge stays within the component.
    g.drawRoundedRectangle (bounds.reduced (outlineThickness / 2.0f), cornerRadius, outlineThickness);

    for (int index = 0; index < (int) getItems().size(); ++index)
        paintItem (g, index);
}

void InlineMenu::paintItem (juce::Graphics& g, int index) const
{
    const auto& palette = uiPalette();
    const auto& item = getItems()[(size_t) index];
    const auto row = getItemBounds (index);

    if (item.separator)
    {
        g.setColour (palette.separator);
        g.fillRect (row.reduced (10, 3));
        return;
    }

    if (index == highlighted)
    {
        g.setColour (palette.menuHighlight);
        g.fillRect (row.reduced (2, 0));
    }

    g.setColour (textColourFor (item));
    g.setFont (fontFor (item));
    g.drawText (item.text, row.withTrimmedLeft (tickColumnWidth).withTrimmedRight (chevronColumnWidth),
                juce::Justification::centredLeft);

    const auto y = row.toFloat().getCentreY();

    if (item.ticked)
    {
        g.setColour (palette.accentBrown);
        strokeAngle (g, { 7.0f, y }, { 10.5f, y + 3.5f }, { 16.0f, y - 4.0f }, 1.8f);
    }

    // Only a link to a later page gets the chevron; the back link, to page 0, has none.
    if (isPageLink (item) && linkedPage (item) > currentPage)
    {
        const auto x = (float) getWidth() - 11.0f;
        g.setColour (palette.textSecondary);
        strokeAngle (g, { x - 2.5f, y - 4.0f }, { x + 2.0f, y }, { x - 2.5f, y + 4.0f }, 1.5f);
    }
}
