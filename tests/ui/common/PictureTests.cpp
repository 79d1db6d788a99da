#include "ui/common/Pictures.h"

#include <gtest/gtest.h>

TEST (Pictures, AllDecodeWithTheirFrameSizesAndCounts)
{
    const struct
    {
        Picture picture;
        int width, height, frames;
    } expected[] {
        { Picture::background, 1820, 1010, 1 },
        { Picture::stereoOverlay, 613, 429, 1 },
        { Picture::driveKnob, 141, 140, 141 },
        { Picture::sagKnob, 140, 141, 141 },
        { Picture::depthKnob, 141, 140, 141 },
        { Picture::mismatchKnob, 141, 140, 141 },
        { Picture::biasKnob, 202, 193, 141 },
        { Picture::mixKnob, 203, 193, 141 },
        { Picture::inputTrimKnob, 202, 193, 141 },
        { Picture::outputTrimKnob, 203, 193, 141 },
        { Picture::powerButton, 85, 84, 2 },
        { Picture::matchButton, 85, 84, 2 },
        { Picture::needleA, 166, 172, 141 },
        { Picture::needleB, 166, 172, 141 },
        { Picture::redLamp, 66, 65, 2 },
        { Picture::greenLamp, 65, 65, 2 },
        { Picture::thresholdWheel, 72, 47, 16 },
        { Picture::correlationMeter, 323, 67, 20 },
        { Picture::vuInputNeedle, 364, 188, 141 },
        { Picture::vuOutputNeedle, 364, 188, 141 },
        { Picture::inputPeakColumn, 19, 131, 20 },
        { Picture::outputPeakColumn, 19, 131, 20 },
        { Picture::inputPeakHold, 19, 131, 20 },
        { Picture::outputPeakHold, 19, 131, 20 },
        { Picture::bypassIcon, 60, 38, 2 },
        { Picture::previousIcon, 39, 38, 2 },
        { Picture::nextIcon, 39, 38, 2 },
        { Picture::helpIcon, 40, 38, 2 },
        { Picture::abIcon, 96, 38, 2 },
        { Picture::copyIcon, 64, 38, 4 },
        { Picture::menuIcon, 62, 38, 2 },
    };

    EXPECT_EQ (std::size (expected), getPictureFiles().size());

    for (const auto& [picture, width, height, frames] : expected)
    {
        SCOPED_TRACE ((int) picture);
        const auto strip = loadFilmstrip (picture);

        EXPECT_EQ (strip.size(), frames);
        EXPECT_EQ (strip.getFrame (0).getWidth(), width);
        EXPECT_EQ (strip.getFrame (0).getHeight(), height);
    }
}

TEST (Pictures, AreDecodedOnceEvenWhenNobodyHoldsThemMeanwhile)
{
    loadPicture (Picture::background).getProperties()->set ("seen", true);
    juce::ImageCache::releaseUnusedImages();

    EXPECT_TRUE (loadPicture (Picture::background).getProperties()->contains ("seen"));
}
