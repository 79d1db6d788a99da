/*
 * Handles the gestures that affect more than the knob they are made on: linked trims, their common
 * reset, listening without one knob, and stepping the scope view. wirePanelGestures connects the
 * trims to the panel and must run before the first drag. The trim code shares the last seen values
 * and a busy flag, which keeps a linked move from starting another.
 */
#include "processor/storage/Settings.h"
#include "ui/editor/PluginEditor.h"

#include <algorithm>

namespace
{
constexpr std::pair<const char*, int> defeatBits[] {
    { ParamIDs::drive, DefeatBit::drive },
    { ParamIDs::sag, DefeatBit::sag },
    { ParamIDs::bias, DefeatBit::bias },
    { ParamIDs::mismatch, DefeatBit::mismatch },
    { ParamIDs::inputTrim, DefeatBit::inputTrim },
    { ParamIDs::outputTrim, DefeatBit::outputTrim },
    { ParamIDs::mix, DefeatBit::mix },
    { ParamIDs::depth, DefeatBit::depth },
};

constexpr std::array scopeViewOrder { ScopeView::dots, ScopeView::line, ScopeView::transfer };

int findIsolatedKnob (PluginGUI& gui)
{
    // The first knob under the pointer settles the result, with or without the keys, so at most
    // one bit is returned. Passing true counts a knob's child components as part of it.
    for (const auto& [id, bit] : defeatBits)
    {
        if (gui.getKnob (id).isMouseOver (true))
        {
            // In real time, because the window is told of modifier keys only while it has the focus.
            const auto keys = juce::ModifierKeys::getCurrentModifiersRealtime();
            return keys.isCtrlDown() && keys.isAltDown() ? bit : 0;
        }
    }

    return 0;
}
} // namespace

void PluginEditor::wirePanelGestures()
{
    // Without these starting values the first linked drag would measure from 0 and move the other
    // trim by the full setting instead of by one step.
    rememberTrims();
    gui.wireTrimGestures ([this] (juce::Slider* changed) { linkTrims (changed); }, [this] { resetTrims(); });
    gui.setMatchCallbacks ([this] { return processor.matchDb.load(); },
                           [this] { processor.matchResetRequested = true; });
}

// Shift-dragging one trim turns the other the opposite way, so that the level stays.
void PluginEditor::linkTrims (juce::Slider* changed)
{
    // The mouse button test leaves out changes that come from elsewhere, such as automation.
    if (! trimLinkBusy && juce::ModifierKeys::currentModifiers.isShiftDown() && changed->isMouseButtonDown())
    {
        const juce::ScopedValueSetter busy (trimLinkBusy, true);
        auto& input = gui.getKnob (ParamIDs::inputTrim);
        auto& output = gui.getKnob (ParamIDs::outputTrim);

        // With input at 0 and output at -2, dragging input to 3 sets output to -2 - (3 - 0) = -5,
        // so the sum stays -2.
        if (changed == &input)
            output.setValueInGesture (output.getValue() - (input.getValue() - lastInputTrim));
        else
            input.setValueInGesture (input.getValue() - (output.getValue() - lastOutputTrim));
    }

    // Runs after unlinked changes too, so that pressing Shift in mid-drag links only the movement
    // from there on.
    rememberTrims();
}

void PluginEditor::resetTrims()
{
    // Keeps one knob's reset from being passed on to the other as a linked move.
    const juce::ScopedValueSetter busy (trimLinkBusy, true);

    for (auto* id : { ParamIDs::inputTrim, ParamIDs::outputTrim })
    {
        auto& knob = gui.getKnob (id);
        knob.setValueInGesture (knob.getDoubleClickReturnValue());
    }
}

void PluginEditor::rememberTrims()
{
    lastInputTrim = gui.getKnob (ParamIDs::inputTrim).getValue();
    lastOutputTrim = gui.getKnob (ParamIDs::outputTrim).getValue();
}

// While Ctrl and Alt are held, the sound is heard without the knob under the pointer.
void PluginEditor::updateDefeatHover()
{
    const auto bits = findIsolatedKnob (gui);

    // Mask and panel are only touched when the isolated knob changes, not at each call.
    if (std::exchange (lastDefeatBits, bits) != bits)
    {
        processor.defeatMask = bits;
        gui.setDefeatedKnobs (bits);
    }
}

void PluginEditor::stepScopeView (bool backwards)
{
    const auto count = scopeViewOrder.size();
    const auto position =
        std::find (scopeViewOrder.begin(), scopeViewOrder.end(), processor.scopeView.load()) - scopeViewOrder.begin();
    // Adding count - 1 steps back without going below zero in unsigned arithmetic: from dots, (0 +
    // 2) % 3 = 2, which is transfer.
    const auto view = scopeViewOrder[((size_t) position + (backwards ? count - 1 : 1)) % count];

    processor.scopeView = view;
    processor.nonParameterStateChanged = true;

    if (view != ScopeView::transfer)
        setDefaultScopeStyle (view);

    followScopeView();
    updateHelpStrip();
}
