/*
 * Keeps two states, a level difference worth correcting and a timed flash, and turns them into
 * button colours or a picture frame. Regular updates drive both, as there is no timer here.
 */
#include "ui/panel/LampButton.h"

#include "ui/common/Pictures.h"

namespace
{
// Apart, so that a suggestion on the edge does not make the lamp flicker.
constexpr float lightsAtDb = 0.35f;
// A difference of 0.3 dB thus leaves a lit lamp lit and a dark one dark.
constexpr float darkensAtDb = 0.25f;

constexpr juce::uint32 flashMs = 600;
constexpr juce::uint32 flashPhaseMs = 150;

constexpr juce::uint32 darkFill = 0xff3d3d39, flashFill = 0xffc79a3b;
constexpr juce::uint32 darkOutline = 0xff5a564c, litOutline = 0xff6fe89a;
} // namespace

LampButton::LampButton() : TextButton ("MATCH")
{
    setWantsKeyboardFocus (false);
    refreshColours();
}

void LampButton::loadImages()
{
    frames = loadFilmstrip (Picture::matchButton);
    repaint();
}

void LampButton::update (float suggestionDb, juce::uint32 now)
{
    const auto size = std::abs (suggestionDb);
    matchAvailable = matchAvailable ? size > darkensAtDb : size >= lightsAtDb;

    // The flash must be dropped before its phase is worked out: at 600 ms the phase would be 4, an
    // even number, and the lamp would light again. The unsigned subtraction stays right when the
    // counter wraps.
    if (matchFlashStartMs.has_value() && now - *matchFlashStartMs >= flashMs)
        matchFlashStartMs.reset();

    matchFlashOn = matchFlashStartMs.has_value() && (now - *matchFlashStartMs) / flashPhaseMs % 2 == 0;
    refreshColours();
}

void LampButton::startFlash (juce::uint32 now)
{
    matchFlashStartMs = now;
    // A difference of 0 darkens the lamp at once, so that the flash shows. It is on from 0 to 149
    // ms and from 300 to 449 ms.
    update (0.0f, now);
}

// A colour that changes repaints the button, so this serves the pictures too.
void LampButton::refreshColours()
{
    setColour (buttonColourId, juce::Colour (matchFlashOn ? flashFill : darkFill));
    setColour (juce::ComboBox::outlineColourId, juce::Colour (matchAvailable ? litOutline : darkOutline));
}

bool LampButton::hitTest (int x, int y)
{
    return ! hitCircle.has_value() || hitCircle->contains (*this, x, y);
}

void LampButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    if (frames.isEmpty())
        TextButton::paintButton (g, highlighted, down);
    else
        frames.drawFitted (g, isLit() ? 1 : 0, getLocalBounds().toFloat());
}
