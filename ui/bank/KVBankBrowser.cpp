/*
 * Builds the preset browser from its lists, search row, buttons and inline panels, and wires their
 * callbacks to the browser's own methods. Opening rebuilds the view, shows the loaded preset and
 * starts a timer; closing stops the timer and clears what was temporary. While the browser is
 * open, the timer expires messages, refreshes hints and starts background scans. An open save form
 * suspends the scans, so the lists do not shift behind it.
 */
#include "ui/bank/KVBankBrowser.h"

#include "ui/bank/BankText.h"
#include "ui/bank/BrowserKeys.h"
#include "ui/bank/CatModel.h"
#include "ui/bank/FingerprintThread.h"
#include "ui/bank/OutsideCatcher.h"
#include "ui/bank/PanelShield.h"
#include "ui/bank/SavePanel.h"
#include "ui/bank/WarningInlinePanel.h"
#include "ui/common/UiPalette.h"

namespace
{
constexpr int tickMs = 250;
// One scan every 6 * 250 = 1500 ms while the browser is open.
constexpr int ticksPerScan = 6;

void setUpButton (juce::TextButton& button)
{
    button.setColour (juce::TextButton::buttonColourId, uiPalette().buttonFill);
    button.setColour (juce::TextButton::textColourOffId, uiPalette().textPrimary);

    // The keys stay with the list or the field that the user is working in.
    button.setMouseClickGrabsKeyboardFocus (false);
}
} // namespace

KVBankBrowser::KVBankBrowser (PluginProcessor& owner)
    : processor (owner),
      browserLook (std::make_unique<BrowserLAF>()),
      starLook (std::make_unique<GlyphFitLAF>()),
      catModel (std::make_unique<CatModel> (*this)),
      categoryList ("cats", *catModel),
      presetList ("files", *this),
      savePanel (std::make_unique<SavePanel>()),
      warningPanel (std::make_unique<WarningInlinePanel>()),
      panelShield (std::make_unique<PanelShield> (*this)),
      outsideCatcher (std::make_unique<OutsideCatcher> (*this)),
      pollThread (std::make_unique<FingerprintThread> (*this))
{
    // The browser takes the keyboard focus itself, but the save form's callbacks below switch this
    // off and on again.
    setWantsKeyboardFocus (true);
    setUpLists();
    setUpSearchRow();
    setUpBottomButtons();

    // While the form is open, a click on a list or on the browser itself leaves the keys with the form.
    const auto keepKeysWithForm = [this] (bool keep)
    {
        for (auto* component : std::initializer_list<juce::Component*> { this, &categoryList, &presetList })
            component->setWantsKeyboardFocus (! keep);
    };

    // Opening the form dismisses the warning first, so its pending OK action is dropped as well.
    savePanel->onOpening = [this, keepKeysWithForm]
    {
        warningPanel->dismiss();
        keepKeysWithForm (true);
    };

    savePanel->onClosing = [this, keepKeysWithForm]
    {
        keepKeysWithForm (false);

        // A Return meant for the form must not load a preset over settings that it did not save.
        pickedByUser = juce::File();
    };

    // Above the lists, below the panels.
    addChildComponent (*panelShield);

    // Child order is stacking order: these are added after the shield and so lie above it. All of
    // them start hidden.
    for (auto* panel : std::initializer_list<InlinePanel*> { savePanel.get(), warningPanel.get() })
    {
        panel->onFocusReleased = [this] { focusActiveList(); };
        // The shield is told of the click that closed a panel, because by then the panel no longer
        // covers the lists.
        panel->onClosedByClick = [this] (const juce::MouseEvent& e) { panelShield->linger (e); };
        addChildComponent (panel);
    }

    setLookAndFeel (browserLook.get());
}

// Undoes the links to objects that the browser owns before its members are destroyed: the lists
// must not keep listeners, nor the browser a look, that are about to be deleted.
KVBankBrowser::~KVBankBrowser()
{
    presetList.removeMouseListener (&presetHold);
    categoryList.removeMouseListener (&categoryHold);
    setLookAndFeel (nullptr);

    // A dropped row fades out in a window of its own. One that is still there when JUCE shuts down crashes it.
    juce::Desktop::getInstance().getAnimator().cancelAllAnimations (false);
}

void KVBankBrowser::setUpLists()
{
    const auto setUp = [this] (BrowserListBox& list, HoldToMenu& hold)
    {
        // A long press goes the same way as a click on the list, only with the right button set.
        hold.onHold = [&list] (const juce::MouseEvent& e) { list.deliverClick (e); };
        // The true asks for events from nested children too, as the presses land on the rows and
        // not on the list itself.
        list.addMouseListener (&hold, true);
        list.onKey = [this, &list] (const juce::KeyPress& key) { return handleKey (key, &list); };
        addAndMakeVisible (list);
    };

    setUp (categoryList, categoryHold);
    categoryList.onSelectionChanged = [this] (int row) { selectCategory (row); };
    categoryList.onDragHoverRow = [this] (int row) { catModel->setDragHoverRow (row); };
    categoryList.onDrop = [this] (const juce::String& description, int row) { handleCategoryDrop (description, row); };

    setUp (presetList, presetHold);
    // Selecting a row is enough to load its preset, so moving through the list with the keys loads
    // as it goes. The row is recorded as picked before the load starts.
    presetList.onSelectionChanged = [this] (int row)
    {
        pickRow (row);
        updateInfoStrip();
        loadPresetAtRow (row, false);
    };
}

