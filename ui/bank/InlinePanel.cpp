/*
 * Holds the common behaviour of the browser's OK/CANCEL boxes: opening, closing, keys, button
 * layout and the background. show() stores the OK action and the component that had the focus;
 * dismiss() drops the action and hands the focus back. Buttons and keys both end in accept() or
 * dismiss(), so the two routes behave alike.
 */
#include "ui/bank/InlinePanel.h"

#include "ui/bank/BrowserKeys.h"
#include "ui/common/UiPalette.h"

namespace
{
constexpr float cornerRadius = 6, outlineThickness = 1.4f;
constexpr float buttonWidth = 90, buttonHeight = 24, buttonGap = 8;
} // namespace

KVBankBrowser::InlinePanel::InlinePanel (const juce::String& name, int width) : Component (name), designWidth (width)
{
    setFocusContainerType (FocusContainerType::keyboardFocusContainer);

    for (auto* button : { &okButton, &cancelButton })
    {
        button->setLookAndFeel (&edgeLook);
        button->setColour (juce::TextButton::textColourOffId, uiPalette().textPrimary);
        // Lets mouseUp hear releases on the buttons, which are child components with mouse events
        // of their own.
        button->addMouseListener (this, false);
        addAndMakeVisible (button);
    }

    okButton.setColour (juce::TextButton::buttonColourId, uiPalette().accentAmber);
    cancelButton.setColour (juce::TextButton::buttonColourId, uiPalette().textSecondary);
    openingClickGuard.guard (okButton, [this] { accept(); });
    openingClickGuard.guard (cancelButton, [this] { dismiss(); });
}

void KVBankBrowser::InlinePanel::show (std::function<void()> okAction, juce::Component& firstFocus)
{
    // Showing a panel that is already open must not replace the remembered component with one of
    // the panel's own.
    if (! isVisible())
        focusBeforeOpening = KeyFocus::chosenIn (*this);

    onOk = std::move (okAction);
    openingClickGuard.panelOpened();
    setVisible (true);
    toFront (false);
    repaint();
    bank::giveFocusTo (firstFocus);
}

void KVBankBrowser::InlinePanel::dismiss()
{
    // Read before the panel is hidden, because hiding a component makes JUCE move the focus out of
    // it.
    const auto* chosen = KeyFocus::chosenIn (*this);
    const auto hadFocus = chosen == this || isParentOf (chosen);

    // Dismissing a closed panel is allowed and does not report a second closing.
    if (isVisible())
        juce::NullCheckedInvocation::invoke (onClosing);

    setVisible (false);

    // Return on a button clicks it a moment later, so OK can still arrive.
    onOk = nullptr;

    if (! hadFocus)
        return;

    // A key typed just after the panel closed goes where the user was before it opened.
    if (auto* before = focusBeforeOpening.getComponent(); before != nullptr && before->isShowing())
        bank::giveFocusTo (*before);
    else
        juce::NullCheckedInvocation::invoke (onFocusReleased);
}

void KVBankBrowser::InlinePanel::accept()
{
    // A copy, as the action closes the panel.
    if (const auto action = onOk)
        action();
}

bool KVBankBrowser::InlinePanel::handleKey (const juce::KeyPress& key)
{
    // Other keys are not acted on here: the result only says whether the browser would have used
    // the key, in which case it stops at the panel.
    if (key == juce::KeyPress::escapeKey)
        dismiss();
    else if (key == juce::KeyPress::returnKey)
        accept();
    else
        return bank::isBrowserShortcutKey (key);

    return true;
}

void KVBankBrowser::InlinePanel::mouseUp (const juce::MouseEvent& e)
{
    // A button clicks as it is let go, before this hears of it.
    if (e.eventComponent != this && ! isVisible())
        juce::NullCheckedInvocation::invoke (onClosedByClick, e);
}

void KVBankBrowser::InlinePanel::layOutButtons (juce::Rectangle<int> area)
{
    const auto scale = getScale();
    auto row = area.removeFromBottom (scale (buttonHeight));

    // Taken from the right edge inwards, so CANCEL is outermost. At scale 1 in a row 300 wide,
    // CANCEL starts at 210 and OK at 112.
    cancelButton.setBounds (row.removeFromRight (scale (buttonWidth)));
    row.removeFromRight (scale (buttonGap));
    okButton.setBounds (row.removeFromRight (scale (buttonWidth)));
}

void KVBankBrowser::InlinePanel::paintSentence (juce::Graphics& g, const juce::String& text, const juce::Font& font,
                                                juce::Rectangle<int> area, float lineHeight,
                                                juce::Justification justification)
{
    // The text is still drawn when it does not fit, squeezed or cut. Recording it once is enough,
    // however many times it is painted.
    if (! bank::drawWrapped (g, text, font, area, lineHeight, justification))
        textsCutShort.addIfNotAlreadyThere (text);
}

void KVBankBrowser::InlinePanel::paint (juce::Graphics& g)
{
    // The list describes one painting only, so it is emptied before any sentence of this one is
    // drawn.
    textsCutShort.clear();

    const auto scale = getScale();
    bank::paintBox (g, getLocalBounds().toFloat(), uiPalette().panelFill, uiPalette().outline,
                    scale.exact (cornerRadius), scale.exact (outlineThickness));
}
