#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <stdexcept>
#include <vector>

/** Shows a component in a window that only the test can reach, and works it as a user would.

    Events take JUCE's usual road from the window's peer, so hit tests, hovering, drags, focus and double-clicks are
    the real ones. But the window has a pointer, a keyboard and a clock of its own: the real ones, a window manager
    and other tests on the same display make no difference. Every action delivers the messages it caused before it
    returns. Declare the window after its content.
*/
class TestWindow final
{
public:
    /** A place for the pointer: a point in a component, or its centre. */
    struct Spot
    {
        Spot (const juce::Component& target) : Spot (target, target.getLocalBounds().getCentre()) {}
        Spot (const juce::Component& target, int x, int y) : Spot (target, juce::Point<int> (x, y)) {}
        Spot (const juce::Component& target, juce::Point<int> point) : component (target), position (point) {}

        const juce::Component& component;
        juce::Point<int> position;
    };

    static constexpr int leftButton = juce::ModifierKeys::leftButtonModifier;
    static constexpr int rightButton = juce::ModifierKeys::rightButtonModifier;

    /** The window follows the size of its content, which it does not own. */
    explicit TestWindow (juce::Component& content);
    ~TestWindow();

    /** With a button down, this drags. */
    void moveTo (Spot);
    void moveBy (int dx, int dy);
    void moveAway();

    void press (Spot, int button = leftButton);
    void release();

    /** Two clicks never make a double-click, however quickly the test runs. */
    void click (Spot, int button = leftButton);
    void rightClick (Spot spot) { click (spot, rightButton); }
    void doubleClick (Spot);

    /** Clicks at once, as the second press of a double-click would, wherever the first one was. */
    void clickSoon (Spot);

    /** Lets this much time pass, on the window's clock and on the message loop's alike. */
    void wait (int ms);

    /** Presses, moves in several steps and releases. */
    void drag (Spot from, Spot to);
    void dragBy (Spot from, int dx, int dy);

    /** Positive is away from the user. */
    void wheel (Spot, float deltaY);

    /** Holds these of Shift, Ctrl and Alt (juce::ModifierKeys flags) down until the next call; 0 lets go. */
    void holdModifiers (int flags);

    /** The window loses the keyboard focus to another, and gets it back, as some window managers make it do at every
        press. */
    void loseFocus();
    void regainFocus();

    /** Returns false for a key that nothing used, which is one that a host would get. */
    bool pressKey (const juce::KeyPress&);
    bool pressKey (int keyCode);
    void type (const juce::String& text);

    /** What the user sees. Only what asked to be repainted is painted afresh, so a forgotten repaint shows. */
    juce::Image snapshot();

    /** What has asked to be repainted since the last call. */
    juce::RectangleList<int> takeRepaints();

private:
    class Frame;
    class Peer;

    Peer& peer() const;
    juce::Point<float> locate (Spot) const;
    void sendPointer (juce::Point<float> position, int newButtons);

    std::unique_ptr<Frame> frame;
    int buttons = 0;
    int modifiers = 0;

    JUCE_DECLARE_NON_COPYABLE (TestWindow)
};

/** Every component of this type below the root, visible or not, depth first. */
template <typename Type>
std::vector<Type*> findChildren (const juce::Component& root)
{
    std::vector<Type*> found;

    for (auto* child : root.getChildren())
    {
        if (auto* match = dynamic_cast<Type*> (child))
            found.push_back (match);

        const auto below = findChildren<Type> (*child);
        found.insert (found.end(), below.begin(), below.end());
    }

    return found;
}

/** The first component of this type below the root, with this name if one is given. Throws when there is none. */
template <typename Type = juce::Component>
Type& findChild (const juce::Component& root, const juce::String& name = {})
{
    for (auto* child : findChildren<Type> (root))
        if (name.isEmpty() || child->getName() == name)
            return *child;

    throw std::runtime_error ("no such component: " + name.toStdString());
}

/** The first button on display with this text. Throws when there is none. */
juce::Button& findButton (const juce::Component& root, const juce::String& text);

/** The row with this text in the InlineMenu that is open below the root. Throws when there is none. */
TestWindow::Spot findMenuItem (const juce::Component& root, const juce::String& text);

/** How many pixels differ, by more than rounding, between two pictures of the same size. */
int countDifferentPixels (const juce::Image&, const juce::Image&);
