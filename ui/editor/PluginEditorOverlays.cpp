#include "ui/common/PictureMemory.h"
#include "ui/editor/Blur.h"
#include "ui/editor/EditorSize.h"
#include "ui/editor/MidiMapConfirmOverlay.h"
#include "ui/editor/PluginEditor.h"

namespace
{
const juce::Colour backdropShade { 0x33000000 };
} // namespace

bool PluginEditor::isOverlayOpen() const
{
    return aboutBox.shown || aboutBox.isVisible() || isMidiPanelOpen() || bankBrowser.isVisible() || menu.isVisible()
           || (question != nullptr && question->isVisible());
}

bool PluginEditor::isMidiPanelOpen() const
{
    return midiPanel != nullptr && midiPanel->isVisible();
}

void PluginEditor::showAboutOverlay()
{
    aboutBox.ask();
    syncAboutOverlay();
}

void PluginEditor::syncAboutOverlay()
{
    if (aboutBox.shown == aboutBox.isVisible())
        return;

    if (aboutBox.shown)
        openOverlay (aboutBox);
    else
        closeOverlay (aboutBox);
}

void PluginEditor::showMidiManagePanel()
{
    if (midiPanel == nullptr)
    {
        midiPanel = std::make_unique<t519p::MidiMapManagePanel> (processor);
        midiPanel->onLoad = [this] { loadMidiMappingsDialog(); };
        midiPanel->onSave = [this] { saveMidiMappingsDialog(); };
        midiPanel->onSetDefault = [this] { setDefaultMidiMappings(); };
        midiPanel->onClose = [this]
        {
            // A question over the manager, such as whether to replace a file, goes first, wherever the keys are.
            if (menu.isVisible())
                menu.dismiss();
            else
                closeOverlay (*midiPanel);
        };
        midiPanel->setBounds (EditorSize::midiPanelBounds (getWidth(), getHeight()));
        addChildComponent (*midiPanel);
    }

    openOverlay (*midiPanel);
}

void PluginEditor::askInWindow (const juce::String& questionText, std::function<void()> action)
{
    if (question == nullptr)
    {
        question = std::make_unique<t519p::MidiMapManagePanel::ConfirmOverlay>();
        question->onAnswered = [this] { closeOverlay (*question); };
        addChildComponent (*question);
    }

    question->setBounds (getLocalBounds());
    openOverlay (*question);
    question->ask (questionText, {}, std::move (action));
}

void PluginEditor::openOverlay (juce::Component& overlay)
{
    menu.dismiss();

    for (auto* child : getChildren())
        if (child->isVisible() && child != resizableCorner.get())
            hiddenChildren.push_back (child);

    for (auto* child : hiddenChildren)
        child->setVisible (false);

    paintBackdrop();

    if (focusBeforeOverlay == nullptr)
        focusBeforeOverlay = KeyFocus::chosenIn (*this);

    overlay.setVisible (true);
    overlay.toFront (false);
    KeyFocus::give (overlay);
    repaint();
}

// The hidden children are drawn as they would be, so that the picture can follow a change made while they are hidden.
// The picture, and the copy that the blur makes of it, are as large as the window: they have pages of their own, which
// go back to the system when the overlay closes, where the heap would keep them after the editor has gone.
void PluginEditor::paintBackdrop()
{
    juce::Image picture (isOpaque() ? juce::Image::RGB : juce::Image::ARGB, getWidth(), getHeight(), true,
                         ImagesForTheScreen());

    {
        juce::Graphics g (picture);
        g.fillAll (juce::Colours::black);

        for (auto* child : hiddenChildren)
        {
            const juce::Graphics::ScopedSaveState state (g);
            g.setOrigin (child->getPosition());

            if (g.reduceClipRegion (child->getLocalBounds()))
                child->paintEntireComponent (g, false);
        }

        paintLearnMarks (g);
    }

    blur (picture);
    overlayBackdrop = picture;
}

void PluginEditor::closeOverlay (juce::Component& overlay)
{
    overlay.setVisible (false);
    overlayBackdrop = {};

    for (auto* child : std::exchange (hiddenChildren, {}))
        child->setVisible (true);

    // So that the keys work on at once where they worked before, Escape too.
    if (auto* before = std::exchange (focusBeforeOverlay, nullptr).getComponent();
        before != nullptr && before->isShowing())
        KeyFocus::give (*before);

    repaint();
}

void PluginEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);

    if (overlayBackdrop.isValid())
    {
        g.drawImage (overlayBackdrop, getLocalBounds().toFloat());
        g.fillAll (backdropShade);
    }
}

void PluginEditor::showInlineMenu (juce::Component& anchor, juce::Point<int> point, InlineMenu::Pages pages,
                                   InlineMenu::ResultCallback onResult)
{
    const auto unscaled = getLocalPoint (&anchor, point).toFloat() / uiScale;

    menu.show (*this, unscaled.roundToInt(), { PanelGeometry::baseWidth, PanelGeometry::baseHeight }, std::move (pages),
               std::move (onResult));
}
