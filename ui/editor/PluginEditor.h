#pragma once

#include "platform/WindowErrors.h"
#include "processor/PluginProcessor.h"
#include "ui/bank/KVBankBar.h"
#include "ui/bank/KVBankBrowser.h"
#include "ui/common/KeyFocus.h"
#include "ui/common/MenuHost.h"
#include "ui/editor/HamburgerButton.h"
#include "ui/editor/HeadIcon.h"
#include "ui/editor/Hold.h"
#include "ui/editor/LearnMark.h"
#include "ui/editor/MidiLearnButton.h"
#include "ui/editor/MidiMapManagePanel.h"
#include "ui/editor/VersionWindowGui.h"
#include "ui/panel/gauges/Goniometer.h"
#include "ui/panel/gauges/LimitLamps.h"
#include "ui/panel/gauges/ModulationMeter.h"
#include "ui/panel/gauges/SagMeter.h"
#include "ui/panel/gauges/ToleranceFace.h"
#include "ui/panel/gauges/VuBridge.h"
#include "ui/panel/PluginGUI.h"

/** Keeps the window system's errors away from the host for as long as any part of the editor lives. As the editor's
    first base, it comes before the editor's component and goes after it, and so after its own window. */
struct WindowErrorShielded
{
    platform::WindowErrorShield windowErrorShield;
};

