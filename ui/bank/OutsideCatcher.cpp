#include "ui/bank/OutsideCatcher.h"

#include "ui/bank/PanelShield.h"

#include <algorithm>

namespace
{
bool isOpenMenu (const juce::Component* component)
{
    return component->isVisible() && dynamic_cast<const InlineMenu*> (component) != nullptr;
}
} // namespace

void KVBankBrowser::OutsideCatcher::syncOverlay()
{
    auto* const parent = browser.getParentComponent();

    if (parent != nullptr && browser.isVisible())
    {
        stopTimer();
        setBounds (parent->getLocalBounds());
        parent->addAndMakeVisible (this);
        toFront (false);
    }
    else if (parent == nullptr || ! isLingering())
    {
        stopTimer();
        setVisible (false);
    }
}

bool KVBankBrowser::OutsideCatcher::hitTest (int x, int y)
{
    if (const auto* parent = getParentComponent();
        parent == nullptr || std::any_of (parent->getChildren().begin(), parent->getChildren().end(), isOpenMenu))
        return false;

    if (! browser.isVisible())
        return isLingering();

    if (browser.getBoundsInParent().contains (x, y))
        return false;

    // The arrows step through the list on show, unless the panel shield is up.
    return browser.panelShield->isVisible() || ! (browser.isStepControlAt && browser.isStepControlAt ({ x, y }));
}

void KVBankBrowser::OutsideCatcher::mouseDown (const juce::MouseEvent& e)
{
    const auto press = e.mouseDownTime;

    if (! browser.isVisible())
    {
        if (isLingering() && gesture.continues (press))
            startTimer (std::max (1, (int) (gesture.end() - press).inMilliseconds()));

        return;
    }

    if (browser.panelShield->takesPress (press) || gesture.continues (press))
        return;

    gesture.follow (press);
    startTimer (std::max (1, (int) (gesture.end() - press).inMilliseconds()));
    browser.setOpen (false);
}

void KVBankBrowser::OutsideCatcher::mouseUp (const juce::MouseEvent& e)
{
    if (browser.isVisible())
        browser.panelShield->clickTaken (e);
}

void KVBankBrowser::OutsideCatcher::visibilityChanged()
{
    // The editor hides and shows all its children around an overlay.
    if (isVisible() && ! browser.isVisible())
        syncOverlay();
}

void KVBankBrowser::OutsideCatcher::endIfLate (juce::Time eventTime)
{
    if (isLingering() && ! gesture.wouldContinue (eventTime))
        timerCallback();
}

void KVBankBrowser::OutsideCatcher::timerCallback()
{
    stopTimer();
    gesture.stop();
    syncOverlay();
}
