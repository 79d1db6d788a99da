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

/** Null when the picture is missing or does not decode. Never draw on it: every editor shares it.

    The first call decodes all pictures, side by side, and they are kept until JUCE shuts down. Everything in this
    file is for the message thread only.
*/
juce::Image loadPicture (Picture);

/** The picture cut into its frames; empty when it is missing. */
Filmstrip loadFilmstrip (Picture);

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
