/*
 * Builds the editor's menu and carries out what the user picks in it. Each opening makes the root,
 * manuals and MIDI pages afresh, so ticks and file checks match that moment. An item carries only
 * a number, which comes back through the callback to handleMenuResult and is matched there against
 * Command or the userGuides table. Most MIDI entries lead on to dialogs, panels or questions that
 * finish later, while setDefaultSize does its file work on the spot.
 */
#include "platform/Desktop.h"
#include "platform/Paths.h"
#include "platform/UserFolders.h"
#include "processor/storage/PresetFile.h"
#include "processor/storage/Settings.h"
#include "ui/editor/MidiMappingFiles.h"
#include "ui/editor/PluginEditor.h"

namespace
{
// Numbering runs on from 12, so tooltipCommand is 13 and clearDefaultMappingsCommand is 18. The
// guides in userGuides use 3 to 8, and the two sets must stay apart: handleMenuResult tries these
// cases first, so a guide that shared a number would never open.
enum Command
{
    aboutCommand = 1,
    quickGuidesCommand = 9,
    presetFolderCommand = 10,
    defaultSizeCommand = 12,
    tooltipCommand,
    loadMappingsCommand,
    saveMappingsCommand,
    manageMappingsCommand,
    setDefaultMappingsCommand,
    clearDefaultMappingsCommand
};

// Page links go by position in the list that showMenu passes, where the root page is 0. Reordering
// that list means changing these two as well.
constexpr int manualsPage = 1;
constexpr int midiPage = 2;

constexpr struct
{
    int command;
    const char* text;
    const char* code;
} userGuides[] {
    { 6, "EN - Dark", "EN_D" }, { 3, "EN - Print", "EN" },  { 7, "DE - Dark", "DE_D" },
    { 4, "DE - Print", "DE" },  { 8, "JA - Dark", "JA_D" }, { 5, "JA - Print", "JA" },
};

juce::File userGuideFile (const juce::String& code)
{
    // The code goes into the file name as it stands: "EN_D" gives a name ending in " User
    // Guide-EN_D.pdf".
    return platform::descendantOf (
        platform::commonDocumentsFolder(),
        { kMakerName, kPluginName, "User Guides", kPluginName + (" User Guide-" + code + ".pdf") });
}

InlineMenu::Page makeRootPage()
{
    const auto helpIsOn = tooltipsOn != 0;

    return { InlineMenu::makeItem (aboutCommand, "About"),
             InlineMenu::makePageLink (manualsPage, "Manuals"),
             InlineMenu::makePageLink (midiPage, "MIDI"),
             InlineMenu::makeSeparator(),
             InlineMenu::makeItem (tooltipCommand, helpIsOn ? "Tooltip is ON" : "Tooltip is OFF", true, helpIsOn),
             InlineMenu::makeItem (presetFolderCommand, "Open Preset Folder"),
             InlineMenu::makeItem (defaultSizeCommand, "Set Default Size") };
}

InlineMenu::Page makeManualsPage()
{
    InlineMenu::Page page { InlineMenu::makeBackLink(), InlineMenu::makeHeader ("Manuals"),
                            InlineMenu::makeItem (quickGuidesCommand, "Quick Guides"), InlineMenu::makeSeparator() };

    // The disk is asked about each guide whenever the menu opens, so a guide installed while the
    // editor is up counts from the next opening.
    for (const auto& guide : userGuides)
        page.push_back (InlineMenu::makeItem (guide.command, guide.text, userGuideFile (guide.code).existsAsFile()));

    return page;
}

InlineMenu::Page makeMidiPage()
{
    return { InlineMenu::makeBackLink(),
             InlineMenu::makeHeader ("MIDI"),
             InlineMenu::makeItem (loadMappingsCommand, "Load MIDI Mappings..."),
             InlineMenu::makeItem (saveMappingsCommand, "Save MIDI Mappings..."),
             InlineMenu::makeItem (manageMappingsCommand, "Manage MIDI Mappings..."),
             InlineMenu::makeSeparator(),
             InlineMenu::makeItem (setDefaultMappingsCommand, "Set Current MIDI Mappings As Default"),
             InlineMenu::makeItem (clearDefaultMappingsCommand, "Clear Default MIDI Mappings",
                                   MidiLearnMap::getDefaultFile().existsAsFile()) };
}
} // namespace

void PluginEditor::showMenu()
{
    showInlineMenu (menuButton, { 0, menuButton.getHeight() }, { makeRootPage(), makeManualsPage(), makeMidiPage() },
                    [this] (int id) { handleMenuResult (id); });
}

void PluginEditor::handleMenuResult (int id)
{
    switch (id)
    {
        case aboutCommand: showAboutOverlay(); break;
        case quickGuidesCommand: platform::openUrl (juce::URL (T519_QUICK_GUIDE_URL)); break;
        case presetFolderCommand: openPresetFolder(); break;
        case defaultSizeCommand: setDefaultSize(); break;
        case tooltipCommand: toggleHelpStrip(); break;
        case loadMappingsCommand: loadMidiMappingsDialog(); break;
        case saveMappingsCommand: saveMidiMappingsDialog(); break;
        case manageMappingsCommand: showMidiManagePanel(); break;
        case setDefaultMappingsCommand: setDefaultMidiMappings(); break;
        case clearDefaultMappingsCommand: clearDefaultMidiMappings(); break;

        // Guide numbers land here: 7 opens the "DE_D" file. A number found in neither set does
        // nothing.
        default:
            for (const auto& guide : userGuides)
                if (guide.command == id)
                    openUserGuide (userGuideFile (guide.code));
    }
}

void PluginEditor::openUserGuide (const juce::File& guide)
{
    // Checked again, as the file may have gone since the page was built.
    if (guide.existsAsFile())
        platform::openFile (guide);
    else
        showHelpMessage ("MANUALS - that guide is not installed yet.", HoldMs::important);
}

void PluginEditor::openPresetFolder()
{
    if (const auto root = PresetFile::getPresetRoot(); root.isDirectory())
        platform::openFile (root);
    else
        showHelpMessage ("The preset folder is not there yet.");
}

void PluginEditor::setDefaultSize()
{
    const auto file = PresetFile::getDefaultPresetFile();
    // Has to be asked before the write, which changes the very file the question is about. The
    // answer is handed to presetRewritten once the write has succeeded.
    const auto knewIt = processor.abSlots.whoKnows (file);
    const auto written = PresetFile::writeDefaultWidth (getWidth());
    processor.updateHostDisplay (juce::AudioProcessorListener::ChangeDetails().withNonParameterStateChanged (true));

    if (! written)
    {
        showHelpMessage ("SIZE - could not write the Default preset. The default size was NOT changed.",
                         HoldMs::important);
        return;
    }

    // Or the next SAVE would take our own write for someone else's.
    processor.abSlots.presetRewritten (file, knewIt);

    bankBrowser.rebuildViewIfIdle();
    // The next refreshTick picks this flag up and clicks a hidden switch, which makes the host ask
    // for the state again.
    processor.nonParameterStateChanged = true;
    showHelpMessage ("SIZE - a new instance will open at " + juce::String (getWidth()) + " px wide.");
}
