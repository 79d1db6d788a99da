#include "ui/common/KeyFocus.h"

#include "platform/WindowShown.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
/** Long enough for a window manager to have handled a window that closed. */
constexpr int windowManagerDelayMs = 250;

/** One for each open window, on the message thread. */
std::vector<KeyFocus*>& rules()
{
    static std::vector<KeyFocus*> all;
    return all;
}

bool canTakeTheKeys (const juce::Component& component)
{
    return component.isShowing() && component.isEnabled() && component.getWantsKeyboardFocus();
}

bool isTabKey (const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    return key.isKeyCode (juce::KeyPress::tabKey) && ! mods.isCommandDown() && ! mods.isAltDown()
           && ! mods.isCtrlDown();
}
} // namespace

KeyFocus::KeyFocus (juce::Component& owner) : window (owner)
{
    rules().push_back (this);
    window.addMouseListener (this, true);
    window.addKeyListener (this);
    window.addComponentListener (this);
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

KeyFocus::~KeyFocus()
{
    juce::Desktop::getInstance().removeFocusChangeListener (this);
    window.removeComponentListener (this);
    window.removeKeyListener (this);
    window.removeMouseListener (this);
    std::erase (rules(), this);
}

KeyFocus* KeyFocus::ruleFor (const juce::Component& component)
{
    for (auto* rule : rules())
        if (rule->isInWindow (&component))
            return rule;

    return nullptr;
}

bool KeyFocus::isInWindow (const juce::Component* component) const
{
    return component == &window || window.isParentOf (component);
}

void KeyFocus::choose (juce::Component* component)
{
    chosen = component;
}

void KeyFocus::give (juce::Component& component)
{
    if (! component.isShowing())
        return;

    // Chosen even when the window is without the focus just now, and the grab does nothing.
    if (auto* rule = ruleFor (component))
        rule->choose (&component);

    component.grabKeyboardFocus();
}

juce::Component* KeyFocus::chosenIn (const juce::Component& component)
{
    if (const auto* rule = ruleFor (component))
        if (auto* target = rule->chosen.getComponent(); target != nullptr && target->isShowing())
            return target;

    return juce::Component::getCurrentlyFocusedComponent();
}

void KeyFocus::giveBack()
{
    giveBackNow();

    // A window that has just closed passes the keyboard on when the window manager sees it go, which comes later
    // and may give it to the host's main window.
    startTimer (windowManagerDelayMs);
}

void KeyFocus::timerCallback()
{
    stopTimer();
    giveBackNow();
}

void KeyFocus::giveBackIfShownAgain()
{
    auto* peer = window.getPeer();
    auto* native = peer != nullptr ? peer->getNativeHandle() : nullptr;

    if (native != nullptr && platform::isShownOnScreen (native))
    {
        if (std::exchange (hidden, Hidden::no) == Hidden::byTheHost)
            giveBack();
    }
    else if (hidden == Hidden::no)
    {
        hidden = native != nullptr && platform::isSetAsideByWindowManager (native) ? Hidden::byTheWindowManager
                                                                                   : Hidden::byTheHost;
    }
}

void KeyFocus::giveBackNow()
{
    auto* target = chosen.getComponent();

    if (target == nullptr || ! canTakeTheKeys (*target))
        return;

    target->grabKeyboardFocus();

    // JUCE asks the system for the keyboard only when the focus moves to another component.
    if (auto* peer = window.getPeer(); peer != nullptr && ! peer->isFocused())
        peer->grabFocus();
}

bool KeyFocus::followClickOn (juce::Component& clicked, bool orWhatHoldsIt)
{
    // The component's own press or release has been handled by now, and has taken the focus where it takes it: to
    // the component, into it, or, for a press, to what holds it.
    auto* focused = juce::Component::getCurrentlyFocusedComponent();

    if (focused == nullptr
        || ! (focused == &clicked || clicked.isParentOf (focused) || (orWhatHoldsIt && focused->isParentOf (&clicked))))
        return false;

    choose (focused);
    return true;
}

void KeyFocus::mouseDown (const juce::MouseEvent& event)
{
    auto* pressed = event.originalComponent;

    if (followClickOn (*pressed, true))
        return;

    // A field pressed while the window is without the focus takes the keys when the window gets it back.
    auto* field = dynamic_cast<juce::TextEditor*> (pressed);

    if (field == nullptr)
        field = pressed->findParentComponentOfClass<juce::TextEditor>();

    if (field != nullptr && canTakeTheKeys (*field) && field->getMouseClickGrabsKeyboardFocus())
        choose (field);
}

void KeyFocus::mouseUp (const juce::MouseEvent& event)
{
    // Some components hand the keys over as they are let go, as a read-out does to the field that it opens.
    followClickOn (*event.originalComponent, false);
}

bool KeyFocus::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    // What the window would do with a Tab that nothing used, but done here, so that the move is known for an act.
    auto* focused = juce::Component::getCurrentlyFocusedComponent();

    if (! isTabKey (key) || focused == nullptr || ! isInWindow (focused))
        return false;

    focused->moveKeyboardFocusToSibling (! key.getModifiers().isShiftDown());
    choose (juce::Component::getCurrentlyFocusedComponent());
    return true;
}

void KeyFocus::globalFocusChanged (juce::Component* focused)
{
    // A focus that left the window is not followed; nor is one in another window. The host's part of the window,
    // which takes the keys when JUCE finds nothing else for them, is the window's.
    if (focused == nullptr || window.getPeer() == nullptr || focused->getPeer() != window.getPeer())
        return;

    auto* target = chosen.getComponent();

    // Nothing was chosen, or what was is gone: the keys stay where JUCE put them, and go on from there.
    if (target == nullptr || ! canTakeTheKeys (*target))
        return choose (focused);

    // No act sent the keys here: JUCE handed them back to what had them when the window lost the focus.
    if (target != focused)
        target->grabKeyboardFocus();
}

void KeyFocus::componentVisibilityChanged (juce::Component&)
{
    if (window.isShowing())
        giveBack();
}

void KeyFocus::componentParentHierarchyChanged (juce::Component&)
{
    if (window.isShowing())
        giveBack();
}
