/*
 * Works a component with made-up mouse, wheel, key and focus events, and paints it into an image
 * in memory. Frame is the desktop window round the content and creates a Peer in place of a native
 * one; TestWindow calls that Peer's handlers as the system would, then pumps the message loop.
 * Mouse moves and buttons all pass through sendPointer(), which keeps the pointer, the buttons and
 * JUCE's process-wide modifier keys in agreement. The Peer notes repaint requests for two separate
 * readers, the test and the next picture. The free functions at the end find components and
 * compare pictures.
 */
#include "tests/support/TestWindow.h"

#include "tests/support/MessageLoop.h"
#include "ui/common/InlineMenu.h"

#include <gtest/gtest.h>

namespace
{
// Beyond every real display, so that no position in the window can be taken for the real pointer's.
constexpr juce::Point<int> windowOrigin { 16384, 16384 };
// Negative in both directions, so it misses the content, which starts at 0, 0.
constexpr juce::Point<float> outsideWindow { -100.0f, -100.0f };

// Short enough for a double-click: a press at 0 ms, its release at 10 and the next press at 20.
constexpr int msBetweenEvents = 10;
// Far longer than JUCE allows between the presses of a double-click, so each press() starts a new
// count.
constexpr int msBetweenClicks = 2000;
constexpr int dragSteps = 4;

/** The time stamps of all windows' events, from which JUCE tells clicks from double-clicks. */
juce::int64 advanceEventClock (int ms)
{
    // Reads the real time once. After that only the steps added here move it, so a slow machine
    // cannot stretch the gap between two events.
    static auto now = juce::Time::currentTimeMillis();
    return now += ms;
}
} // namespace

/** A window that the system knows nothing of, and so sends nothing to. */
class TestWindow::Peer final : public juce::ComponentPeer
{
public:
    Peer (juce::Component& owner, int flags) : ComponentPeer (owner, flags)
    {
        // Gives the component a native window, whose handle getNativeHandle() passes on.
        cursorWindow.addToDesktop (0);
        // Without a native function JUCE falls back on currentModifiers, which the tests set. This
        // comes after addToDesktop, so that it also undoes what the native peer may install.
        getNativeRealtimeModifiers = nullptr;
    }

    juce::Point<float> globalToLocal (juce::Point<float> position) override
    {
        // isMouseOver and getMouseXYRelative ask the system where the pointer is. They get ours instead.
        if (juce::Desktop::getInstance().getDisplays().getTotalBounds (false).toFloat().contains (position))
            return pointer;

        // The window's own positions lie beyond the displays and are only shifted: 16394, 16404
        // becomes 10, 20.
        return position - bounds.getPosition().toFloat();
    }

    juce::Point<float> localToGlobal (juce::Point<float> position) override
    {
        return position + bounds.getPosition().toFloat();
    }

    using ComponentPeer::globalToLocal;
    using ComponentPeer::localToGlobal;

    void repaint (const juce::Rectangle<int>& area) override
    {
        // Two lists, because takeRepaints() empties one and paintScreen() the other, and neither
        // may take requests from its counterpart.
        repaints.add (area);
        unpainted.add (area);
    }

    // Painting happens in paintScreen() alone, so requests stay pending until a picture is taken.
    void performAnyPendingRepaintsNow() override {}

    juce::Image paintScreen()
    {
        // A new size means a new, blank image, so all of it has to be painted and not just what
        // asked.
        if (screen.getBounds() != bounds.withZeroOrigin())
        {
            screen =
                juce::Image (juce::Image::RGB, bounds.getWidth(), bounds.getHeight(), true, juce::SoftwareImageType());
            unpainted = screen.getBounds();
        }

        // Requests may reach past the window's edge, or date from when it was larger.
        unpainted.clipTo (screen.getBounds());
        // The list is emptied before painting starts, so a repaint requested while painting is
        // kept for the next picture.
        juce::LowLevelGraphicsSoftwareRenderer renderer (screen, {}, std::exchange (unpainted, {}));
        handlePaint (renderer);
        // juce::Image shares its pixels between copies. Without a real copy, the next painting
        // would change pictures that a test already holds.
        return screen.createCopy();
    }

    void* getNativeHandle() const override { return cursorWindow.getWindowHandle(); }
    void setBounds (const juce::Rectangle<int>& newBounds, bool) override { bounds = newBounds; }
    juce::Rectangle<int> getBounds() const override { return bounds; }
    bool contains (juce::Point<int> point, bool) const override { return bounds.withZeroOrigin().contains (point); }
    // JUCE gives a component the keyboard focus only if its peer says that it has it.
    bool isFocused() const override { return true; }
    bool isMinimised() const override { return false; }
    bool isFullScreen() const override { return false; }
    bool setAlwaysOnTop (bool) override { return true; }
    OptionalBorderSize getFrameSizeIfPresent() const override { return {}; }
    juce::BorderSize<int> getFrameSize() const override { return {}; }
    juce::StringArray getAvailableRenderingEngines() override { return {}; }
    void setVisible (bool) override {}
    void setTitle (const juce::String&) override {}
    void setMinimised (bool) override {}
    void setFullScreen (bool) override {}
    void setIcon (const juce::Image&) override {}
    void toFront (bool) override {}
    void toBehind (ComponentPeer*) override {}
    void grabFocus() override {}
    void setAlpha (float) override {}
    void textInputRequired (juce::Point<int>, juce::TextInputTarget&) override {}

