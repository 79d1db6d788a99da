/*
 * Checks the decoded pictures and the cache that shares them: their sizes, how long they stay
 * after the last holder lets go, and what memory they take. The cache outlives each test, so those
 * that measure memory first empty it. Most pass releaseUnusedPictures a time in the future instead
 * of waiting; one lets the message loop do the release.
 */
#include "tests/support/MessageLoop.h"
#include "tests/support/ProcessMemory.h"
#include "ui/common/PictureMemory.h"
#include "ui/common/Pictures.h"

#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <optional>
#include <vector>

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

    // Ties the table to the list of files, so a picture added there without a row here fails.
    EXPECT_EQ (std::size (expected), getPictureFiles().size());

    for (const auto& [picture, width, height, frames] : expected)
    {
        SCOPED_TRACE ((int) picture);
        const auto strip = loadFilmstrip (picture);

        EXPECT_EQ (strip.size(), frames);
        EXPECT_EQ (strip.getFrameSize(), juce::Rectangle<int> (width, height));
    }
}

TEST (Pictures, AreSharedWhileHeldAndForAMomentAfterThenLetGo)
{
    const auto start = juce::Time::getMillisecondCounter();
    std::optional<Filmstrip> held = loadFilmstrip (Picture::needleA);

    // Ten times the delay has passed by this clock, so it is the holder alone that keeps the strip
    // decoded.
    releaseUnusedPictures (start + 10 * unusedPicturesLingerMs);
    ASSERT_TRUE (arePicturesDecoded());

    // Knobs that look alike share one strip; another picture has a strip of its own.
    const auto lastAsked = juce::Time::getMillisecondCounter();
    EXPECT_TRUE (loadFilmstrip (Picture::needleA).sharesFramesWith (*held));
    EXPECT_TRUE (loadFilmstrip (Picture::biasKnob).sharesFramesWith (loadFilmstrip (Picture::inputTrimKnob)));
    EXPECT_FALSE (loadFilmstrip (Picture::needleB).sharesFramesWith (*held));

    // Nothing holds them now, but an editor opened within the delay still finds them.
    held.reset();
    // The loads above came at or after lastAsked, so less than the full delay has passed since
    // them, however quickly they ran.
    releaseUnusedPictures (lastAsked + unusedPicturesLingerMs - 1);
    EXPECT_TRUE (arePicturesDecoded());

    // Twice the delay leaves room for the time that the loads took after lastAsked was read.
    releaseUnusedPictures (lastAsked + 2 * unusedPicturesLingerMs);
    EXPECT_FALSE (arePicturesDecoded());
}

TEST (Pictures, AreLetGoAFewSecondsAfterNothingHoldsThem)
{
    {
        const auto strip = loadFilmstrip (Picture::vuInputNeedle);
        const auto combined = loadWithOverlay (Picture::background, Picture::stereoOverlay, { 0, 0 });
        ASSERT_FALSE (strip.isEmpty() || combined.isEmpty());
    }

    const auto closed = juce::Time::getMillisecondCounter();
    ASSERT_TRUE (arePicturesDecoded());
    // Nothing here calls releaseUnusedPictures, so the release has to come by itself while
    // messages are pumped.
    ASSERT_TRUE (test::pumpUntil ([] { return ! arePicturesDecoded(); }));
    // The loads were asked for before the clock was read, so the wait seen from here can be
    // shorter than the delay. The second of slack allows for that.
    EXPECT_GE (juce::Time::getMillisecondCounter() - closed, unusedPicturesLingerMs - 1000);

    // And decoded again when asked for.
    EXPECT_EQ (loadFilmstrip (Picture::vuInputNeedle).size(), 141);
}

TEST (Pictures, GiveTheirMemoryBackToTheSystemWhenLetGo)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer keeps what the decode freed, to catch later uses of it";
#elif JUCE_LINUX
    // Far less than the pictures hold, and more than the threads that decode them leave behind.
    constexpr double allowanceMiB = 4.0, leastHeldMiB = 40.0;

    const auto letGo = []
    { releaseUnusedPictures (juce::Time::getMillisecondCounter() + 10 * unusedPicturesLingerMs); };

    // Drops what earlier tests left decoded, which would otherwise raise the baseline and hide
    // memory that is not given back.
    letGo();
    const auto before = test::anonymousResidentMiB();
    ASSERT_GT (before, 0.0);

    // The baseline stays the same for the three cycles, so a leftover that grows each time adds up
    // against a single allowance.
    for (int cycle = 0; cycle < 3; ++cycle)
    {
        SCOPED_TRACE (cycle);

        {
            std::vector<Filmstrip> held;

            for (const auto& file : getPictureFiles())
                held.push_back (loadFilmstrip (file.picture));

            held.push_back (loadWithOverlay (Picture::background, Picture::stereoOverlay, { 300, 200 }));
            // Shows that the pictures really took up memory; without this, the check after the
            // release could pass with nothing decoded.
            ASSERT_GT (test::anonymousResidentMiB(), before + leastHeldMiB);
        }

        // The vector must be gone by now, since a strip that is still held is not released.
        letGo();
        ASSERT_FALSE (arePicturesDecoded());
        EXPECT_LT (test::anonymousResidentMiB(), before + allowanceMiB);
    }
#else
    GTEST_SKIP() << "reads the kernel's account of the process";
#endif
}

TEST (Pictures, TheBackgroundWithItsLegendHoldsNoSecondBackground)
{
#if defined(__GLIBC__)
    // Adds up malloc's blocks in use, the large ones that it maps separately, and the memory that
    // the pictures count for themselves, so the sum covers a copy made in any of these.
    const auto heapInUse = [] { return mallinfo2().uordblks + mallinfo2().hblkhd + pictureMemoryInUse(); };

    // Decoded afresh, with the background held alone.
    releaseUnusedPictures (juce::Time::getMillisecondCounter() + 10 * unusedPicturesLingerMs);
    // Held until the end, so its pixels are part of the first reading and the combined picture can
    // share them. The release before it matters too: the previous test loads the same combination,
    // and one still cached would add nothing to the second reading.
    const auto background = loadFilmstrip (Picture::background);
    ASSERT_FALSE (background.isEmpty());

    const auto before = heapInUse();
    const auto combined = loadWithOverlay (Picture::background, Picture::stereoOverlay, { 300, 200 });
    ASSERT_FALSE (combined.isEmpty());

    // The legend covers a part of it, and no more than that part is held apart.
    EXPECT_LT (heapInUse(), before + 613 * 429 * 4);
#else
    GTEST_SKIP() << "counts the heap by glibc's malloc";
#endif
}
