/*
 * Holds the drift to its own curve in the first seconds, to a plain reference model over 25 hours
 * of song time, and to finite, repeatable values at positions no song reaches.
 */
#include "engine/CarrierDrift.h"
#include "tests/support/plain/PlainChain.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
using t519::stage::CarrierDrift;

// At this rate the drift is worked out four times a second.
constexpr double rate = 4 * 2048.0;

double driftAt (CarrierDrift& drift, double seconds)
{
    drift.setTime (seconds);
    return drift.next (1).value;
}

TEST (CarrierDrift, StartsNearZeroAndBlendsInItsFirstCorrectionFromSecondFive)
{
    CarrierDrift drift;
    drift.prepare (rate);
    EXPECT_NEAR (driftAt (drift, 0.0), 0.000662, 1.0e-6);

    // The correction grows in a straight line from second 5.0 to 6.5, so 5.75 has half of 0.00625.
    const std::pair<double, double> corrections[] = { { 5.0, 0.0 }, { 5.75, 0.003125 }, { 6.5, 0.00625 } };

    for (const auto& [seconds, correction] : corrections)
        EXPECT_NEAR (driftAt (drift, seconds), CarrierDrift::curve (seconds) - 0.0083 - correction, 1.0e-15) << seconds;
}

TEST (CarrierDrift, AJumpAnywhereInADayLandsWhereContinuousPlayingWouldBe)
{
    t519::plain::CarrierDrift continuous (rate);
    CarrierDrift forwards, backwards;
    forwards.prepare (rate);
    backwards.prepare (rate);

    // A step of 10.25 seconds is 41 whole updates, and 25 hours runs past the end of a day.
    for (double seconds = 0.0; seconds < 25 * 3600.0; seconds += 10.25)
    {
        continuous.setTime (seconds);
        const auto expected = continuous.next();

        // Going one second too far first makes the next call a jump back, while forwards only ever
        // moves ahead.
        driftAt (backwards, seconds + 1.0);
        ASSERT_NEAR (driftAt (backwards, seconds), expected, 1.0e-15) << seconds;
        ASSERT_NEAR (driftAt (forwards, seconds), expected, 1.0e-15) << seconds;
    }
}

TEST (CarrierDrift, TakesAnySongPositionInItsStride)
{
    using Limits = std::numeric_limits<double>;
    CarrierDrift drift;
    drift.prepare (0.0);
    const auto atStart = driftAt (drift, 0.0);

    for (const auto seconds : { 1.0e12, 1.0e300, Limits::max() })
        EXPECT_NEAR (driftAt (drift, seconds), -0.0083, 0.0125) << seconds;

    // A position before the start counts as the start.
    EXPECT_EQ (driftAt (drift, -1.0e300), atStart);

    // NaN and infinity leave the drift at its last good position.
    const auto before = driftAt (drift, 1000.0);
    EXPECT_EQ (driftAt (drift, Limits::quiet_NaN()), before);
    EXPECT_EQ (driftAt (drift, Limits::infinity()), before);
}
} // namespace
