/*
 * Adds a fading, editable read-out to a knob. Hovering, pressing, editing and value changes feed
 * the fade, and updateValueLabel turns its result into the label's text, opacity and visibility;
 * it has to be called regularly for a fade to advance. Typed text returns through
 * onValueLabelEdited, which sets the value inside a host gesture.
 */
#include "ui/panel/T519Slider.h"

#include "platform/JuceCompat.h"
#include "ui/common/UiPalette.h"

namespace
{
constexpr int fixedSweepPixels = 250;
constexpr int shortestSweepPixels = 60;
constexpr int fineDragFactor = 8;
constexpr juce::uint32 veilColour = 0x9e9a9a94;
} // namespace

T519Slider::T519Slider (const juce::String& parameterId) : KSlider (RotaryHorizontalVerticalDrag, NoTextBox)
{
    setName (parameterId);
    setRotaryParameters (PanelGeometry::rotaryStartAngle, PanelGeometry::rotaryEndAngle, true);

    // Left to JUCE, Alt and Ctrl would change to dragging by speed, with the pointer hidden.
    setVelocityModeParameters (getVelocitySensitivity(), getVelocityThreshold(), getVelocityOffset(), false);

    const auto& palette = uiPalette();
    valueLabel.setJustificationType (juce::Justification::centred);
    valueLabel.setColour (juce::Label::backgroundColourId, palette.panelFill.withAlpha ((juce::uint8) 0xa6));
    valueLabel.setColour (juce::Label::textColourId, palette.textPrimary);
    valueLabel.setColour (juce::Label::textWhenEditingColourId, palette.textPrimary);
    valueLabel.setColour (juce::Label::outlineColourId, palette.controlOutline);
    valueLabel.setColour (juce::TextEditor::highlightColourId, palette.textHighlight);
    valueLabel.setColour (juce::CaretComponent::caretColourId, palette.accentAmber);
    // A single click opens the editor, and losing the focus keeps what was typed.
    valueLabel.setEditable (true, false, false);
    valueLabel.setWantsKeyboardFocus (false);
    valueLabel.onTextChange = [this] { onValueLabelEdited(); };
    valueLabel.onEditorShow = [this]
    {
        // The label calls this once its editor exists, so the pointer is not null.
        auto& editor = *valueLabel.getCurrentTextEditor();
        editor.setIndents (0, 0);
        editor.setJustification (valueLabel.getJustificationType());
        // Its menu would be a window of its own, outside the plug-in's.
        editor.setPopupMenuEnabled (false);
    };
    addChildComponent (valueLabel);
}

void T519Slider::setValueInGesture (double newValue)
{
    if (gestureParameter != nullptr)
        gestureParameter->beginChangeGesture();

    // The synchronous notification reaches the listeners before the gesture ends; an asynchronous
    // one would arrive after it.
    setValue (newValue, juce::sendNotificationSync);

    if (gestureParameter != nullptr)
        gestureParameter->endChangeGesture();

    // Noted here too, because valueChanged notes nothing while the label is being edited or the
    // knob is off screen.
    fade.noteChange (juce::Time::getMillisecondCounter());
}

void T519Slider::setDefeated (bool shouldBeDefeated)
{
    if (std::exchange (defeated, shouldBeDefeated) != shouldBeDefeated)
        repaint();
}

void T519Slider::updateValueLabel (juce::uint32 now)
{
    // isMouseOver (true) includes the children, so moving the pointer onto the label does not
    // start the fade-out.
    const auto alpha = fade.update (valueLabel.isBeingEdited() || isMouseButtonDown() || isMouseOver (true), now);

    if (alpha > 0.0f && ! valueLabel.isBeingEdited())
        refreshLabelText();

    valueLabel.setAlpha (alpha);
    valueLabel.setVisible (alpha > 0.0f);
}

void T519Slider::refreshLabelText()
{
    // With a notification, onTextChange would take this text for a typed value.
    valueLabel.setText (getTextFromValue (getValue()), juce::dontSendNotification);
}

