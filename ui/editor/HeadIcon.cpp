/*
 * Shows one frame of a strip, chosen by frameFor or by hovering, and reports clicks on release.
 */
#include "ui/editor/HeadIcon.h"

HeadIcon::HeadIcon (Filmstrip pictures) : frames (std::move (pictures))
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setRepaintsOnMouseActivity (true);
}

void HeadIcon::mouseUp (const juce::MouseEvent& event)
{
    // The release position decides, so dragging off the icon before letting go cancels the click.
    if (getLocalBounds().toFloat().contains (event.position))
        juce::NullCheckedInvocation::invoke (onClick);
}

void HeadIcon::paint (juce::Graphics& g)
{
    const auto hovered = isMouseOver();
    frames.drawFitted (g, frameFor ? frameFor (hovered) : (hovered ? 1 : 0), getLocalBounds().toFloat());
}

std::unique_ptr<HeadIcon> makeHeadIcon (Picture picture)
{
    return std::make_unique<HeadIcon> (loadFilmstrip (picture));
}
