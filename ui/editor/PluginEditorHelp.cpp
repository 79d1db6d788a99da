/*
 * Decides what the help strip says. A timed message comes first, then a standing notice, then the
 * explanation of whatever is under the pointer. updateHelpStrip gives way to the first two, and
 * otherwise has findHelpTarget pick a component and explain turn it into text. While the bank
 * browser is visible, the notice goes to the browser instead. Presses and keys are reported to the
 * notice as acts of the user.
 */
#include "processor/storage/Settings.h"
#include "ui/common/HelpSwitch.h"
#include "ui/editor/HelpTexts.h"
#include "ui/editor/PluginEditor.h"

namespace
{
const juce::Colour helpTextColour { 0xa6ffffff };

// So that a double-click on the strip switches it once.
constexpr int stripClickGuardMs = 250;

bool helpHintsEnabled()
{
    return tooltipsOn != 0;
}
} // namespace

void PluginEditor::addHelpStrip()
{
    // Hands over the function, not its present result, so that the setting is read afresh at each
    // call.
    helpHintsEnabledHook() = helpHintsEnabled;

    helpLabel.setJustificationType (juce::Justification::centredLeft);
    // Lets presses through to the editor, whose mouseDown compares them with the label's bounds.
    helpLabel.setInterceptsMouseClicks (false, false);
    helpLabel.setColour (juce::Label::textColourId, helpTextColour);
    helpLabel.setMinimumHorizontalScale (1.0f);
    setHelpText (helpHintsEnabled() ? kIdleHelpText : "");
    addAndMakeVisible (helpLabel);
}

void PluginEditor::setHelpText (const juce::String& text)
{
    helpLabel.setText (text, juce::dontSendNotification);
}

void PluginEditor::showHelpMessage (const juce::String& text, int holdMs)
{
    setHelpText (text);
    helpHold.start (holdMs);
}

void PluginEditor::toggleHelpStrip()
{
    setTooltipsOn (! helpHintsEnabled());
    // An earlier message's hold would otherwise go on keeping a notice off the strip.
    helpHold.cancel();

    if (helpHintsEnabled())
        showHelpMessage (kHelpSwitchedOnText);
    else
        setHelpText ({});
}

void PluginEditor::clickHelpStrip (juce::Time time)
{
    // Only an accepted press moves lastStripToggle: after one at 0 ms, a press at 200 ms is
    // ignored, but one at 300 ms switches again.
    if (std::abs ((time - lastStripToggle).inMilliseconds()) <= stripClickGuardMs)
        return;

    lastStripToggle = time;
    toggleHelpStrip();
}

void PluginEditor::showNotice()
{
    const auto& text = notice.getText();

    // A message that the user's own act brought takes the strip for its time, and then the notice has it again.
    if (text.isEmpty())
        return;

    if (bankBrowser.isVisible())
    {
        // Over an earlier notice at once, or else once the browser's own message is done.
        const auto stripText = bankBrowser.getStripText();

        // noticeInBrowser remembers the text that was put there from here, which is how an earlier
        // notice is told from the browser's own message.
        if (stripText != text && (! bankBrowser.isShowingStatus() || stripText == noticeInBrowser))
            bankBrowser.showStatus (noticeInBrowser = text);
    }
    else if (! helpHold.isRunning())
    {
        setHelpText (text);
    }
}

void PluginEditor::ActWatch::mouseDown (const juce::MouseEvent& event)
{
    // A global listener also hears presses in other windows of this process, so only those on this
    // editor or its descendants count.
    if (event.eventComponent == &editor || editor.isParentOf (event.eventComponent))
        editor.notice.noteAct();
}

bool PluginEditor::keyStateChanged (bool isKeyDown)
{
    if (isKeyDown)
        notice.noteAct();

    // The key is only noted, not used up, so it still reaches whoever else wants it.
    return false;
}

