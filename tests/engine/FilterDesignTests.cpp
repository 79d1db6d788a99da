/*
 * Measures the designed filters by their frequency response, and the Bessel function by known
 * values.
 */
#include "engine/FilterDesign.h"
#include "tests/engine/Signals.h"

#include <gtest/gtest.h>

namespace
{
using namespace t519::core;

TEST (FilterDesign, BesselFunctionMatchesTheTables)
{
    EXPECT_EQ (besselI0 (0.0), 1.0);
    EXPECT_NEAR (besselI0 (10.0), 2815.716628466254, 1.0e-9);
}

TEST (FilterDesign, PassesTheBandFlatAndKeepsImagesNearly100DecibelsDown)
{
    struct Case
    {
        std::vector<double> taps;
        double passEdge, stopEdge;
    };

    for (const auto& [taps, passEdge, stopEdge] :
         { Case { designKaiserLowpass (10.0, 0.22), 0.203, 0.237 }, Case { designHalfBand (10.0), 0.215, 0.285 } })
        for (double frequency = 0.0; frequency <= 0.5; frequency += 0.0005)
        {
            // amplitudeAt scales by two over the length, which is undone here to leave the plain
            // sum of the taps, 1 at frequency 0.
            const auto gain = test::amplitudeAt (taps, frequency, 1.0) * static_cast<double> (taps.size()) / 2.0;

            if (frequency <= passEdge || frequency >= stopEdge)
            {
                // 1.5e-5 is about -96.5 dB. Between the two edges nothing is checked.
                ASSERT_NEAR (gain, frequency <= passEdge ? 1.0 : 0.0, 1.5e-5)
                    << taps.size() << " taps at " << frequency;
            }
        }
}
} // namespace
