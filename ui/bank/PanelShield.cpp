#include "ui/bank/PanelShield.h"

#include "ui/bank/HoldToMenu.h"
#include "ui/bank/SavePanel.h"

KVBankBrowser::PanelShield::PanelShield (KVBankBrowser& owner) : browser (owner)
{
    setMouseClickGrabsKeyboardFocus (false);
    browser.savePanel->addComponentListener (this);
}

KVBankBrowser::PanelShield::~PanelShield()
{
    browser.savePanel->removeComponentListener (this);
}

void KVBankBrowser::PanelShield::linger (const juce::Component& panel, const juce::MouseEvent& closingClick)
{
    // Counted from the press, however long it was held: a press after that is the user's next click.
    const auto timeout = juce::RelativeTime::milliseconds (juce::MouseEvent::getDoubleClickTimeout());
    const auto msLeft = (closingClick.mouseDownTime + timeout - closingClick.eventTime).inMilliseconds();

    if (msLeft <= 0)
        return;

    panelArea = panel.getBounds();
    closedAt = closingClick.mouseDownTime;
    startTimer ((int) msLeft);
    update();
}

bool KVBankBrowser::PanelShield::hitTest (int x, int y)
{
    const juce::Point<int> point (x, y);

    if (isLingering())
        return panelArea.contains (point) || browser.presetList.getBounds().contains (point);

    return browser.savePanel->isVisible() && isOnPresetRow (point);
}

bool KVBankBrowser::PanelShield::isOnPresetRow (juce::Point<int> point) const
{
    const auto& list = browser.presetList;
    const auto* viewport = list.getViewport();
    const auto inList = point - list.getPosition();

    // The scroll bar still scrolls.
    return list.getLocalBounds().contains (inList) && inList.x < viewport->getX() + viewport->getViewWidth()
           && list.getRowContainingPosition (inList.x, inList.y) >= 0;
}

void KVBankBrowser::PanelShield::mouseUp (const juce::MouseEvent& e)
{
    endIfLate (e.mouseDownTime);

    if (isLingering() || ! browser.savePanel->isVisible() || HoldToMenu::hasTravelled (e))
        return;

    linger (*browser.savePanel, e);
    browser.hideSavePanel();
}

void KVBankBrowser::PanelShield::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    auto& list = browser.presetList;

    if (list.getBounds().contains (e.getPosition()))
        list.mouseWheelMove (e.getEventRelativeTo (&list), wheel);
    else
        Component::mouseWheelMove (e, wheel);
}

void KVBankBrowser::PanelShield::endIfLate (juce::Time eventTime)
{
    if (isLingering()
        && eventTime - closedAt >= juce::RelativeTime::milliseconds (juce::MouseEvent::getDoubleClickTimeout()))
    {
        stopTimer();
        update();
    }
}

void KVBankBrowser::PanelShield::update()
{
    // Hidden and shown again, so that the pointer is placed afresh over what the shield now covers.
    setVisible (false);
    setVisible (isLingering() || browser.savePanel->isVisible());
}

void KVBankBrowser::PanelShield::componentVisibilityChanged (juce::Component&)
{
    update();
}

void KVBankBrowser::PanelShield::timerCallback()
{
    stopTimer();
    update();
}
