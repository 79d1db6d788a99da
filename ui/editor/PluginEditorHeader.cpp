/*
 * Creates the header's picture buttons and keeps them in step with state that is held elsewhere. A
 * click on bypass or help changes the parameter or the setting, not the icon. updateHeaderIcons
 * then notices the difference from its mirror and repaints, so a change made by the host shows in
 * the same way.
 */
#include "processor/storage/Settings.h"
#include "ui/editor/PluginEditor.h"

namespace
{
constexpr int copyFlashMs = 130;
} // namespace

void PluginEditor::addHeaderIcons()
{
    // The editor's child list does not own the icon, so the caller has to keep the returned
    // pointer.
    const auto add = [this] (const juce::String& name, Picture picture, std::function<void()> onClick)
    {
        auto icon = makeHeadIcon (picture);
        icon->setName (name);
        icon->onClick = std::move (onClick);
        addAndMakeVisible (*icon);
        return icon;
    };

    const auto copyAndFlash = [this]
    {
        copyAB();
        copyFlash.start (copyFlashMs);
    };

    bypassIcon = add ("Bypass", Picture::bypassIcon, [this] { toggleBypass(); });
    prevIcon = add ("Previous preset", Picture::previousIcon, [this] { bankBrowser.step (-1); });
    nextIcon = add ("Next preset", Picture::nextIcon, [this] { bankBrowser.step (1); });
    abIcon = add ("A/B", Picture::abIcon, [this] { switchAB(); });
    copyIcon = add ("Copy", Picture::copyIcon, copyAndFlash);
    helpIcon = add ("Help", Picture::helpIcon, [this] { toggleHelpStrip(); });

    bypassIcon->frameFor = [this] (bool) { return bypassMirror ? 1 : 0; };
    helpIcon->frameFor = [this] (bool) { return helpIconState ? 1 : 0; };
    abIcon->frameFor = [this] (bool) { return processor.abSlots.getActive(); };
    // Four frames, two for each slot: with slot 1 active, 2 * 1 + 0 = 2 is the plain one and 3 the
    // lit one, shown on hover or during the flash.
    copyIcon->frameFor = [this] (bool hovered)
    { return 2 * processor.abSlots.getActive() + (hovered || copyFlash.isRunning() ? 1 : 0); };

    midiLearnButton = std::make_unique<MidiLearnButton>();
    // Learn mode is kept in the processor and may already be on, so the button takes it over
    // without announcing a change.
    midiLearnButton->setToggleState (processor.midiLearnMap.learnEnabled, juce::dontSendNotification);
    midiLearnButton->onClick = [this] { onMidiLearnClick(); };
    addAndMakeVisible (*midiLearnButton);

    menuButton.setImages (loadFilmstrip (Picture::menuIcon));
    updateHeaderIcons (juce::Time::getMillisecondCounter());
}

void PluginEditor::updateHeaderIcons (juce::uint32 now)
{
    if (! gui.hasBackground())
        return;

    const auto follow = [] (bool& mirror, bool state, HeadIcon& icon)
    {
        if (std::exchange (mirror, state) != state)
            icon.repaint();
    };

    follow (bypassMirror, processor.getParameterValue (ParamIDs::bypass) > 0.5f, *bypassIcon);
    follow (helpIconState, tooltipsOn != 0, *helpIcon);

    // Nothing else would take the lit frame away once the flash is over.
    if (copyFlash.expire (now))
        copyIcon->repaint();
}

void PluginEditor::toggleBypass()
{
    // The gesture calls let the host record the click as one complete automation move. The mirror
    // is left alone, for updateHeaderIcons to follow.
    auto& bypass = *processor.getBypassParameter();
    bypass.beginChangeGesture();
    bypass.setValueNotifyingHost (bypass.getValue() > 0.5f ? 0.0f : 1.0f);
    bypass.endChangeGesture();
}