    // Overrides a function that only JUCE 8 has.
    bool isShowing() const { return true; }

    juce::Point<float> pointer = outsideWindow;
    juce::RectangleList<int> repaints;

private:
    // Never shown: JUCE needs a real window to set the pointer's shape on.
    juce::Component cursorWindow;

    juce::Rectangle<int> bounds;
    juce::RectangleList<int> unpainted;
    juce::Image screen;
};

// The top-level component. It fills its background with black, keeps to the content's size and
// holds the content as a child without owning it.
class TestWindow::Frame final : public juce::Component
{
public:
    explicit Frame (juce::Component& content)
    {
        setOpaque (true);

        // As a host's window does: a click on what takes no keys gives them to the window itself.
        setWantsKeyboardFocus (true);
        // Set before addToDesktop, so that the peer is at windowOrigin from the start.
        setBounds (content.getLocalBounds() + windowOrigin);
        addToDesktop (0);
        setVisible (true);
        // At 0, 0 the content's coordinates and the window's are the same.
        content.setTopLeftPosition (0, 0);
        addAndMakeVisible (content);
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }

    // Keeps the window as large as its first child when that resizes itself. Right and bottom
    // edges are used, so content 400 wide at x = 10 would give a width of 410.
    void childBoundsChanged (juce::Component* child) override
    {
        if (child == getChildComponent (0))
            setSize (child->getBoundsInParent().getRight(), child->getBoundsInParent().getBottom());
    }

private:
    // addToDesktop calls this and owns the peer it gets.
    juce::ComponentPeer* createNewPeer (int styleFlags, void*) override { return new Peer (*this, styleFlags); }
};

TestWindow::TestWindow (juce::Component& content) : frame (std::make_unique<Frame> (content))
{
    // Starts with nothing under the pointer, wherever JUCE last saw it.
    moveAway();
}

TestWindow::~TestWindow()
{
    // JUCE's pointer and modifier keys belong to the process, and the next test starts from them.
    if (buttons != 0)
        release();

    // Cleared before the last move, so that the move leaves JUCE's modifiers at zero.
    holdModifiers (0);
    moveAway();
}

TestWindow::Peer& TestWindow::peer() const
{
    // The cast holds because createNewPeer makes nothing but a Peer, and the frame is on the
    // desktop from its constructor on.
    return static_cast<Peer&> (*frame->getPeer());
}

juce::Point<float> TestWindow::locate (Spot spot) const
{
    // Worked out anew at each call, so a component that has moved since is still hit.
    return frame->getLocalPoint (&spot.component, spot.position.toFloat());
}

// JUCE tells presses, releases, drags and moves apart by comparing the buttons with those of the
// event before, so callers only state the new position and buttons.
void TestWindow::sendPointer (juce::Point<float> position, int newButtons)
{
    buttons = newButtons;
    // The pointer and the modifiers are set before the event goes out, because components may ask
    // for them while they handle it.
    peer().pointer = position;
    juce::ModifierKeys::currentModifiers = modifiers | buttons;
    peer().handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, modifiers | buttons,
                             juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                             advanceEventClock (msBetweenEvents));

    // A text editor pressed asks for a drag's auto-repeat, which moves our pointer to where the system's is, on its
    // own timer: a press could then become a drag whenever the machine is slow.
    juce::Desktop::getInstance().beginDragAutoRepeat (0);
    test::pumpMessages();
}

void TestWindow::moveTo (Spot spot)
{
    sendPointer (locate (spot), buttons);
}

void TestWindow::moveBy (int dx, int dy)
{
    sendPointer (peer().pointer.translated ((float) dx, (float) dy), buttons);
}

void TestWindow::moveAway()
{
    sendPointer (outsideWindow, buttons);
}

void TestWindow::press (Spot spot, int button)
{
    // The pointer arrives late too, as a user's would.
    advanceEventClock (msBetweenClicks);
    moveTo (spot);
    // The position stays and only the button changes, which makes this a press and not a move.
    sendPointer (peer().pointer, button);
}

void TestWindow::release()
{
    // Lets go where the pointer is now, even if the pressed component has moved away from there.
    sendPointer (peer().pointer, 0);
}

void TestWindow::click (Spot spot, int button)
{
    press (spot, button);
    release();
}

void TestWindow::doubleClick (Spot spot)
{
    click (spot);
    // Skips press() and its long pause, so this press comes 20 ms after the first one.
    sendPointer (peer().pointer, leftButton);
    release();
}

