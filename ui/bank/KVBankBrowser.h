#pragma once

#include "ui/bank/BankSearch.h"
#include "ui/bank/BrowserWidgets.h"
#include "ui/bank/HoldToMenu.h"
#include "ui/bank/Stepping.h"
#include "ui/common/InlineMenu.h"

#include <array>
#include <map>

class PluginProcessor;

/** The preset bank browser: folders on the left, presets on the right, and everything that can be done to them.

    Every operation ends in one sentence that is true of the disk, and one that is refused or fails changes nothing.
    Whatever waits for the user (a panel, a question, a menu) holds paths and never rows, as the lists may be re-read
    meanwhile.

    Add it hidden, somewhere below a MenuHost, and show it with setOpen(). Message thread only.
*/
class KVBankBrowser final : public juce::Component,
                            public juce::DragAndDropContainer,
                            public juce::Timer,
                            public juce::ListBoxModel
{
public:
    explicit KVBankBrowser (PluginProcessor&);
    ~KVBankBrowser() override;

    /** The settings now equal the preset of this name: it was loaded or saved. */
    std::function<void (const juce::String& name)> onPresetLoaded;

    /** The loaded preset was renamed; the settings were not touched. */
    std::function<void (const juce::String& name)> onPresetNameChanged;

    /** The description of a preset just loaded, and every status sentence while the browser is hidden. */
    std::function<void (const juce::String& text)> onMessage;

    /** Whether this point of the parent lies on a previous or next arrow. A click there steps through the open
        browser's list, and leaves it open. */
    std::function<bool (juce::Point<int> positionInParent)> isStepControlAt;

    void setOpen (bool open);

    /** Loads the preset before (-1) or after (+1) the loaded one, whether the browser is open or not. */
    void step (int delta);

    /** The other A/B slot is on show now: the browser opens on its preset, and the arrows step from it. */
    void followShownSlot();

    /** Closes the save panel and abandons its job. */
    void hideSavePanel();

    /** Re-reads the lists after the plug-in wrote to the bank, unless the browser is hidden or shows a panel. */
    void rebuildViewIfIdle();

    /** What the status strip says. */
    juce::String getStripText() const;

    /** Shows the sentence in the status strip, or hands it to onMessage while the browser is hidden. */
    void showStatus (const juce::String& text);

    /** True while a sentence given to showStatus holds the strip. */
    bool isShowingStatus() const { return statusText.isNotEmpty(); }

    /** The sentences of the open panel that did not fit their place when it was last painted. */
    juce::StringArray getPanelTextsCutShort() const;

    /** True from the start of a background pass until its result has been posted. */
    bool isScanning() const;

    /** The work of the timer that runs while the browser is open. `now` is the millisecond counter. */
    void tick (juce::uint32 now);

    void paint (juce::Graphics&) override;
    void resized() override;
    void visibilityChanged() override;
    void parentHierarchyChanged() override;
    void parentSizeChanged() override;
    bool keyPressed (const juce::KeyPress&) override;
    void timerCallback() override;

    int getNumRows() override;
    juce::String getNameForRow (int row) override;
    void paintListBoxItem (int row, juce::Graphics&, int width, int height, bool selected) override;
    void listBoxItemClicked (int row, const juce::MouseEvent&) override;
    void listBoxItemDoubleClicked (int row, const juce::MouseEvent&) override;
    void backgroundClicked (const juce::MouseEvent&) override;
    juce::var getDragSourceDescription (const juce::SparseSet<int>& rows) override;

private:
    class BrowserLAF;
    class EdgeButtonLAF;
    class GlyphFitLAF;
    class CatModel;
    class InlinePanel;
    class SavePanel;
    class WarningInlinePanel;
    class OutsideCatcher;
    class PanelShield;
    class FingerprintThread;
    struct ScanResult;

    enum class ViewMode
    {
        folder,
        favourites,
        search
    };

    static constexpr int favouritesRow = 0;
    static constexpr int searchRow = 1;
    static constexpr int firstFolderRow = 2;

    //== The frame: KVBankBrowser.cpp ==================================================================================
    void setUpLists();
    void setUpSearchRow();
    void setUpBottomButtons();
    std::array<juce::TextButton*, 6> bottomButtons();
    bool isPanelShowing() const;

    //== The status strip: KVBankBrowserStatus.cpp =====================================================================
    void expireStatus (juce::uint32 now);
    void updateInfoStrip();
    void updateHoverHint();
    juce::String controlHint() const;
    juce::String hoverSummary (const juce::File& preset);

    /** What the search has found, or why it has found nothing. */
    juce::String searchSummary() const;

    /** Shows a message of PresetRules as a sentence. True when there is none. */
    bool passesRule (const juce::String& message);
    static juce::String unreadableMessage (const juce::File& preset, const juce::String& what);

    //== Folder and Favorites views: KVBankBrowserViews.cpp ============================================================
    void rebuildView (bool pruneStars = true);

    /** For a change made in the middle of a click, whose row must stay until the click is over. */
    void rebuildViewLater();

    /** Switches to a view, at its top and with no preset selected. */
    void showView (ViewMode);

    /** Lists the same view again, keeping the selection and the scroll position. */
    void refreshView();
    juce::Array<juce::File> listView();
    void selectFolder (const juce::File& folder);
    void selectCategory (int row);
    int catRowForView() const;
    juce::String viewName() const;
    juce::File selectedPreset() const;

    /** Aims RENAME and DELETE at this preset, or at nothing when it is not in the list. */
    bool selectPresetByPath (const juce::File& preset);

    //== Stars: KVBankBrowserStars.cpp =================================================================================
    void reloadFavourites();
    void followOtherInstancesStars();
    bool isFavourite (const juce::File& preset) const;
    void toggleStar (const juce::File& preset, const juce::String& starredPhrase);
    void starDroppedPreset (const juce::File& preset);

    //== Search and the background scan: KVBankBrowserSearch.cpp =======================================================
    void runSearch();
    void clearSearch();
    juce::Array<juce::File> listMatches();
    void startScan();
    void applyScanResult (const ScanResult&);

    //== The preset list: KVBankBrowserPresetList.cpp ==================================================================
    bool starHitTest (const juce::MouseEvent&) const;
    bool mayStartDrag (const HoldToMenu&, const juce::SparseSet<int>& rows) const;
    void dragOperationEnded (const juce::DragAndDropTarget::SourceDetails&) override;

    //== Loading and stepping: KVBankBrowserLoad.cpp ===================================================================
    void loadPresetAtRow (int row, bool closeAfter);
    void loadPreset (const juce::File& preset, bool closeAfter);

    /** Loads it, or says nothing and returns false when it cannot be read. */
    bool loadQuietly (const juce::File& preset);
    void adoptAsLoaded (const juce::File& preset);
    void revealLoadedPreset();
    void setSteppingContext (int row);
    juce::String steppingContextKey() const;

    /** For a sentence that begins "Nothing to step through: ". */
    juce::String whyTheListIsEmpty() const;

    /** Where the list that the arrows step through comes from, as "in this folder". */
    juce::String whereTheListIs() const;

    //== What the operations share: KVBankBrowserChanges.cpp ===========================================================
    struct CarriedStars
    {
        /** Stars whose new place has no key. */
        int leftBehind = 0;
        bool saved = true;
    };

    /** Lets the loaded preset, the stars and the search follow a preset or folder that was renamed or moved. */
    CarriedStars followMove (const juce::File& from, const juce::File& to);

    /** The same for one that was deleted. False when the stars could not be saved. */
    bool followDelete (const juce::File& item);

    /** Writes a preset's description and tags, and a name if one is given, and leaves its sound alone. */
    bool updateTexts (const juce::File& preset, const juce::String& note, const juce::StringArray& tags,
                      const juce::String& name = {});
    void markGone (const juce::File& item);

    /** These two end an operation: they re-read the lists and show its sentence. */
    void reportVanished (const juce::File& item, const juce::String& sentence);
    void reportChange (const juce::String& sentence);

    static bool isStartupDefault (const juce::File& preset);

    //== Saving: KVBankBrowserSave.cpp =================================================================================
    void doSave (bool saveAs);
    void saveConfirmed (const juce::File& presetAtOpening);
    void saveAsConfirmed();
    void saveCore (const juce::String& name, bool saveAs);
    void finishSave (const juce::File& preset, const juce::String& sentence);
    bool hasFolderToSaveInto();
    bool validateNewPresetName (const juce::String& name);
    bool validateDescriptionAndTags();
    void saveStartupDefault();

    //== Descriptions and tags: KVBankBrowserTags.cpp ==================================================================
    void doEditMetadata();
    void editMetadataConfirmed (const juce::File& preset, juce::int64 mtimeAtOpening);
    void showTagsForSelection();
    void showTagMenu (const juce::File& preset, juce::Point<int> position);
    InlineMenu::Page buildTagMenu (const juce::File& preset, juce::StringArray& offeredTags) const;
    void runTagMenuItem (const juce::File& preset, const juce::StringArray& offeredTags, int id);
    void toggleTag (const juce::File& preset, const juce::String& tag);

    //== Renaming and new folders: KVBankBrowserRename.cpp =============================================================
    bool renameAimsAtFolder() const;
    void doRename();
    void renameConfirmed (const juce::File& preset, juce::int64 mtimeAtOpening);
    void renameFolderPrompt (const juce::File& folder);
    void renameFolderConfirmed (const juce::File& folder);
    void reportFolderGoneBeforeRename (const juce::File& folder);
    void doNewFolder();
    void newFolderConfirmed (const juce::File& parent);

    /** Whether RENAME or DELETE, named by `verb`, has a folder or a preset to act on. Says why not. */
    bool hasFolderTarget (const juce::String& verb);
    bool hasPresetTarget (const juce::String& verb, const juce::String& refusalForDefault);

    //== Deleting: KVBankBrowserDelete.cpp =============================================================================
    void doDelete();
    void deletePresetConfirmed (const juce::File& preset);
    void deleteFolder (const juce::File& folder);
    void deleteFolderConfirmed (const juce::File& folder);
    void confirm (const juce::String& message, std::function<void()> action);

    //== Drag and drop: KVBankBrowserMove.cpp ==========================================================================
    void handleCategoryDrop (const juce::String& description, int row);
    void movePresetTo (const juce::File& preset, const juce::File& destination);
    void moveFolderTo (const juce::File& folder, const juce::File& destination);
    bool isValidDestination (const juce::File& folder);

    //== Menus: KVBankBrowserMenus.cpp. Positions are in the browser ===================================================
    void showInlineMenu (juce::Point<int> position, InlineMenu::Page, InlineMenu::ResultCallback);
    void showFileMenu (const juce::File& preset, const juce::MouseEvent&);
    InlineMenu::Page buildFileMenu (const juce::File& preset) const;
    void runFileMenuItem (const juce::File& preset, const juce::File& folder, juce::Point<int> position, int id);
    void showCatMenu (int row, const juce::MouseEvent&);
    void runCatMenuItem (const juce::File& folder, int id);

    //== Keys and focus: KVBankBrowserKeys.cpp =========================================================================
    bool handleKey (const juce::KeyPress&, const juce::Component* source);
    bool handleSearchBoxKey (const juce::KeyPress&);
    bool handleCategoryListKey (const juce::KeyPress&);
    bool handlePresetListKey (const juce::KeyPress&);
    void focusPresetList();
    void focusActiveList();

    /** The user picked this row: with a click, the arrows or a key typed in the list. */
    void pickRow (int row);

    /** The selected row when the user picked it, which is the only one that a Return may load; else -1. Moving the
        focus, opening the browser or closing the save form picks nothing. */
    int pickedRow() const;

    //==================================================================================================================
    PluginProcessor& processor;

    /** The bank's root comes first. Empty until the browser is first opened or stepped. */
    juce::Array<juce::File> folders;
    juce::File selectedFolder;
    ViewMode viewMode = ViewMode::folder;
    juce::Array<juce::File> presets;
    bank::PathSet favourites;
    int matchCount = 0;

    /** While this is set, RENAME and DELETE aim at the folder. */
    bool folderListClickedLast = false;

    /** The preset that the user last picked in the list, which alone a Return loads. None since the browser opened
        or the save form closed. */
    juce::File pickedByUser;

    /** By the full path of the preset whose neighbours they are; "" for one known by its name alone. */
    std::map<juce::String, bank::SteppingContext> steppingContexts;

    struct HoverSummary
    {
        juce::int64 mtime = 0;
        juce::String text;
    };

    juce::String statusText, hoverText, infoText;
    juce::uint32 statusShownAt = 0;
    std::map<juce::String, HoverSummary> hoverCache;
    juce::Rectangle<int> stripArea;
    int tickCount = 0;

    /** Null until the first pass has ended. */
    std::shared_ptr<const BankIndex> index;

    /** Presets and folders removed here, which search hides until a pass that began afterwards has ended. */
    juce::Array<juce::File> stalePaths;
    bool searchIsOutdated = false;

    /** Grows whenever the lists are read from the disk: a pass of an earlier generation may know less than they do. */
    int generation = 0;
    juce::uint64 lastFingerprint = 0;

    const std::unique_ptr<BrowserLAF> browserLook;
    const std::unique_ptr<GlyphFitLAF> starLook;
    const std::unique_ptr<CatModel> catModel;

    HoldToMenu presetHold, categoryHold;
    CatListBox categoryList;
    BrowserListBox presetList;
    SearchEditor searchBox { "search" };
    juce::TextButton tagsButton { "TAGS" }, starToggle;
    juce::Label countLabel { "count" };
    juce::TextButton newFolderButton { "NEW FOLDER" }, saveButton { "SAVE" }, saveAsButton { "SAVE AS" },
        renameButton { "RENAME" }, deleteButton { "DELETE" }, closeButton { "CLOSE" };

    const std::unique_ptr<SavePanel> savePanel;
    const std::unique_ptr<WarningInlinePanel> warningPanel;
    const std::unique_ptr<PanelShield> panelShield;
    const std::unique_ptr<OutsideCatcher> outsideCatcher;
    const std::unique_ptr<FingerprintThread> pollThread;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KVBankBrowser)
};
