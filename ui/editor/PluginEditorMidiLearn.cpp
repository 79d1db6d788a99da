/*
 * Connects the panel's controls to MIDI learn, draws the marks on them, and runs the saving,
 * loading and default handling of mapping files. buildMidiLearnRegistry fills learnTargets, and
 * updateLearnMarks derives learnMarks from it in the same order, so one index serves both when
 * painting. Clicks change processor.midiLearnMap, and the marks are then worked out again from the
 * map, also on every tick. File work goes through MidiMappingFiles, which answers with a failure
 * text, empty on success, that the two report methods show in the manager panel if it is open,
 * otherwise in the help strip.
 */
#include "platform/Paths.h"
#include "processor/storage/Text.h"
#include "ui/common/ClickGesture.h"
#include "ui/editor/MidiMappingFiles.h"
#include "ui/editor/PluginEditor.h"

namespace
{
constexpr auto clearDefaultQuestion = "Delete the default MIDI mappings for good?";
constexpr auto defaultCleared = "MIDI - deleted the default mappings.";

/** "4 mappings", "1 mapping" or "no mappings", as many as a file written now holds. */
juce::String countOf (const MidiLearnMap& map)
{
    return MidiMappingFiles::countOf (map);
}
} // namespace

void PluginEditor::buildMidiLearnRegistry()
{
    // Each call appends to learnTargets without clearing it, so a second call would list every
    // control twice.
    for (const auto& target : gui.getLearnTargets())
    {
        // A parameter that the map does not know cannot be learned, so its control keeps its
        // ordinary clicks.
        if (processor.midiLearnMap.indexOf (target.paramId) < 0)
            continue;

        // Read at each click, so switching learn mode on or off needs no new hooks. The target is
        // captured by copy in the hooks below, because the loop's reference ends with the loop.
        target.hooks->shouldInterceptLeftClick = [this] { return processor.midiLearnMap.learnEnabled.load(); };
        target.hooks->onLeftClickIntercepted = [this, target] { armForLearn (target.paramId); };
        target.hooks->onRightClick = [this, target] { return showMidiForgetMenu (*target.control, target.paramId); };
        learnTargets.push_back (target);
    }

    updateLearnMarks();
}

void PluginEditor::onMidiLearnClick()
{
    auto& map = processor.midiLearnMap;
    map.learnEnabled = midiLearnButton->getToggleState();

    // Leaving learn mode drops a parameter still waiting for a controller, and is also the point
    // at which unsaved changes to the map are written.
    if (! map.learnEnabled)
    {
        map.disarm();
        map.saveCurrentIfDirty();
    }

    updateLearnMarks();
}

void PluginEditor::armForLearn (const juce::String& paramId)
{
    processor.midiLearnMap.arm (paramId);
    updateLearnMarks();
}

bool PluginEditor::showMidiForgetMenu (juce::Component& control, const juce::String& paramId)
{
    const auto cc = processor.midiLearnMap.getControllerFor (paramId);

    // No controller is mapped, so there is nothing to forget. The false tells the caller that no
    // menu was opened.
    if (cc < 0)
        return false;

    // Runs when the item is picked, after this method has returned, so it holds its own copy of
    // paramId.
    const auto forget = [this, paramId] (int)
    {
        auto& map = processor.midiLearnMap;
        reportMidiFailure (MidiMappingFiles::change (map, [&] { map.forget (paramId); }));
    };

    showInlineMenu (control, { 0, control.getHeight() },
                    { { InlineMenu::makeItem (1, "MIDI Forget (CC " + juce::String (cc) + ")") } }, forget);
    return true;
}

void PluginEditor::updateLearnMarks()
{
    const auto& map = processor.midiLearnMap;
    std::vector<LearnMark> marks;

    // With learn mode off the list stays empty, which makes every mark disappear. With it on there
    // is one mark for each target, mapped or not.
    if (map.learnEnabled)
        for (const auto& target : learnTargets)
            marks.push_back ({ map.isArmed (target.paramId), map.getControllerFor (target.paramId) });

    // refreshTick calls this on every tick, so the comparison keeps an unchanged panel from being
    // repainted each time.
    if (marks != learnMarks)
    {
        learnMarks = std::move (marks);

        // A controller learned or a mapping removed while an overlay is open shows in the picture behind it too.
        if (overlayBackdrop.isValid())
            paintBackdrop();

        repaint();
    }
}

void PluginEditor::paintOverChildren (juce::Graphics& g)
{
    // While an overlay is open the panel is hidden, and paintBackdrop draws the marks into the
    // blurred picture instead.
    if (gui.isVisible())
        paintLearnMarks (g);
}

void PluginEditor::paintLearnMarks (juce::Graphics& g)
{
    // Children hidden for an overlay count as shown, because paintBackdrop draws them while they
    // are invisible and the marks must be cut out around them there too.
    const auto isShown = [this] (juce::Component* component)
    { return component->isVisible() || std::ranges::find (hiddenChildren, component) != hiddenChildren.end(); };

    // The marks belong to the panel, so they stay behind whatever covers it.
    for (auto* cover : std::initializer_list<juce::Component*> { &helpLabel, &bankBrowser, &menu })
        if (isShown (cover))
            g.excludeClipRegion (cover->getBoundsInParent());

    for (size_t i = 0; i < learnMarks.size(); ++i)
    {
        const auto& control = *learnTargets[i].control;
        // A control may sit several components deep, so its area is converted to the editor's
        // coordinates.
        learnMarks[i].paint (g, getLocalArea (&control, control.getLocalBounds()));
    }
}