void TestWindow::clickSoon (Spot spot)
{
    moveTo (spot);
    sendPointer (peer().pointer, leftButton);
    release();
}

void TestWindow::wait (int ms)
{
    // Moves the event clock at once, while the loop below lets real time pass so that timers fire.
    advanceEventClock (ms);
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) ms;
    EXPECT_TRUE (test::pumpUntil ([end] { return juce::Time::getMillisecondCounter() >= end; }));
}

void TestWindow::drag (Spot from, Spot to)
{
    // Both ends are fixed before the press, which may itself move or scroll the components. From x
    // = 10 to x = 50 the steps are 20, 30, 40 and 50.
    const auto start = locate (from);
    const auto distance = locate (to) - start;
    press (from);

    for (int step = 1; step <= dragSteps; ++step)
        sendPointer (start + distance * ((float) step / (float) dragSteps), buttons);

    release();
}

void TestWindow::dragBy (Spot from, int dx, int dy)
{
    drag (from, { from.component, from.position.translated (dx, dy) });
}

void TestWindow::wheel (Spot spot, float deltaY)
{
    // The wheel acts on what is under the pointer, so the pointer goes there first.
    moveTo (spot);
    peer().handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse, peer().pointer,
                             advanceEventClock (msBetweenEvents), { 0.0f, deltaY, false, false, false });
    test::pumpMessages();
}

void TestWindow::holdModifiers (int flags)
{
    modifiers = flags;
    juce::ModifierKeys::currentModifiers = modifiers | buttons;
    peer().handleModifierKeysChange();
    test::pumpMessages();
}

void TestWindow::loseFocus()
{
    peer().handleFocusLoss();
    test::pumpMessages();
}

void TestWindow::regainFocus()
{
    peer().handleFocusGain();
    test::pumpMessages();
}

bool TestWindow::pressKey (const juce::KeyPress& key)
{
    // While the key is handled, JUCE's modifiers are the key's own plus the mouse buttons, so a
    // shortcut works without holdModifiers().
    const auto held = std::exchange (juce::ModifierKeys::currentModifiers, key.getModifiers().withFlags (buttons));
    const auto used = peer().handleKeyPress (key);
    // Put back before the messages run, so that they see the keys which are really held.
    juce::ModifierKeys::currentModifiers = held;
    test::pumpMessages();
    return used;
}

bool TestWindow::pressKey (int keyCode)
{
    // Only the space bar gets a character here. Text that should be inserted goes through type().
    const auto character = keyCode == juce::KeyPress::spaceKey ? ' ' : '\0';
    return pressKey (juce::KeyPress (keyCode, modifiers, (juce::juce_wchar) character));
}

void TestWindow::type (const juce::String& text)
{
    for (auto character : text)
        pressKey (juce::KeyPress ((int) character, modifiers, character));
}

juce::Image TestWindow::snapshot()
{
    return peer().paintScreen();
}

juce::RectangleList<int> TestWindow::takeRepaints()
{
    // Hands over the list and leaves an empty one, so each request is reported once.
    return std::exchange (peer().repaints, {});
}

juce::Button& findButton (const juce::Component& root, const juce::String& text)
{
    for (auto* button : findChildren<juce::Button> (root))
        if (button->isShowing() && button->getButtonText() == text)
            return *button;

    throw std::runtime_error ("no such button on display: " + text.toStdString());
}

TestWindow::Spot findMenuItem (const juce::Component& root, const juce::String& text)
{
    const auto& menu = findChild<InlineMenu> (root);
    const auto& items = menu.getItems();

    // The Spot refers to the menu itself, so it is good only for as long as the menu exists.
    for (size_t index = 0; index < items.size(); ++index)
        if (items[index].text == text)
            return { menu, menu.getItemBounds ((int) index).getCentre() };

    throw std::runtime_error ("no such menu item on display: " + text.toStdString());
}

int countDifferentPixels (const juce::Image& first, const juce::Image& second)
{
    if (first.getBounds() != second.getBounds())
        throw std::runtime_error ("the pictures differ in size");

    const juce::Image::BitmapData firstPixels (first, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData secondPixels (second, juce::Image::BitmapData::readOnly);
    int count = 0;

    // An edge that is painted through another clip region may be rounded the other way.
    const auto differ = [] (juce::Colour a, juce::Colour b)
    {
        // The largest difference of the four channels decides: 100 against 101 counts as equal,
        // 100 against 102 does not.
        return std::max ({ std::abs (a.getRed() - b.getRed()), std::abs (a.getGreen() - b.getGreen()),
                           std::abs (a.getBlue() - b.getBlue()), std::abs (a.getAlpha() - b.getAlpha()) })
               > 1;
    };

    for (int y = 0; y < first.getHeight(); ++y)
        for (int x = 0; x < first.getWidth(); ++x)
            count += differ (firstPixels.getPixelColour (x, y), secondPixels.getPixelColour (x, y)) ? 1 : 0;

    return count;
}
