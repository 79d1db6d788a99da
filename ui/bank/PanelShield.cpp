/*
 * Covers the browser while a panel is open and closes the panel when a click is released.
 * claimPress judges the press, and clickTaken starts the hold and dismisses the panels. Both a
 * panel's change of visibility and the end of the hold lead to update, which sets whether the
 * shield shows.
 */
#include "ui/bank/PanelShield.h"

#include "ui/bank/HoldToMenu.h"
#include "ui/bank/SavePanel.h"
#include "ui/bank/WarningInlinePanel.h"

KVBankBrowser::PanelShield::PanelShield (KVBankBrowser& owner) : browser (owner)
{
    setMouseClickGrabsKeyboardFocus (false);
    closing.onHoldEnded = [this] { update(); };
    // Both panels must exist before the shield is built and outlive it, as the destructor reaches
    // them again.
    browser.savePanel->addComponentListener (this);
    browser.warningPanel->addComponentListener (this);
}

KVBankBrowser::PanelShield::~PanelShield()
{
    browser.savePanel->removeComponentListener (this);
    browser.warningPanel->removeComponentListener (this);
}

bool KVBankBrowser::PanelShield::isPanelOpen() const
{
    return browser.isPanelShowing();
}

bool KVBankBrowser::PanelShield::claimPress (juce::Time press)
{
    if (isLingering() && closing.extendWith (press))
        return true;

    // This press does not continue the closing gesture, so a hold that has run out is ended before
    // the open panel alone decides.
    endIfLate (press);
    return isPanelOpen();
}

void KVBankBrowser::PanelShield::clickTaken (const juce::MouseEvent& release)
{
    if (isLingering() || ! isPanelOpen() || HoldToMenu::hasTravelled (release))
        return;

    // The rest of the double-click that opened the panel leaves it open.
    for (auto* panel : std::initializer_list<InlinePanel*> { browser.savePanel.get(), browser.warningPanel.get() })
        if (panel->isVisible() && panel->extendOpeningWith (release.mouseDownTime))
            return;

    // The hold must start before the panels are dismissed: hiding them calls update, which would
    // otherwise take the shield away.
    linger (release);
    browser.savePanel->dismiss();
    browser.warningPanel->dismiss();
}

void KVBankBrowser::PanelShield::linger (const juce::MouseEvent& closingClick)
{
    // Counted from the press, however long it was held: a press after that is the user's next click.
    closing.hold (closingClick.mouseDownTime, closingClick.eventTime);

    if (isLingering())
        update();
}

bool KVBankBrowser::PanelShield::hitTest (int x, int y)
{
    return (isLingering() || isPanelOpen()) && ! isWithinReach ({ x, y });
}

bool KVBankBrowser::PanelShield::isWithinReach (juce::Point<int> point) const
{
    for (const auto* list : std::initializer_list<const BrowserListBox*> { &browser.presetList, &browser.categoryList })
    {
        const auto* viewport = list->getViewport();
        const auto inList = point - list->getPosition();

        // The scroll bar still scrolls.
        if (list->getLocalBounds().contains (inList) && inList.x >= viewport->getX() + viewport->getViewWidth())
            return true;
    }

    return false;
}

void KVBankBrowser::PanelShield::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // The shield covers the lists, so it hands the wheel to the one under the pointer, in that
    // list's own coordinates.
    for (auto* list : std::initializer_list<BrowserListBox*> { &browser.presetList, &browser.categoryList })
        if (list->getBounds().contains (e.getPosition()))
            return list->mouseWheelMove (e.getEventRelativeTo (list), wheel);

    Component::mouseWheelMove (e, wheel);
}

void KVBankBrowser::PanelShield::update()
{
    // Hidden and shown again, so that the pointer is placed afresh over what the shield now covers.
    setVisible (false);
    setVisible (isLingering() || isPanelOpen());
}

void KVBankBrowser::PanelShield::componentVisibilityChanged (juce::Component&)
{
    update();
}
