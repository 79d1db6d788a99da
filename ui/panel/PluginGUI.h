#pragma once

#include "ui/panel/ButtonLAF.h"
#include "ui/panel/KToggleButton.h"
#include "ui/panel/LampButton.h"
#include "ui/panel/T519Slider.h"

#include <memory>
#include <vector>

class PluginProcessor;

/** A control that MIDI learn may bind. */
struct LearnTarget
{
    juce::Component* control = nullptr;
    juce::String paramId;

    /** The control's own. */
    ClickHooks* hooks = nullptr;
};

/** The front panel: its picture, the eight knobs, the power switch and the MATCH lamp.

    Without the background picture the same controls are laid out plainly, with captions. It has no timer: the editor's
    tick drives the read-outs and the lamp.
*/
class PluginGUI final : public juce::Component
{
public:
    explicit PluginGUI (PluginProcessor&);
    ~PluginGUI() override;

    /** True in the picture layout. Fixed for the panel's life. */
    bool hasBackground() const noexcept { return ! surface.isEmpty(); }

    /** Mono leaves the L-R LIMIT legend out. */
    void setMono (bool shouldBeMono);

    /** Veils the knobs whose DefeatBit is set, except Depth and Tube Mismatch. */
    void setDefeatedKnobs (int defeatMask);

    void updateValuePopups (juce::uint32 now = juce::Time::getMillisecondCounter());
    void updateMatchLamp (juce::uint32 now = juce::Time::getMillisecondCounter());

    /** suggestion gives the dB by which MATCH would move Output Trim; applied is called once it has. */
    void setMatchCallbacks (std::function<float()> suggestion, std::function<void()> applied);

    void wireTrimGestures (std::function<void (juce::Slider*)> onTrimChange,
                           std::function<void()> onTrimShiftDoubleClick);

    /** parameterId must be that of one of the eight knobs. */
    T519Slider& getKnob (juce::StringRef parameterId);

    KToggleButton& getBypassSwitch() noexcept { return bypassSwitch; }
    LampButton& getMatchLamp() noexcept { return matchLamp; }

    /** Never visible. Clicking it makes the host see a change. */
    KToggleButton& getDumpInfoSwitch() noexcept { return dumpInfoSwitch; }

    std::vector<LearnTarget> getLearnTargets();

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    struct KnobBlock;
    using ButtonAttachment = juce::AudioProcessorValueTreeState::ButtonAttachment;

    void applyMatch();

    /** The value that a click at this point gives Mix, if any. */
    std::optional<double> findMixEndAt (juce::Point<int>);

    Filmstrip surface, surfaceWithOverlay;
    bool mono = false;

    std::vector<std::unique_ptr<KnobBlock>> knobs;

    LAFs::ButtonLAF switchLook;
    KToggleButton bypassSwitch, dumpInfoSwitch;
    ButtonAttachment bypassAttachment, dumpInfoAttachment;

    LampButton matchLamp;
    std::function<float()> matchSuggestion;
    std::function<void()> onMatchApplied;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginGUI)
};