/** The plug-in's window. It owns everything visible, and keeps it current by polling the processor. */
class PluginEditor final : private WindowErrorShielded,
                           public juce::AudioProcessorEditor,
                           public juce::MultiTimer,
                           public MenuHost
{
public:
    static constexpr int tickTimerId = 0;
    static constexpr int displayTimerId = 4;

    explicit PluginEditor (PluginProcessor&);
    ~PluginEditor() override;

    /** What the tick timer does, thirty times a second. */
    void refreshTick (juce::uint32 now);

    /** What the mapping dialogs do with the file that was chosen. */
    void saveMidiMappings (const juce::File&);
    void loadMidiMappings (const juce::File&);

    /** A mapping dialog has closed, whatever was chosen. */
    void mappingDialogClosed();

    void showInlineMenu (juce::Component& anchor, juce::Point<int>, InlineMenu::Pages,
                         InlineMenu::ResultCallback) override;

    /** Also gets the presses on the product surface itself, but not those on its controls. */
    void mouseDown (const juce::MouseEvent&) override;
    bool keyStateChanged (bool isKeyDown) override;

    /** Escape closes About; every other key goes on to the host. */
    bool keyPressed (const juce::KeyPress&) override;

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    void moved() override;
    int getControlParameterIndex (juce::Component&) override;
    void timerCallback (int timerId) override;

private:
    PluginProcessor& processor;

    //== The frame: PluginEditor.cpp ===================================================================================
    void addPanelAndGauges();
    static void disableButtonFocus (juce::Component&);

    PluginGUI gui;

    //== Size and layout: PluginEditorLayout.cpp =======================================================================
    void applyInitialSize();
    void updateSizeLimits();
    void checkDisplay();
    juce::Rectangle<int> findDisplayUserArea() const;
    void placeInDesign (PanelGeometry::Rect, juce::Component&);
    void storeWidthInProcessor();
    void announceEndedResize (juce::uint32 now);

    juce::Rectangle<int> displayUserArea;
    float uiScale = 1.0f;

    /** The width that the host last heard of as part of the state. */
    int announcedWidth = 0;

    /** The width at the last tick, and the tick's time when it became that. */
    int seenWidth = 0;
    juce::uint32 seenWidthSince = 0;

    //== The tick and the gauges' feeds: PluginEditorTick.cpp ==========================================================
    std::function<float()> makeParameterFeed (const char* id) const;
    LimitLamps::Sources makeLampSources();
    VuBridge::Feeds makeVuFeeds();
    float railLevelFeed() const;
    int scopeFeed (float* destination) const;
    int scopeCounters (int& fresh) const;

    void tickGauges (juce::uint32 now);
    void followScopeView();
    void followChannelCount();
    void followStateLoad();

    ToleranceFace depthFace, mismatchFace;
    SagMeter sagMeter;
    ModulationMeter modulationMeter;
    LimitLamps limitLamps;
    VuBridge vuBridge;
    Goniometer goniometer;
    bool monoMirror = false;
    int lastStateLoadCounter;

    //== Gestures that reach beyond one control: PluginEditorGestures.cpp ==============================================
    void wirePanelGestures();
    void linkTrims (juce::Slider* changed);
    void resetTrims();
    void rememberTrims();
    void updateDefeatHover();
    void stepScopeView (bool backwards);

    double lastInputTrim = 0.0, lastOutputTrim = 0.0;
    bool trimLinkBusy = false;
    int lastDefeatBits = 0;

    //== The help strip: PluginEditorHelp.cpp ==========================================================================
    struct HelpTarget
    {
        juce::Component::SafePointer<juce::Component> component;
        juce::Point<int> position;
    };

    void addHelpStrip();
    void showHelpMessage (const juce::String& text, int holdMs = HoldMs::brief);
    void setHelpText (const juce::String&);
    void toggleHelpStrip();
    void clickHelpStrip (juce::Time);
    void updateHelpStrip();
    HelpTarget findHelpTarget();
    juce::Component* findHoveredComponent (juce::Point<int>);
    juce::String explain (const juce::Component&, juce::Point<int> position);
    juce::String headIconHelp (const juce::Component*) const;
    juce::String helpKeyFor (const juce::Component&);

    juce::Label helpLabel { "Help strip" };
    Hold helpHold;

    /** Ends a standing notice at any press in the editor, the controls' own included. */
    struct ActWatch : juce::MouseListener
    {
        explicit ActWatch (PluginEditor& e) : editor (e) { juce::Desktop::getInstance().addGlobalMouseListener (this); }
        ~ActWatch() override { juce::Desktop::getInstance().removeGlobalMouseListener (this); }
        void mouseDown (const juce::MouseEvent&) override;

        PluginEditor& editor;
    };

    StandingNotice notice;
    juce::String noticeInBrowser;
    ActWatch actWatch { *this };
    void showNotice();
    juce::Time lastStripToggle;

    // What was under the pointer when a button went down, for as long as that is held.
    std::optional<HelpTarget> pressLatch;

    //== The header: PluginEditorHeader.cpp ============================================================================
    void addHeaderIcons();
    void updateHeaderIcons (juce::uint32 now);
    void toggleBypass();

    // Only the picture layout has these.
    std::unique_ptr<HeadIcon> bypassIcon, prevIcon, nextIcon, abIcon, copyIcon, helpIcon;
    std::unique_ptr<MidiLearnButton> midiLearnButton;

    bool bypassMirror = false;
    bool helpIconState = false;
    Hold copyFlash;

    //== MENU: PluginEditorMenu.cpp ====================================================================================
    void showMenu();
    void handleMenuResult (int id);
    void openUserGuide (const juce::File&);
    void openPresetFolder();
    void setDefaultSize();

    HamburgerButton menuButton;
    InlineMenu menu;

    //== Presets, A/B and the modified mark: PluginEditorPresets.cpp ===================================================
    // The name on the bar and the values behind its dot are kept in the active A/B slot, so that they outlive the
    // window.
    juce::String shownPresetName() const;
    ABSlotManager::ValueMap& loadedValues();

    void addBank();
    void handlePresetLoaded (const juce::String& name);
    void handlePresetRenamed (const juce::String& name);
    void captureLoadedValues();
    void updatePresetBar();
    void switchAB();
    void copyAB();

    KVBankBrowser bankBrowser;
    KVBankBar bankBar;

    //== MIDI learn: PluginEditorMidiLearn.cpp =========================================================================
    void buildMidiLearnRegistry();
    void onMidiLearnClick();
    void armForLearn (const juce::String& paramId);
    bool showMidiForgetMenu (juce::Component& control, const juce::String& paramId);
    void updateLearnMarks();
    void paintLearnMarks (juce::Graphics&);
    void saveMidiMappingsDialog();
    void loadMidiMappingsDialog();
    void chooseMappingFile (const juce::String& title, const juce::File& start, int flags,
                            void (PluginEditor::*onChosen) (const juce::File&));
    void setDefaultMidiMappings();
    void clearDefaultMidiMappings();
    void reportMidiFailure (const juce::String& failure);

    /** Says what went wrong or, when nothing did, what was done. */
    void reportMidiOutcome (const juce::String& failure, const juce::String& done);

    std::vector<LearnTarget> learnTargets;

    // One for each target in learn mode, otherwise none.
    std::vector<LearnMark> learnMarks;

    std::unique_ptr<juce::FileChooser> fileChooser;

    //== Overlays: PluginEditorOverlays.cpp ============================================================================
    bool isOverlayOpen() const;
    bool isMidiPanelOpen() const;
    void showAboutOverlay();
    void syncAboutOverlay();
    void showMidiManagePanel();
    void openOverlay (juce::Component&);
    void closeOverlay (juce::Component&);
    void paintBackdrop();

    /** Asks over the whole window, as the MIDI panel asks over itself. */
    void askInWindow (const juce::String& question, std::function<void()> action);

    VersionWindowGui aboutBox;
    std::unique_ptr<t519p::MidiMapManagePanel> midiPanel;
    std::unique_ptr<t519p::MidiMapManagePanel::ConfirmOverlay> question;

    // The blurred picture that stands in for the hidden children; null unless About, the MIDI panel or a question is
    // open.
    juce::Image overlayBackdrop;
    std::vector<juce::Component*> hiddenChildren;

    //== Focus =========================================================================================================
    KeyFocus keyFocus { *this };

    /** What had the keys before an overlay opened, which gets them back as it closes. */
    SafePointer<juce::Component> focusBeforeOverlay;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginEditor)
};
