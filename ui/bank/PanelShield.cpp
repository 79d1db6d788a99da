#include "ui/bank/PanelShield.h"

KVBankBrowser::PanelShield::PanelShield (KVBankBrowser& owner) : browser (owner)
{
    setMouseClickGrabsKeyboardFocus (false);
}

void KVBankBrowser::PanelShield::linger (const juce::Component& panel, juce::Time pressTime)
{
    panelArea = panel.getBounds();
    closedAt = pressTime;
    startTimer (juce::MouseEvent::getDoubleClickTimeout());
    update();
}

bool KVBankBrowser::PanelShield::hitTest (int x, int y)
{
    const juce::Point<int> point (x, y);
    return isLingering() && (panelArea.contains (point) || browser.presetList.getBounds().contains (point));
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
    setVisible (isLingering());
}

void KVBankBrowser::PanelShield::timerCallback()
{
    stopTimer();
    update();
}