void KVBankBrowser::setUpSearchRow()
{
    searchBox.setColour (juce::TextEditor::highlightColourId, uiPalette().selectionFill);
    searchBox.setTextToShowWhenEmpty ("search names, folders, descriptions and #tags", uiPalette().textPlaceholder);
    searchBox.onKey = [this] (const juce::KeyPress& key) { return handleKey (key, &searchBox); };
    // Each edit searches at once; there is no delay to collect several keystrokes.
    searchBox.onTextChange = [this] { runSearch(); };

    // Its menu would be a window of its own, outside the plug-in's.
    searchBox.setPopupMenuEnabled (false);
    addAndMakeVisible (searchBox);

    for (auto* button : { &tagsButton, &starToggle })
    {
        setUpButton (*button);
        button->setColour (juce::TextButton::textColourOnId, uiPalette().accentBrown);
        addAndMakeVisible (button);
    }

    tagsButton.onClick = [this] { showTagsForSelection(); };

    starToggle.setButtonText (bank::starGlyph (true));
    starToggle.setLookAndFeel (starLook.get());
    starToggle.setClickingTogglesState (true);
    // Outside a search the button only keeps its new state, since there are no results on show to
    // filter.
    starToggle.onClick = [this]
    {
        if (viewMode == ViewMode::search)
            runSearch();
    };

    countLabel.setJustificationType (juce::Justification::centredRight);
    // The count is only for reading, so clicks on it go through to what lies behind.
    countLabel.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (countLabel);
}

void KVBankBrowser::setUpBottomButtons()
{
    for (auto* button : bottomButtons())
    {
        setUpButton (*button);
        addAndMakeVisible (button);
    }

    newFolderButton.onClick = [this] { doNewFolder(); };
    // Save and Save As share one method, and the flag tells them apart.
    saveButton.onClick = [this] { doSave (false); };
    saveAsButton.onClick = [this] { doSave (true); };
    renameButton.onClick = [this] { doRename(); };
    deleteButton.onClick = [this] { doDelete(); };
    closeButton.onClick = [this] { setOpen (false); };
}

// One list of the bottom buttons, so that code which treats them alike cannot miss one. The
// pointers refer to members and stay valid as long as the browser does.
std::array<juce::TextButton*, 6> KVBankBrowser::bottomButtons()
{
    return { &newFolderButton, &saveButton, &saveAsButton, &renameButton, &deleteButton, &closeButton };
}

// The order matters both ways. Opening fills the view before the loaded preset is looked up in it,
// and closing gives the focus away before hiding. Calling it with true on an open browser rebuilds
// the view and restarts the timer.
void KVBankBrowser::setOpen (bool open)
{
    if (open)
    {
        outsideCatcher->browserOpened();
        setVisible (true);
        rebuildView();
        toFront (false);
        revealLoadedPreset();
        // Cleared after the loaded preset is revealed, so that a pick left from before, or made by
        // revealing it, does not count as the user's.
        pickedByUser = juce::File();
        folderListClickedLast = false;
        focusActiveList();
        updateInfoStrip();
        startTimer (tickMs);
        // Scans at once rather than after the first 1500 ms, so changes made while the browser was
        // closed show up soon.
        startScan();
        return;
    }

    // First, or hiding would pass the focus on to a control of the editor, and the host would not get its keys back.
    giveAwayKeyboardFocus();
    setVisible (false);
    stopTimer();
    clearSearch();
    statusText = hoverText = {};
    // The panels have visibility flags of their own, which hiding the browser leaves set. Without
    // this, an open panel would be there again at the next opening.
    savePanel->dismiss();
    warningPanel->dismiss();
}

void KVBankBrowser::hideSavePanel()
{
    savePanel->dismiss();
}

juce::StringArray KVBankBrowser::getPanelTextsCutShort() const
{
    // If both panels are visible, the warning's texts are the ones reported.
    return warningPanel->isVisible() ? warningPanel->getTextsCutShort()
           : savePanel->isVisible()  ? savePanel->getTextsCutShort()
                                     : juce::StringArray();
}

bool KVBankBrowser::isPanelShowing() const
{
    return savePanel->isVisible() || warningPanel->isVisible();
}

// Hiding, reparenting and resizing the parent can each leave the overlay out of step with the
// browser, so all three handlers sync it.
void KVBankBrowser::visibilityChanged()
{
    outsideCatcher->syncOverlay();
}

void KVBankBrowser::parentHierarchyChanged()
{
    outsideCatcher->syncOverlay();
}

void KVBankBrowser::parentSizeChanged()
{
    outsideCatcher->syncOverlay();
}

void KVBankBrowser::timerCallback()
{
    tick (juce::Time::getMillisecondCounter());
}

// Takes the time as an argument, so the caller decides what counts as now. Messages expire even
// while the form is open.
void KVBankBrowser::tick (juce::uint32 now)
{
    expireStatus (now);
    // Runs 1, 2, 3, 4, 5, 0 and so on. It also advances behind an open form, so after closing the
    // next scan is at most six ticks away.
    tickCount = (tickCount + 1) % ticksPerScan;

    // The rows behind a form stay where they are.
    if (savePanel->isVisible())
    {
        savePanel->updateFieldHint();
        return;
    }

    updateHoverHint();

    // Stars set by other instances are taken over at the same slow pace as the scans, not on each
    // tick.
    if (tickCount == 0)
    {
        followOtherInstancesStars();
        startScan();
    }
}
