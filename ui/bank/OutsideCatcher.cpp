/*
 * Takes presses beside the open browser, closes it with them, and holds on to the rest of that
 * gesture afterwards. syncOverlay settles whether the layer is up, hitTest which points it takes,
 * and mouseDown offers a press to the panel shield before it closes anything.
 */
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
        setBounds (parent->getLocalBounds());
        parent->addAndMakeVisible (this);
        toFront (false);
    }
    else if (parent == nullptr || ! isLingering())
    {
        gesture.stop();
        setVisible (false);
    }
}

bool KVBankBrowser::OutsideCatcher::hitTest (int x, int y)
{
    // An open inline menu beside the browser must get its own clicks, so the layer lets everything
    // through.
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

    // A press that continues the gesture held carries it on.
    if (! browser.isVisible())
    {
        if (isLingering())
            gesture.extendWith (press);

        return;
    }

    if (browser.panelShield->claimPress (press) || gesture.extendWith (press))
        return;

    // The hold comes first, so that a sync after the browser is hidden finds it and keeps the
    // layer up.
    gesture.hold (press, press);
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