void PluginEditor::saveMidiMappingsDialog()
{
    using Flags = juce::FileBrowserComponent;

    chooseMappingFile (
        "Save MIDI Mappings",
        platform::childOf (MidiLearnMap::getMapFolder(), juce::String ("My Mappings") + MidiLearnMap::fileExtension),
        Flags::saveMode, &PluginEditor::saveMidiMappings);
}

void PluginEditor::loadMidiMappingsDialog()
{
    chooseMappingFile ("Load MIDI Mappings", MidiLearnMap::getMapFolder(), juce::FileBrowserComponent::openMode,
                       &PluginEditor::loadMidiMappings);
}

void PluginEditor::chooseMappingFile (const juce::String& title, const juce::File& start, int flags,
                                      void (PluginEditor::*onChosen) (const juce::File&))
{
    // The folder is created first so that the dialog has somewhere to start.
    if (const auto folder = MidiLearnMap::getMapFolder(); folder != juce::File())
        folder.createDirectory();

    // launchAsync returns at once, so the chooser is kept in a member to stay alive until the user
    // has answered.
    fileChooser = std::make_unique<juce::FileChooser> (title, start, juce::String ("*") + MidiLearnMap::fileExtension);
    fileChooser->launchAsync (flags | juce::FileBrowserComponent::canSelectFiles,
                              [editor = SafePointer<PluginEditor> (this), onChosen] (const juce::FileChooser& chooser)
                              {
                                  // The editor may be closed while the dialog is open, in which
                                  // case the SafePointer is null and the choice is dropped. A
                                  // cancelled dialog gives an empty File, which still ends the
                                  // dialog properly but calls nothing.
                                  if (editor != nullptr)
                                      editor->mappingDialogClosed();

                                  if (editor != nullptr && chooser.getResult() != juce::File())
                                      std::invoke (onChosen, *editor, chooser.getResult());
                              });
}

void PluginEditor::mappingDialogClosed()
{
    // The click that closed the dialog may be the first of a double-click, whose second press lands on whatever the
    // choice opens.
    ClickGesture::notePressElsewhere();

    // The keys go back to the window, where Escape works at once.
    keyFocus.giveBack();
}

// The dialog asks nothing itself: it would judge the name as typed, before the extension is added, and on Windows it
// would ask a second time.
void PluginEditor::saveMidiMappings (const juce::File& chosen)
{
    enum
    {
        replaceCommand = 1,
        cancelCommand
    };

    if (const auto refusal = MidiMappingFiles::refusalToSave (chosen); refusal.isNotEmpty())
        return reportMidiFailure (refusal);

    const auto file = MidiMappingFiles::fileToSave (chosen);
    // Runs either at once or later from the menu, so it takes the file by copy.
    const auto save = [this, file]
    {
        auto& map = processor.midiLearnMap;
        reportMidiOutcome (MidiMappingFiles::save (map, file),
                           "MIDI - saved " + countOf (map) + " to " + inQuotes (file.getFileName()) + ".");
    };

    if (! file.existsAsFile())
        return save();

    // The question appears in the middle of the manager if that is open, since the menu button is
    // hidden behind it, and otherwise just below the button.
    const auto overPanel = isMidiPanelOpen();
    auto& anchor = overPanel ? static_cast<juce::Component&> (*midiPanel) : menuButton;
    const auto point = overPanel ? midiPanel->getLocalBounds().getCentre() : juce::Point { 0, menuButton.getHeight() };

    showInlineMenu (
        anchor, point,
        { { InlineMenu::makeHeader ("This mapping file already exists:"),
            InlineMenu::makeHeader (inQuotes (file.getFileName())), InlineMenu::makeItem (replaceCommand, "Replace It"),
            InlineMenu::makeItem (cancelCommand, "Cancel") } },
        [save] (int id)
        {
            // Cancel leaves the existing file alone, as does any other result.
            if (id == replaceCommand)
                save();
        });
}

void PluginEditor::loadMidiMappings (const juce::File& file)
{
    auto& map = processor.midiLearnMap;
    const auto outcome = MidiMappingFiles::load (map, file);
    // The count is taken after loading, so it describes the map as it now stands.
    reportMidiOutcome (outcome, "MIDI - loaded " + countOf (map) + " from " + inQuotes (file.getFileName()) + ".");

    if (midiPanel != nullptr)
        midiPanel->refresh();
}

void PluginEditor::setDefaultMidiMappings()
{
    auto& map = processor.midiLearnMap;
    reportMidiOutcome (MidiMappingFiles::setAsDefault (map), "MIDI - saved " + countOf (map) + " as the default.");
}

// It is deleted for good, not put in the Trash.
void PluginEditor::clearDefaultMidiMappings()
{
    // Nothing is deleted here: the action is handed to the question and is left to its answer.
    askInWindow (clearDefaultQuestion,
                 [this] { reportMidiOutcome (MidiMappingFiles::clearDefault(), defaultCleared); });
}

void PluginEditor::reportMidiOutcome (const juce::String& failure, const juce::String& done)
{
    if (failure.isNotEmpty())
        reportMidiFailure (failure);
    else if (isMidiPanelOpen())
        midiPanel->report (done);
    else
        showHelpMessage (done);
}

void PluginEditor::reportMidiFailure (const juce::String& failure)
{
    if (isMidiPanelOpen())
        midiPanel->report (failure);
    else if (failure.isNotEmpty())
        showHelpMessage (failure, HoldMs::important);
}
