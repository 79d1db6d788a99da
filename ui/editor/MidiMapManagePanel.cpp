/*
 * Builds and runs the panel around the mapping table: title, search field, buttons, messages and
 * the confirmation overlay. While the panel is visible, a timer calls tick(), which ends messages
 * that have been up long enough and reads the learn map again through refresh(). Both ways of
 * removing mappings go through askConfirm(), so the map is edited after Delete is pressed, and the
 * result is reported in the title's place. Load, Save, Set As Default and Close are left to the
 * owner's callbacks.
 */
#include "ui/editor/MidiMapManagePanel.h"

#include "processor/PluginProcessor.h"
#include "ui/editor/MidiMapConfirmOverlay.h"
#include "ui/editor/MidiMapPanelLAF.h"
#include "ui/editor/MidiMappingFiles.h"

namespace t519p
{
namespace
{
constexpr int refreshIntervalMs = 500;

constexpr auto searchHint = "Search by name, tag or CC number";
constexpr auto emptyHint = "No MIDI mappings yet -- use Load... to bring in a mappings file.";
} // namespace

MidiMapManagePanel::MidiMapManagePanel (PluginProcessor& owner)
    : processor (owner), look (std::make_unique<PanelLAF>()), confirmOverlay (std::make_unique<ConfirmOverlay>())
{
    const auto& palette = uiPalette();
    setLookAndFeel (look.get());

    // Until it is clicked, the search field shows its hint and leaves the keys to the host.
    setWantsKeyboardFocus (true);

    title.setJustificationType (juce::Justification::centred);
    title.setColour (juce::Label::textColourId, palette.textPrimary);
    addAndMakeVisible (title);

    messageLabel.setJustificationType (juce::Justification::centred);
    messageLabel.setColour (juce::Label::textColourId, palette.accentGold);
    addChildComponent (messageLabel);

    search.setColour (juce::TextEditor::textColourId, palette.textBright);
    search.setTextToShowWhenEmpty (searchHint, palette.textPlaceholder);
    search.setJustification (juce::Justification::centredLeft);
    // The same inset as the table's cells, so that the search text lines up with the parameter
    // names.
    search.setIndents (PanelLAF::cellInset, 0);
    search.onTextChange = [this] { applyFilter(); };
    // The editor handles Escape itself while it has the focus, so it is passed on to cancel an
    // open question or close the panel.
    search.onEscapeKey = [this] { keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)); };

    // Its menu would be a window of its own, outside the plug-in's.
    search.setPopupMenuEnabled (false);
    addAndMakeVisible (search);

    setUpTable();

    clearAllButton.setColour (juce::TextButton::textColourOffId, palette.dangerRed);
    clearAllButton.onClick = [this] { confirmClearAll(); };
    // The callback is looked up at the click, so the owner can set it after construction, and an
    // unset one does nothing.
    loadButton.onClick = [this] { juce::NullCheckedInvocation::invoke (onLoad); };
    saveButton.onClick = [this] { juce::NullCheckedInvocation::invoke (onSave); };
    defaultButton.onClick = [this] { juce::NullCheckedInvocation::invoke (onSetDefault); };
    closeButton.onClick = [this] { juce::NullCheckedInvocation::invoke (onClose); };

    for (auto* button : getButtons())
    {
        // The handlers must be set before this loop, which moves them into the guard.
        openingClickGuard.guard (*button, std::move (button->onClick));
        button->setWantsKeyboardFocus (false);
        addAndMakeVisible (button);
    }

    // Added last, so that it lies above the other children.
    addChildComponent (*confirmOverlay);
    // The look was set before there were children, and JUCE does not announce it to those added
    // later.
    sendLookAndFeelChange();
    refresh();
}

MidiMapManagePanel::~MidiMapManagePanel()
{
    // The Component base outlives the look, which is a member, and must not be left pointing to
    // it.
    setLookAndFeel (nullptr);
}

std::array<juce::TextButton*, 5> MidiMapManagePanel::getButtons()
{
    return { &clearAllButton, &loadButton, &saveButton, &defaultButton, &closeButton };
}

void MidiMapManagePanel::report (const juce::String& sentence)
{
    messageLabel.setText (sentence, juce::dontSendNotification);
    // The message and the title share the same bounds, so exactly one of them is shown.
    messageLabel.setVisible (sentence.isNotEmpty());
    title.setVisible (sentence.isEmpty());
    messageHold.start (HoldMs::important);
}

bool MidiMapManagePanel::keyPressed (const juce::KeyPress& key)
{
    // The question has the keys while it is open, unless a click beside it took them.
    if (confirmOverlay->isVisible())
        return confirmOverlay->keyPressed (key);

    if (key != juce::KeyPress::escapeKey)
        return false;

    juce::NullCheckedInvocation::invoke (onClose);
    return true;
}

void MidiMapManagePanel::tick (juce::uint32 now)
{
    // report() starts the hold again even for an empty sentence. Without the visibility check,
    // clearing a message could set off the next clearing, and so on.
    if (messageHold.expire (now) && messageLabel.isVisible())
        report ({});

    refresh();
}

