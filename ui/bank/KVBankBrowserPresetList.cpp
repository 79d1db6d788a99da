/*
 * Supplies the preset list's rows and turns clicks and drags on them into actions. Painting and
 * hit testing share starSquare, so the star reacts where it is drawn. A click selects its row and
 * then opens the menu, toggles the star or loads the preset; a double click loads and closes the
 * browser. A drag carries the preset's full path, which handleCategoryDrop reads when it is
 * dropped.
 */
#include "platform/JuceCompat.h"
#include "ui/bank/BankText.h"
#include "ui/bank/Drawing.h"
#include "ui/bank/KVBankBrowser.h"
#include "ui/common/UiPalette.h"

namespace
{
// Shares of the row's height.
constexpr float gapAfterStar = 0.3f, gapBeforeFolder = 0.4f, rightMargin = 0.2f;
constexpr float nameFontHeight = 0.6f, folderFontHeight = 0.5f;

constexpr float starShareOfSquare = 0.95f;

// The star's square in the row's own coordinates. A height of 24 gives margin 3 and side 18, so it
// ends at 21. At 14 the minimums apply: margin 2 and side 12, just filling the row. Lower rows let
// the square stick out at the bottom.
juce::Rectangle<int> starSquare (int rowHeight)
{
    constexpr int marginDivisor = 8, minMargin = 2, minSide = 12;

    const auto margin = std::max (minMargin, rowHeight / marginDivisor);
    const auto side = std::max (minSide, rowHeight - 2 * margin);
    return { margin, margin, side, side };
}
} // namespace

int KVBankBrowser::getNumRows()
{
    return presets.size();
}

juce::String KVBankBrowser::getNameForRow (int row)
{
    return bank::nameOf (presets[row]);
}

void KVBankBrowser::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool selected)
{
    // JUCE may ask to paint rows beyond the last one, and getReference below needs a valid index.
    if (! juce::isPositiveAndBelow (row, presets.size()))
        return;

    const auto& palette = uiPalette();
    const auto& preset = presets.getReference (row);
    const auto scale = bank::rowScale (height);

    if (selected)
        g.fillAll (palette.selectionFill);

    const auto star = starSquare (height);
    const auto starred = isFavourite (preset);
    g.setColour (starred ? palette.accentBrown : palette.textSecondary);
    g.setFont (compat::font (starShareOfSquare * (float) star.getHeight()));
    g.drawFittedText (bank::starGlyph (starred), star, juce::Justification::centred, 1);

    juce::Rectangle<int> area (width, height);
    area.removeFromLeft (star.getRight() + scale (gapAfterStar));
    area.removeFromRight (scale (rightMargin));

    // Presets in a folder view share one folder; in the other views its name tells equal preset
    // names apart.
    if (viewMode != ViewMode::folder)
    {
        const auto folder = bank::folderDisplayName (preset.getParentDirectory(), folders.getFirst(), "root");
        const auto font = compat::font (scale.exact (folderFontHeight));
        const auto wanted = (int) std::ceil (compat::textWidth (font, folder)) + scale (gapBeforeFolder);

        g.setColour (palette.textSecondary);
        g.setFont (font);
        // The folder gets at most half of what is left, so the preset name keeps the rest: of 200
        // pixels, a wanted 130 is cut to 100. removeFromRight shrinks area, so this must run
        // before the name is drawn.
        g.drawText (folder, area.removeFromRight (std::min (wanted, area.getWidth() / 2)),
                    juce::Justification::centredRight);
    }

    g.setColour (palette.textPrimary);
    g.setFont (compat::font (scale.exact (nameFontHeight)));
    g.drawText (bank::nameOf (preset), area, juce::Justification::centredLeft);
}

// Judged by where the press began, not by where it was released.
bool KVBankBrowser::starHitTest (const juce::MouseEvent& e) const
{
    return starSquare (presetList.getRowHeight()).contains (e.getMouseDownPosition());
}

void KVBankBrowser::listBoxItemClicked (int row, const juce::MouseEvent& e)
{
    if (presetHold.endsLongPress (e) || ! juce::isPositiveAndBelow (row, presets.size()))
        return;

    // A copy, not a reference into presets, so it stays valid if a later call changes the list.
    const auto preset = presets[row];
    selectPresetByPath (preset);
    pickRow (row);

    // A drag that could not start is still not a click.
    if (HoldToMenu::hasTravelled (e))
        return;

    // The right button is tested first, so a right click on the star opens the menu and doesn't
    // toggle it.
    if (e.mods.isRightButtonDown())
        showFileMenu (preset, e);
    else if (starHitTest (e))
        toggleStar (preset, " starred.");
    else
        loadPreset (preset, false);
}

void KVBankBrowser::listBoxItemDoubleClicked (int row, const juce::MouseEvent& e)
{
    // Double clicks on the star are left out, so quick toggling doesn't load a preset and close
    // the browser.
    if (! starHitTest (e))
        loadPresetAtRow (row, true);
}

void KVBankBrowser::backgroundClicked (const juce::MouseEvent& e)
{
    // The empty file makes showFileMenu build the menu for the view rather than for a preset.
    if (e.mods.isRightButtonDown())
        showFileMenu ({}, e);
}

bool KVBankBrowser::mayStartDrag (const HoldToMenu& hold, const juce::SparseSet<int>& rows) const
{
    // A drop could take away the very file that an open panel is about.
    return rows.size() == 1 && ! hold.isResting() && ! isPanelShowing();
}

juce::var KVBankBrowser::getDragSourceDescription (const juce::SparseSet<int>& rows)
{
    // An empty var tells JUCE's list box not to start a drag.
    if (! mayStartDrag (presetHold, rows) || ! juce::isPositiveAndBelow (rows[0], presets.size()))
        return {};

    return presets[rows[0]].getFullPathName();
}

void KVBankBrowser::dragOperationEnded (const juce::DragAndDropTarget::SourceDetails&)
{
    // The dragged picture had taken the focus.
    if (getCurrentlyFocusedComponent() == nullptr)
        focusActiveList();
}