void PluginEditor::updateHelpStrip()
{
    // Comes before the early returns, so that a press that ends while a message is held does not
    // leave an old target behind.
    if (! juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown())
        pressLatch.reset();

    if (helpHold.isRunning() || (notice.getText().isNotEmpty() && ! bankBrowser.isVisible()))
        return;

    if (! helpHintsEnabled())
    {
        setHelpText ({});
        return;
    }

    const auto target = findHelpTarget();
    // The component is null under an overlay, when nothing is under the pointer, or when a latched
    // component has since been deleted.
    setHelpText (target.component != nullptr ? explain (*target.component, target.position) : kIdleHelpText);
}

PluginEditor::HelpTarget PluginEditor::findHelpTarget()
{
    if (isOverlayOpen())
        return {};

    // During a drag the pointer may leave the knob, and the strip goes on explaining what was
    // pressed.
    if (pressLatch)
        return *pressLatch;

    const auto position = getMouseXYRelative();
    const HelpTarget target { findHoveredComponent (position), position };

    if (juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown())
        pressLatch = target;

    return target;
}

juce::Component* PluginEditor::findHoveredComponent (juce::Point<int> position)
{
    // These let clicks through, so getComponentAt would miss them.
    for (auto* gauge : std::initializer_list<juce::Component*> { &modulationMeter, &depthFace, &mismatchFace, &sagMeter,
                                                                 &goniometer })
        if (gauge->getBounds().contains (position))
            return gauge;

    // The limit lamps and the VU bridge are not in the list above and are found here.
    auto* hovered = getComponentAt (position);

    if (hovered == nullptr)
        return nullptr;

    // A value read-out counts as its knob.
    auto* knob = hovered->findParentComponentOfClass<T519Slider>();
    return knob != nullptr ? knob : hovered;
}

juce::String PluginEditor::explain (const juce::Component& component, juce::Point<int> position)
{
    // The gauges explain their parts by position, which they expect in their own coordinates.
    const auto local = component.getLocalPoint (this, position);

    if (&component == &modulationMeter)
        return modulationMeter.helpAt (local);

    if (&component == &limitLamps)
        return limitLamps.helpAt (local);

    if (&component == &vuBridge)
        return vuBridge.helpAt (local);

    if (&component == &goniometer)
        return goniometer.helpAt (local);

    // Every key other than liveMono gets the match value, so another live key would need a case of
    // its own.
    const auto liveValue = [this] (const juce::String& key)
    { return key == HelpKey::liveMono ? (monoMirror ? 1.0f : 0.0f) : processor.matchDb.load(); };

    auto text = headIconHelp (&component);

    if (text.isEmpty())
        text = helpTextFor (helpKeyFor (component), liveValue);

    return text.isEmpty() ? kIdleHelpText : text;
}

juce::String PluginEditor::headIconHelp (const juce::Component* component) const
{
    // Icons that were not created are null here and match nothing, because the component passed in
    // is a real one. The copy text names the target: with slot 0 active, it is the one for copying
    // to B.
    const std::pair<const juce::Component*, const char*> texts[] {
        { abIcon.get(), HeaderHelp::ab },
        { copyIcon.get(), processor.abSlots.getActive() == 0 ? HeaderHelp::copyToB : HeaderHelp::copyToA },
        { bypassIcon.get(), HeaderHelp::bypass },
        { prevIcon.get(), HeaderHelp::previous },
        { nextIcon.get(), HeaderHelp::next },
        { helpIcon.get(), HeaderHelp::help },
        { midiLearnButton.get(), HeaderHelp::midiLearn },
    };

    for (const auto& [icon, text] : texts)
        if (icon == component)
            return text;

    return {};
}

juce::String PluginEditor::helpKeyFor (const juce::Component& component)
{
    const std::pair<const juce::Component*, const char*> keys[] {
        { &menuButton, HelpKey::menu },     { &gui.getMatchLamp(), HelpKey::match },
        { &depthFace, HelpKey::depthFace }, { &mismatchFace, HelpKey::mismatchFace },
        { &sagMeter, HelpKey::sagGauge },   { &bankBar, HelpKey::preset },
    };

    for (const auto& [owner, key] : keys)
        if (owner == &component)
            return key;

    // Other controls are looked up by their component name, so renaming one also changes which
    // help text it finds.
    return component.getName();
}
