#include "processor/TransportWatch.h"

#include <cmath>
#include <utility>

namespace
{

constexpr double sampleTolerance = 1.0;
constexpr double ppqTolerance = 0.001;
constexpr double assumedBpm = 120.0;

/** A block at the same place as the one before is the host pre-rolling, not a jump. */
bool strays (double position, std::optional<double> expected, std::optional<double> previous, double tolerance) noexcept
{
    return expected.has_value() && std::abs (position - *expected) > tolerance && position != previous;
}

} // namespace

bool TransportWatch::checkTransportJump (bool nonRealtime, const Position& position, int numSamples,
                                         double sampleRate) noexcept
{
    const auto expectedSample = std::exchange (expectedSamplePosition, std::nullopt);
    const auto expectedPpq = std::exchange (expectedPpqPosition, std::nullopt);
    const auto previousSample = std::exchange (previousSamplePosition, std::nullopt);
    const auto previousPpq = std::exchange (previousPpqPosition, std::nullopt);
    const bool renderStarts = ! std::exchange (wasNonRealtime, nonRealtime);

    if (! nonRealtime)
        return false;

    if (const auto sample = position.getTimeInSamples())
    {
        expectedSamplePosition = (double) *sample + numSamples;
        previousSamplePosition = (double) *sample;
        return renderStarts || strays ((double) *sample, expectedSample, previousSample, sampleTolerance);
    }

    const auto ppq = position.getPpqPosition();
    const double bpm = position.getBpm().orFallback (assumedBpm);

    if (! ppq.hasValue() || ! (bpm > 0.0))
        return renderStarts;

    expectedPpqPosition = *ppq + numSamples / std::max (sampleRate, 1.0) * bpm / 60.0;
    previousPpqPosition = *ppq;
    return renderStarts || strays (*ppq, expectedPpq, previousPpq, ppqTolerance);
}
