/*
 * Supplies the rows of the category list: favourites and search above the browser's folders, the
 * first of which is the root. Names and counts are taken from the browser at each call, while the
 * row under a drag is remembered here. Clicks go back to the browser as selections and menus, and
 * a dragged folder is described by the prefixed text that CatListBox accepts.
 */
#include "ui/bank/CatModel.h"

#include "platform/JuceCompat.h"
#include "ui/bank/BankText.h"
#include "ui/bank/BrowserKeys.h"
#include "ui/bank/Drawing.h"
#include "ui/common/UiPalette.h"

namespace
{
// Shares of the row's height.
constexpr float leftMargin = 0.4f, rightMargin = 0.2f, indentStep = 0.55f;
constexpr float fontHeight = 0.6f, dropOutline = 0.1f;

/** Few fonts have this sign. */
void paintMagnifier (juce::Graphics& g, juce::Rectangle<float> square)
{
    constexpr float lensShare = 0.68f, strokeShare = 0.12f;

    const auto stroke = strokeShare * square.getWidth();
    // Half a stroke of inset keeps the line's outer edge in the square: for 20 pixels the stroke
    // is 2.4 and the inner side 17.6.
    const auto inner = square.reduced (stroke / 2);
    const auto lens = inner.withSize (lensShare * inner.getWidth(), lensShare * inner.getHeight());
    // JUCE counts angles clockwise from the top, so 135 degrees is the lower right, where the
    // handle starts.
    const auto rim = lens.getCentre().getPointOnCircumference (lens.getWidth() / 2, juce::degreesToRadians (135.0f));

    juce::Path path;
    path.addEllipse (lens);
    path.startNewSubPath (rim);
    path.lineTo (inner.getBottomRight());
    g.strokePath (path, { stroke, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
}
} // namespace

int KVBankBrowser::CatModel::getNumRows()
{
    return firstFolderRow + browser.folders.size();
}

juce::String KVBankBrowser::CatModel::getNameForRow (int row)
{
    const auto isSearching = browser.viewMode == ViewMode::search;

    switch (row)
    {
        case favouritesRow: return "Favorites (" + juce::String ((int) browser.favourites.size()) + ")";
        case searchRow: return "Search (" + (isSearching ? juce::String (browser.matchCount) : "type above") + ")";
        case firstFolderRow: return "All / root";
        default: return folderAt (row).getFileName();
    }
}

void KVBankBrowser::CatModel::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool selected)
{
    // JUCE may ask for rows past the last one, for which there is no folder to look up.
    if (! juce::isPositiveAndBelow (row, getNumRows()))
        return;

    const auto& palette = uiPalette();
    const auto scale = bank::rowScale (height);

    if (selected)
        g.fillAll (palette.selectionFill);

    // Painted over the selection, so the drop target shows even on the selected row. The frame is
    // at least 1 pixel, as on low rows its share could round to 0.
    if (row == dragHoverRow)
    {
        g.fillAll (palette.selectionFillStrong);
        g.setColour (palette.accentBrown);
        g.drawRect (0, 0, width, height, std::max (1, scale (dropOutline)));
    }

    const auto font = compat::font (scale.exact (fontHeight), selected ? juce::Font::bold : juce::Font::plain);
    auto area = juce::Rectangle<int> (width, height).withTrimmedRight (scale (rightMargin)).toFloat();
    area.removeFromLeft ((float) scale (leftMargin));
    g.setFont (font);

    if (row >= firstFolderRow)
    {
        // The root has an empty trail and so no indent. A folder Bass/Sub below it has depth 2,
        // which in a row of 20 pixels makes two steps of about 11.
        const auto depth = bank::folderTrail (folderAt (row), browser.folders.getFirst()).size();
        area.removeFromLeft ((float) (depth * scale (indentStep)));
        g.setColour (selected ? palette.textPrimary : palette.textSecondary);
    }
    else
    {
        const auto star = bank::starGlyph (true);
        const auto signWidth = compat::textWidth (font, star);
        // Both signs get the width of the star and two spaces, so the two names start at the same
        // place.
        const auto signArea = area.removeFromLeft (compat::textWidth (font, star + "  "));
        const auto isLit = row == favouritesRow || browser.viewMode == ViewMode::search;
        g.setColour (isLit ? palette.accentBrown : palette.textSecondary);

        if (row == favouritesRow)
            g.drawText (star, signArea, juce::Justification::centredLeft);
        else
            paintMagnifier (g, signArea.withWidth (signWidth).withSizeKeepingCentre (signWidth, signWidth));
    }

    g.drawText (getNameForRow (row), area, juce::Justification::centredLeft);
}

void KVBankBrowser::CatModel::setDragHoverRow (int row)
{
    // Drag moves arrive with the pointer's motion, mostly within one row; the list is repainted
    // only when the row changes.
    if (std::exchange (dragHoverRow, row) != row)
        browser.categoryList.repaint();
}

void KVBankBrowser::CatModel::listBoxItemClicked (int row, const juce::MouseEvent& e)
{
    // The click that ends a long press is not a choice of category.
    if (browser.categoryHold.endsLongPress (e))
        return;

    browser.selectCategory (row);
    browser.categoryList.selectRow (row);

    if (row == searchRow)
        bank::giveFocusTo (browser.searchBox);

    // Comes after the selection, so the menu opens for a row that is already selected.
    if (e.mods.isRightButtonDown())
        browser.showCatMenu (row, e);
}

void KVBankBrowser::CatModel::backgroundClicked (const juce::MouseEvent& e)
{
    if (e.mods.isRightButtonDown())
        browser.showCatMenu (-1, e);
}

juce::var KVBankBrowser::CatModel::getDragSourceDescription (const juce::SparseSet<int>& rows)
{
    // Favourites, search and the root cannot be dragged, hence <= and not <. An empty value tells
    // JUCE to start no drag.
    if (! browser.mayStartDrag (browser.categoryHold, rows) || rows[0] <= firstFolderRow || rows[0] >= getNumRows())
        return {};

    return bank::folderDragPrefix + folderAt (rows[0]).getFullPathName();
}
