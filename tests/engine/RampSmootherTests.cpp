#include "engine/RampSmoother.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using t519::core::RampSmoother;

/** With one sample to a millisecond. */
RampSmoother makeSmoother (double range)
{
    RampSmoother smoother (0.0, range);
    smoother.reset (1000.0, 50.0);
    return smoother;
}

/** Also checks that the way there is a straight line, and that a repeated target does not start it again. */
int samplesToReach (RampSmoother& smoother, double target)
{
    std::vector<double> values { smoother.hold (0) };

    do
    {
        smoother.setTarget (target);
        values.push_back (smoother.next());
    } while (smoother.isRamping() && values.size() < 1000);

    const auto length = static_cast<int> (values.size()) - 1;
    EXPECT_EQ (values.back(), target);

    for (std::size_t i = 1; i < values.size(); ++i)
        EXPECT_NEAR (values[i] - values[i - 1], (target - values[0]) / length, 1.0e-12);

    return length;
}

TEST (RampSmoother, TakesLongerForALargerStep)
{
    struct Case
    {
        double range, target;
        int ms;
    };

    for (const auto& [range, target, ms] :
         { Case { 64.0, 0.1, 5 }, Case { 64.0, -4.0, 5 }, Case { 64.0, 32.0, 40 }, Case { 64.0, -100.0, 80 },
           Case { 0.45, 0.45, 80 }, Case { 0.0, 0.01, 50 } })
    {
        auto smoother = makeSmoother (range);
        EXPECT_EQ (samplesToReach (smoother, target), ms) << target << " of " << range;
    }
}

TEST (RampSmoother, SpreadsAChangeOverTheTimeSinceTheLastIfThatWasRecent)
{
    const std::pair<int, int> cases[] = { { 30, 30 }, { 100, 100 }, { 101, 5 } };

    for (const auto& [msBetween, rampMs] : cases)
    {
        auto smoother = makeSmoother (64.0);
        smoother.hold (msBetween - samplesToReach (smoother, 1.0));
        EXPECT_EQ (samplesToReach (smoother, 2.0), rampMs) << msBetween;
    }
}

TEST (RampSmoother, CountsTheSameWhetherSamplesPassSinglyOrInRuns)
{
    auto singly = makeSmoother (64.0);
    samplesToReach (singly, 1.0);
    auto inRuns = singly;

    for (int i = 0; i < 150; ++i)
        singly.next();

    inRuns.hold (150);

    // A higher rate widens the window, which brings a count that had run out back into play.
    singly.reset (2000.0, 50.0);
    inRuns.reset (2000.0, 50.0);
    EXPECT_EQ (samplesToReach (inRuns, 2.0), samplesToReach (singly, 2.0));
}
} // namespace
