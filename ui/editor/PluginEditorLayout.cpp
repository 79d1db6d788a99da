#include "processor/storage/PresetFile.h"
#include "ui/editor/EditorSize.h"
#include "ui/editor/MidiMapConfirmOverlay.h"
#include "ui/editor/PluginEditor.h"
#include "ui/panel/DesignUnits.h"

namespace
{
constexpr float baseHelpFontHeight = 15.0f;
} // namespace

void PluginEditor::applyInitialSize()
{
    // Read before anything resizes the editor, because every resize stores its width.
    const auto storedWidth = processor.holdsWindowWidth() ? processor.windowWidth.load() : 0;
    const auto width = EditorSize::initialWidth (storedWidth, PresetFile::readDefaultWidth(), findDisplayUserArea());

    setResizable (true, true);
    getConstrainer()->setFixedAspectRatio (EditorSize::aspectRatio);
    setSize (width, EditorSize::heightFor (width));
    updateSizeLimits();

    // Once more, as the constrainer may have rounded the width.
    setSize (width, EditorSize::heightFor (width));
    announcedWidth = seenWidth = getWidth();
}

juce::Rectangle<int> PluginEditor::findDisplayUserArea() const
{
    const auto& displays = juce::Desktop::getInstance().getDisplays();

    // Until the host shows the window, the best guess is the display on which the user asked for it.
    const auto* display = isShowing() && ! getScreenBounds().isEmpty()
                              ? displays.getDisplayForRect (getScreenBounds())
                              : displays.getDisplayForPoint (juce::Desktop::getMousePosition());

    if (display == nullptr)
        display = displays.getPrimaryDisplay();

    return display != nullptr ? display->userArea : juce::Rectangle<int>();
}

void PluginEditor::updateSizeLimits()
{
    displayUserArea = findDisplayUserArea();
    const auto minWidth = EditorSize::minEditorWidth (displayUserArea);
    const auto maxWidth = EditorSize::maxEditorWidth (displayUserArea);
    setResizeLimits (minWidth, EditorSize::heightFor (minWidth), maxWidth, EditorSize::heightFor (maxWidth));
}

void PluginEditor::checkDisplay()
{
    if (const auto userArea = findDisplayUserArea(); ! userArea.isEmpty() && userArea != displayUserArea)
        updateSizeLimits();
}

void PluginEditor::moved()
{
    checkDisplay();
}

void PluginEditor::storeWidthInProcessor()
{
    processor.storeWindowWidth (getWidth());
}

// The width is part of the state, but the host would not ask for it again. One nudge once the width has stayed put for
// a moment, with the pointer off the window's corner, is enough: a host that sizes the window itself does it in steps.
void PluginEditor::announceEndedResize (juce::uint32 now)
{
    constexpr juce::int32 settleMs = 300;

    if (getWidth() != seenWidth)
    {
        seenWidth = getWidth();
        seenWidthSince = now;
    }
    else if (getWidth() != announcedWidth && ! juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown()
             && (juce::int32) (now - seenWidthSince) >= settleMs)
    {
        announcedWidth = getWidth();
        processor.nonParameterStateChanged = true;
    }
}

void PluginEditor::placeInDesign (PanelGeometry::Rect area, juce::Component& child)
{
    child.setBounds (designToPixels (area, getLocalBounds()));
}

void PluginEditor::resized()
{
    storeWidthInProcessor();
    gui.setBounds (getLocalBounds());

    const auto& layout = gui.hasBackground() ? PanelGeometry::pictureEditor : PanelGeometry::vectorEditor;
    placeInDesign (layout.depthFace, depthFace);
    placeInDesign (layout.modulationMeter, modulationMeter);
    placeInDesign (layout.sagMeter, sagMeter);
    placeInDesign (layout.mismatchFace, mismatchFace);
    placeInDesign (layout.vuBridge, vuBridge);
    placeInDesign (layout.limitLamps, limitLamps);
    placeInDesign (layout.goniometer, goniometer);
    placeInDesign (layout.helpStrip, helpLabel);
    placeInDesign (layout.menuButton, menuButton);
    placeInDesign (layout.bankBar, bankBar);
    placeInDesign (layout.bankBrowser, bankBrowser);

    if (gui.hasBackground())
    {
        const auto& icons = PanelGeometry::headerIcons;
        placeInDesign (icons.bypass, *bypassIcon);
        placeInDesign (icons.previous, *prevIcon);
        placeInDesign (icons.next, *nextIcon);
        placeInDesign (icons.midiLearn, *midiLearnButton);
        placeInDesign (icons.help, *helpIcon);
        placeInDesign (icons.ab, *abIcon);
        placeInDesign (icons.copy, *copyIcon);
    }

    uiScale = (float) getWidth() / PanelGeometry::baseWidth;
    helpLabel.setFont (compat::font (baseHelpFontHeight * uiScale));
    menu.setScale (uiScale);
    aboutBox.setBounds (getWidth() / 4, getHeight() / 4, getWidth() / 2, getHeight() / 2);

    if (midiPanel != nullptr)
        midiPanel->setBounds (EditorSize::midiPanelBounds (getWidth(), getHeight()));

    if (question != nullptr)
        question->setBounds (getLocalBounds());
}