void T519Slider::onValueLabelEdited()
{
    const auto typed = getValueFromText (valueLabel.getText());

    // A gesture that changes nothing would still overwrite automation.
    if (std::isfinite (typed) && ! compat::exactlyEqual (typed, getValue()))
        setValueInGesture (typed);

    // Shows the value in the knob's own format. After a refused entry that is the old value again.
    refreshLabelText();
}

bool T519Slider::hitTest (int x, int y)
{
    // A child gets the mouse only where its parent's hitTest agrees, so the label's area must
    // count. It counts while the label is hidden too, so hovering there brings the read-out up.
    return KSlider::hitTest (x, y) || valueLabel.getBounds().contains (x, y);
}

void T519Slider::mouseDown (const juce::MouseEvent& event)
{
    // With a factor of 2, a knob 100 wide takes 200 pixels for a full sweep, and one 20 wide takes
    // the minimum of 60 instead of 40.
    const auto sweep = dragWidthFactor > 0.0f
                           ? std::max (shortestSweepPixels, juce::roundToInt ((float) getWidth() * dragWidthFactor))
                           : fixedSweepPixels;
    const auto fine = event.mods.isAltDown() && ! event.mods.isCtrlDown();

    // Set at each press, so the keys held at that moment decide for the whole drag. A fine drag
    // turns 200 pixels into 1600.
    setMouseDragSensitivity (fine ? sweep * fineDragFactor : sweep);
    KSlider::mouseDown (event);
}

void T519Slider::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (wasPressTakenByHook() || ! isEnabled())
        return;

    KSlider::mouseDoubleClick (event);

    if (event.mods.isShiftDown() && onShiftDoubleClick != nullptr)
        onShiftDoubleClick();
}

void T519Slider::mouseEnter (const juce::MouseEvent& event)
{
    KSlider::mouseEnter (event);
    // Starts the fade at once instead of at the next tick.
    updateValueLabel();
}

void T519Slider::mouseExit (const juce::MouseEvent& event)
{
    KSlider::mouseExit (event);
    updateValueLabel();
}

void T519Slider::valueChanged()
{
    // Label::setText closes an open editor and discards its contents, so the text must wait until
    // editing ends.
    if (valueLabel.isBeingEdited())
        return;

    refreshLabelText();

    if (isShowing())
    {
        const auto now = juce::Time::getMillisecondCounter();
        // The same time goes to both calls, so the change has an age of 0 and counts as recent.
        fade.noteChange (now);
        updateValueLabel (now);
    }
}

double T519Slider::snapValue (double attemptedValue, DragMode)
{
    // NaN or infinity leaves the knob at its current value.
    return std::isfinite (attemptedValue) ? attemptedValue : getValue();
}

void T519Slider::resized()
{
    KSlider::resized();

    const auto placeLabel = [this] (int width, int height, int gapBelow, float fontHeight)
    {
        valueLabel.setBounds ((getWidth() - width) / 2, getHeight() - height - gapBelow, width, height);
        valueLabel.setFont (compat::monospacedFont (fontHeight));
    };

    if (labelFromParentHeight)
    {
        // In a parent 500 high the label is 20 high and 68 wide, or as wide as the knob if that is
        // less. This is worked out only when the knob is resized, so set labelFromParentHeight
        // before giving it bounds.
        const auto height = std::max (12, juce::roundToInt (0.04 * getParentHeight()));
        placeLabel (std::min (juce::roundToInt (3.4 * height), getWidth()), height, 0, 0.62f * (float) height);
    }
    else
    {
        // A knob of 90 by 100 gets a label 77 wide and 16 high, ending 2 pixels above the bottom
        // edge.
        const auto height = std::max (10, juce::roundToInt (0.16 * getHeight()));
        placeLabel (juce::roundToInt (0.86 * getWidth()), height, 2, std::max (0.75f * (float) height, 7.0f));
    }
}

void T519Slider::paintOverChildren (juce::Graphics& g)
{
    if (defeated)
    {
        // Painted after the children, so the veil covers the read-out as well; the scale follows
        // and stays clear of it.
        g.setColour (juce::Colour (veilColour));
        g.fillRoundedRectangle (getLocalBounds().toFloat(), 0.09f * (float) getHeight());
    }

    scale.paint (g, *this);
}
