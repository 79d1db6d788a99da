/*
 * Checks the calibration lookup, how fast each square meter's needle moves, and the modulation
 * meter's repaints, captions and help. The meters pull their value through a callback, so a test
 * changes a variable and then calls tick. What is shown lags behind the value, which is why some
 * tests tick until the needle has settled.
 */
#include "tests/ui/panel/Looks.h"
#include "ui/panel/gauges/ModulationMeter.h"
#include "ui/panel/gauges/SagMeter.h"
#include "ui/panel/gauges/ToleranceFace.h"

#include <gmock/gmock.h>

using testing::StartsWith;

TEST (Calibration, InterpolatesBetweenItsPointsAndHoldsItsEnds)
{
    // The depths 0.4 and 2.0 lie outside the table and get the angle of the nearest end.
    for (const auto& [depth, degrees] : { std::pair { 0.4f, 90.0f },
                                          { 0.5f, 90.0f },
                                          { 0.6f, 71.0f },
                                          { 0.725f, 43.75f },
                                          { 0.95f, 0.0f },
                                          { 2.0f, 0.0f } })
        EXPECT_NEAR (calibrationLookup (GaugeScales::depth.calibration, depth), degrees, 1.0e-3f) << depth;

    EXPECT_EQ (calibrationLookup ({}, 1.0f), 0.0f);
}

TEST (SquareMeters, EachNeedleStartsWhereItShouldAndMovesAtItsOwnPace)
{
    // The sources read 20 % and 0.05 before the first tick, and the needles start there. The tick
    // then goes 40 % of the way from 20 to 70, 30 % from 11.4 to 10.8 kV, and 70 % from 0 to 50.
    auto value = 0.0f;
    ToleranceFace mismatch (ToleranceFace::Kind::mismatch, [&] { return 20.0f + 100.0f * value; });
    SagMeter sag ([&] { return 0.05f + 0.1f * value; });
    ModulationMeter modulation ([&] { return value; });

    value = 0.5f;
    mismatch.tick();
    sag.tick();
    modulation.tick();
    EXPECT_NEAR (mismatch.getShown(), 40.0f, 1.0e-3f);
    EXPECT_NEAR (sag.getShown(), 11.22f, 1.0e-3f);
    EXPECT_NEAR (modulation.getShown(), 35.0f, 1.0e-3f);

    // The modulation needle falls more slowly than it rises, by 60 % of the gap: 35 x 0.4 = 14.
    value = 0.0f;
    modulation.tick();
    EXPECT_NEAR (modulation.getShown(), 14.0f, 1.0e-3f);
}

class Modulation : public BothLooks
{
protected:
    Modulation()
    {
        meter.loadImages();
        meter.setSize (byLook (332, 396), byLook (344, 236));
    }

    float peak = 0.0f;
    ModulationMeter meter { [this] { return peak; } };
    TestWindow window { meter };
};

INSTANTIATE_IN_BOTH_LOOKS (Modulation);

TEST_P (Modulation, RepaintsForAMoveThatShowsAndNotForOneThatDoesNot)
{
    window.snapshot();

    // The rows build on each other. The second moves the needle by only 0.03 % modulation, too
    // little to show.
    for (const auto& [target, shows] : { std::pair { 0.5006f, true }, { 0.5009f, false }, { 0.52f, true } })
    {
        peak = target;
        window.takeRepaints();

        for (int i = 0; i < 30; ++i)
            meter.tick();

        EXPECT_EQ (! window.takeRepaints().isEmpty(), shows) << target;
    }
}

TEST_P (Modulation, OnlyTheVectorLookNamesALampForASecondAndThenFadesIt)
{
    const auto blank = window.snapshot();
    meter.showCaption (4, 0);
    meter.showCaption (1, 100);
    // Naming the same lamp again restarts its second, so the caption is still whole at 2000.
    meter.showCaption (1, 1000);
    const auto captioned = window.snapshot();

    const auto differsAt = [&] (juce::uint32 now, const juce::Image& from)
    {
        meter.expireCaptions (now);
        return countDifferentPixels (from, window.snapshot()) > 0;
    };

    EXPECT_FALSE (differsAt (2000, captioned));
    EXPECT_EQ (differsAt (2300, captioned), byLook (false, true));
    // At 2300 the picture matches neither the full caption nor the blank meter, so the caption is
    // partly faded. In the picture look nothing ever appears.
    EXPECT_EQ (differsAt (2300, blank), byLook (false, true));
    EXPECT_FALSE (differsAt (2600, blank));
}

TEST_P (Modulation, ExplainsTheZoneUnderThePointer)
{
    const struct
    {
        juce::Point<int> picture, vector;
        const char* text;
    } cases[] {
        { { 300, 300 }, { 198, 180 }, "How hard the signal" },
        { { 60, 170 }, { 198, 60 }, "The clean range" },
        { { 170, 60 }, { 258, 73 }, "Loud, 85-100%" },
        { { 270, 30 }, { 300, 102 }, "Only positive peaks" },
    };

    for (const auto& [picture, vector, text] : cases)
        EXPECT_THAT (meter.helpAt (byLook (picture, vector)).toStdString(), StartsWith (text));
}
