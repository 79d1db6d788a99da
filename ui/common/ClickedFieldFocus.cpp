#include "ui/common/ClickedFieldFocus.h"

namespace
{
/** The field that is to keep the keys. One for the process: there is one pointer and one keyboard, on the message
    thread. */
class WantedField final : private juce::TextEditor::Listener
{
public:
    static WantedField& get()
    {
        static WantedField wanted;
        return wanted;
    }

    void set (juce::TextEditor& editor)
    {
        forget();
        field = &editor;
        field->addListener (this);
    }

    void forget()
    {
        if (field != nullptr)
            field->removeListener (this);

        field = nullptr;
    }

    juce::TextEditor* operator->() const { return field.getComponent(); }
    explicit operator bool() const { return field != nullptr; }
    bool is (const juce::Component* component) const { return component == field.getComponent(); }

private:
    void textEditorFocusLost (juce::TextEditor&) override { forget(); }

    juce::Component::SafePointer<juce::TextEditor> field;
};

bool canTakeTheKeys (const juce::TextEditor& field)
{
    return field.isShowing() && field.isEnabled() && field.getWantsKeyboardFocus();
}
} // namespace

ClickedFieldFocus::ClickedFieldFocus (juce::Component& owner) : window (owner)
{
    window.addMouseListener (this, true);
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

ClickedFieldFocus::~ClickedFieldFocus()
{
    juce::Desktop::getInstance().removeFocusChangeListener (this);
    window.removeMouseListener (this);
}

void ClickedFieldFocus::give (juce::Component& component)
{
    if (! component.isShowing())
        return;

    component.grabKeyboardFocus();

    // Kept even when the window is without the focus just now, and the grab did nothing.
    if (auto* field = dynamic_cast<juce::TextEditor*> (&component); field != nullptr && canTakeTheKeys (*field))
        WantedField::get().set (*field);
}

void ClickedFieldFocus::mouseDown (const juce::MouseEvent& event)
{
    auto& wanted = WantedField::get();
    wanted.forget();

    // The component's own press has been handled by now, and has taken the focus where it takes it.
    auto* pressed = dynamic_cast<juce::TextEditor*> (event.originalComponent);

    if (pressed == nullptr)
        pressed = event.originalComponent->findParentComponentOfClass<juce::TextEditor>();

    if (pressed != nullptr && pressed->hasKeyboardFocus (false))
        wanted.set (*pressed);
}

void ClickedFieldFocus::globalFocusChanged (juce::Component* focused)
{
    const auto& wanted = WantedField::get();

    // A focus that left the window is not taken back; nor is one in another window.
    if (! wanted || focused == nullptr || wanted.is (focused) || focused->getPeer() != wanted->getPeer())
        return;

    if (canTakeTheKeys (*wanted.operator->()))
        wanted->grabKeyboardFocus();
}
