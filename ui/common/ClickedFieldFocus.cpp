#include "ui/common/ClickedFieldFocus.h"

ClickedFieldFocus::ClickedFieldFocus (juce::Component& owner) : window (owner)
{
    window.addMouseListener (this, true);
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

ClickedFieldFocus::~ClickedFieldFocus()
{
    forget();
    juce::Desktop::getInstance().removeFocusChangeListener (this);
    window.removeMouseListener (this);
}

void ClickedFieldFocus::mouseDown (const juce::MouseEvent& event)
{
    forget();

    // The component's own press has been handled by now, and has taken the focus where it takes it.
    auto* pressed = dynamic_cast<juce::TextEditor*> (event.originalComponent);

    if (pressed == nullptr)
        pressed = event.originalComponent->findParentComponentOfClass<juce::TextEditor>();

    if (pressed != nullptr && pressed->hasKeyboardFocus (false))
    {
        field = pressed;
        field->addListener (this);
    }
}

void ClickedFieldFocus::textEditorFocusLost (juce::TextEditor&)
{
    forget();
}

void ClickedFieldFocus::globalFocusChanged (juce::Component* focused)
{
    // A focus that left the window is not taken back; nor is one in another window.
    if (field == nullptr || focused == nullptr || focused == field || focused->getPeer() != field->getPeer())
        return;

    if (field->isShowing() && field->isEnabled() && field->getWantsKeyboardFocus())
        field->grabKeyboardFocus();
}

void ClickedFieldFocus::forget()
{
    if (field != nullptr)
        field->removeListener (this);

    field = nullptr;
}
