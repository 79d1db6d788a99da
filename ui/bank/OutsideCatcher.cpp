#include "ui/bank/OutsideCatcher.h"

#include <algorithm>

namespace
{
constexpr int lingerMs = 400;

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

    // The arrows step through the list on show, unless a panel waits for an answer.
    return browser.isPanelShowing() || ! (browser.isStepControlAt && browser.isStepControlAt ({ x, y }));
}

void KVBankBrowser::OutsideCatcher::mouseDown (const juce::MouseEvent&)
{
    if (! browser.isVisible() || browser.isPanelShowing())
        return;

    startTimer (lingerMs);
    browser.setOpen (false);
}

void KVBankBrowser::OutsideCatcher::visibilityChanged()
{
    // The editor hides and shows all its children around an overlay.
    if (isVisible() && ! browser.isVisible())
        syncOverlay();
}

void KVBankBrowser::OutsideCatcher::timerCallback()
{
    stopTimer();
    syncOverlay();
}
