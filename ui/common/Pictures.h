#pragma once

#include "ui/common/Filmstrip.h"

#include <span>

/** The pictures of resources/. */
enum class Picture
{
    background,
    stereoOverlay,

    driveKnob,
    sagKnob,
    depthKnob,
    mismatchKnob,
    biasKnob,
    mixKnob,
    inputTrimKnob,
    outputTrimKnob,
    powerButton,
    matchButton,

    needleA,
    needleB,
    redLamp,
    greenLamp,
    thresholdWheel,
    vuInputNeedle,
    vuOutputNeedle,
    inputPeakColumn,
    outputPeakColumn,
    inputPeakHold,
    outputPeakHold,
    correlationMeter,

    bypassIcon,
    previousIcon,
    nextIcon,
    helpIcon,
    abIcon,
    copyIcon,
    menuIcon
};

/** How long the decoded pictures outlive the last thing that holds them, such as the last editor of the process. */
constexpr juce::uint32 unusedPicturesLingerMs = 3000;

/** The picture cut into its frames; empty when it is missing.

    The first call decodes all pictures, side by side, and every strip shares them. They are let go a few seconds after
    the last strip that shares them is gone, and decoded again when asked for. Everything in this file but
    PictureFile is for the message thread only.
*/
Filmstrip loadFilmstrip (Picture);

/** A one-frame picture with another drawn on it unscaled at position, made once while the pictures are decoded;
    empty when either is missing.
*/
Filmstrip loadWithOverlay (Picture, Picture overlay, juce::Point<int> position);

/** Lets the decoded pictures go if nothing has held them for unusedPicturesLingerMs before now. A timer calls it
    every second while they are decoded.
*/
void releaseUnusedPictures (juce::uint32 now = juce::Time::getMillisecondCounter());

bool arePicturesDecoded();

struct PictureFile
{
    Picture picture;
    const char* resourceName;
    int frameCount;

    /** Decodes it afresh. Any thread. */
    juce::Image decode() const;
};

std::span<const PictureFile> getPictureFiles();

/** While one exists, pictures load as if they were missing: whatever is built meanwhile keeps its vector look. */
class WithheldPictures
{
public:
    /** Withholds them all. */
    WithheldPictures();

    explicit WithheldPictures (std::initializer_list<Picture>);
    ~WithheldPictures();

private:
    const juce::uint64 withheldBefore;

    JUCE_DECLARE_NON_COPYABLE (WithheldPictures)
};