void MidiMapManagePanel::timerCallback()
{
    tick (juce::Time::getMillisecondCounter());
}

void MidiMapManagePanel::visibilityChanged()
{
    if (isVisible())
    {
        // Each opening starts afresh: the guard is told, an old message goes, and the rows are
        // read at once instead of after the first 500 ms.
        openingClickGuard.panelOpened();
        report ({});
        refresh();
        startTimer (refreshIntervalMs);
    }
    else
    {
        stopTimer();
    }
}

void MidiMapManagePanel::confirmClearAll()
{
    // Exactly what the question names goes; what other instances learned meanwhile stays.
    const auto mappings = processor.midiLearnMap.getMappings();
    juce::StringArray controllers;

    for (const auto& [cc, id] : mappings)
        controllers.add ("CC " + juce::String (cc));

    // The button is enabled as of the last refresh, and the map may have been emptied since; then
    // nothing is asked.
    if (! mappings.empty())
        askConfirm ("Remove ALL " + juce::String (controllers.size()) + " MIDI mappings shown here?\n\n", controllers,
                    [this, mappings] { processor.midiLearnMap.clear (mappings); });
}

void MidiMapManagePanel::confirmClear (const Row& row)
{
    // Forgetting takes every controller of the parameter, also those that the search hides.
    juce::StringArray controllers;

    for (const auto& [cc, id] : processor.midiLearnMap.getMappings())
        if (id == row.paramId)
            controllers.add ("CC " + juce::String (cc));

    // The list follows the name after three spaces, as in "Cutoff   CC 7 and CC 74".
    const auto question = (controllers.size() > 1 ? "Remove these MIDI mappings?" : "Remove this MIDI mapping?")
                          + juce::String ("\n\n") + row.displayName + "   ";

    // The id is copied, because a refresh while the question is open can rebuild visibleRows,
    // which `row` refers to.
    askConfirm (question, controllers, [this, id = row.paramId] { processor.midiLearnMap.forget (id); });
}

void MidiMapManagePanel::askConfirm (const juce::String& question, const juce::StringArray& items,
                                     std::function<void()> action)
{
    confirmOverlay->ask (question, items,
                         [this, edit = std::move (action)]
                         {
                             // The edit runs inside change(), and the sentence that comes back is
                             // shown; an empty one brings the title back.
                             report (MidiMappingFiles::change (processor.midiLearnMap, edit));
                             // Shows the result now, without waiting for the next tick.
                             refresh();
                         });
}

void MidiMapManagePanel::paint (juce::Graphics& g)
{
    // drawBox() fills with whatever fill is current, so the gradient has to be set first.
    g.setGradientFill (juce::ColourGradient::vertical (uiPalette().panelGradientTop, uiPalette().panelGradientBottom,
                                                       getLocalBounds()));
    PanelLAF::drawBox (g, getLocalBounds());
}

void MidiMapManagePanel::paintOverChildren (juce::Graphics& g)
{
    // This tests `rows`, not `visibleRows`: a search that matches nothing leaves the table blank
    // without this hint. It is drawn over the children because the table covers the panel here.
    if (! rows.empty())
        return;

    const auto top = table.getY() + table.getHeaderHeight() + proportionOfHeight (0.04f);
    g.setColour (uiPalette().textSecondary);
    g.setFont (compat::font (std::max (13.0f, 0.035f * (float) getHeight())));
    g.drawFittedText (emptyHint, getLocalBounds().reduced (proportionOfWidth (0.08f), 0).withTop (top),
                      juce::Justification::centredTop, 3);
}

void MidiMapManagePanel::resized()
{
    const auto titleHeight = std::max (18, proportionOfHeight (0.085f));
    const auto searchHeight = std::max (16, proportionOfHeight (0.07f));
    const auto buttonHeight = std::max (20, proportionOfHeight (0.085f));
    const auto gap = std::max (4, proportionOfHeight (0.02f));
    auto content = getLocalBounds().reduced (proportionOfWidth (0.022f));

    title.setBounds (content.removeFromTop (titleHeight));
    title.setFont (compat::font (0.62f * (float) titleHeight, juce::Font::bold));
    messageLabel.setBounds (title.getBounds());
    messageLabel.setFont (compat::font (0.46f * (float) titleHeight));
    content.removeFromTop (gap);

    search.setBounds (content.removeFromTop (searchHeight));
    // Setting the font alone would affect text typed from then on; this also resizes what is
    // already there.
    search.applyFontToAllText (compat::font (0.5f * (float) searchHeight));
    content.removeFromTop (gap);

    auto buttonRow = content.removeFromBottom (buttonHeight);
    const auto buttons = getButtons();

    // At 700 by 400 the content is 670 wide, so a button gets 134, less 4 on either side, which
    // leaves 8 between neighbours.
    for (auto* button : buttons)
        button->setBounds (buttonRow.removeFromLeft (content.getWidth() / (int) buttons.size()).reduced (gap / 2, 0));

    layOutTable (content.withTrimmedBottom (gap));
    confirmOverlay->setBounds (getLocalBounds());
}

} // namespace t519p
