#pragma once

#include "ui/bank/KVBankBrowser.h"

/** The rows of the category list: Favorites, Search, and then the folder tree. */
class KVBankBrowser::CatModel final : public juce::ListBoxModel
{
public:
    explicit CatModel (KVBankBrowser& owner) : browser (owner) {}

    /** Marks the row that a drag is over, or none with -1. */
    void setDragHoverRow (int row);

    int getNumRows() override;
    juce::String getNameForRow (int row) override;
    void paintListBoxItem (int row, juce::Graphics&, int width, int height, bool selected) override;
    void listBoxItemClicked (int row, const juce::MouseEvent&) override;
    void backgroundClicked (const juce::MouseEvent&) override;
    juce::var getDragSourceDescription (const juce::SparseSet<int>& rows) override;

private:
    juce::File folderAt (int row) const { return browser.folders[row - firstFolderRow]; }

    KVBankBrowser& browser;
    int dragHoverRow = -1;
};
