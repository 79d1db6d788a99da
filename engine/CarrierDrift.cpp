/*
 * Computes a level error as a sum of slow sines plus a fixed offset, less a correction that
 * follows the sum in steps. The value is held for blocks of samplesPerUpdate, and next() ends its
 * stretches at their borders. The sample counter is the only clock: update() derives the time from
 * it, and the corrector is replayed second by second up to that time.
 */
#include "engine/CarrierDrift.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace t519::stage
{
namespace
{
struct Wander
{
    double level, periodSeconds, phase;
};

constexpr Wander wanders[] = {
    { 0.012, 2820.0, 0.9 }, { 0.012, 1140.0, 2.3 }, { 0.012, 438.0, 4.1 }, { 0.004, 41.0, 5.2 }, { 0.004, 97.0, 1.7 },
};

constexpr double standingOffset = -0.0083;
constexpr double tolerance = 0.01;
constexpr double correctionStep = 0.00625;
constexpr double blendSeconds = 1.5;

constexpr int samplesPerUpdate = 2048;
constexpr double fallbackSampleRate = 48000.0;

// About 30 years, which keeps the sample count well inside 64 bits.
constexpr double latestSeconds = 1.0e9;

// Once the curve has swung across the whole tolerance band, the corrector's state no longer depends on where it was
// before. That takes about three minutes at the most, so after a jump no more than this has to be replayed.
constexpr std::int64_t correctorMemorySeconds = 256;
} // namespace

void CarrierDrift::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate > 0.0 ? newSampleRate : fallbackSampleRate;
    restart();
}

void CarrierDrift::restart() noexcept
{
    sampleCounter = 0;
    // -1 lies before the first block and the first second, so the next update() computes a value
    // and the corrector looks at second 0 too.
    lastBlock = -1;
    lastSecond = -1;
    corrector = {};
}

void CarrierDrift::setTime (double seconds) noexcept
{
    if (std::isfinite (seconds))
        sampleCounter = std::llround (std::clamp (seconds, 0.0, latestSeconds) * sampleRate);
}

CarrierDrift::Stretch CarrierDrift::next (int maxSamples) noexcept
{
    update();
    // With the counter at 2000 and 128 samples wanted, this gives 48, and the next call starts a
    // new block.
    const auto numSamples =
        std::min (maxSamples, samplesPerUpdate - static_cast<int> (sampleCounter % samplesPerUpdate));
    sampleCounter += numSamples;
    return { value, numSamples };
}

double CarrierDrift::curve (double seconds) noexcept
{
    double sum = 0.0;

    for (const auto& wander : wanders)
        sum += wander.level * std::sin (2.0 * std::numbers::pi * seconds / wander.periodSeconds + wander.phase);

    return sum;
}

void CarrierDrift::update() noexcept
{
    const auto block = sampleCounter / samplesPerUpdate;

    if (block == lastBlock)
        return;

    lastBlock = block;
    // Takes the time at the block's start, so the value does not depend on how the caller slices
    // its requests.
    const auto seconds = static_cast<double> (block * samplesPerUpdate) / sampleRate;
    moveCorrectorTo (static_cast<std::int64_t> (seconds));
    value = curve (seconds) + standingOffset - corrector.correctionAt (seconds);
}

void CarrierDrift::moveCorrectorTo (std::int64_t second) noexcept
{
    // A jump back or far ahead starts a fresh corrector: going to second 1000 sets lastSecond to
    // 744 and replays 745 to 1000. Near the beginning the floor of -1 lets the replay start at
    // second 0.
    if (second < lastSecond || second - lastSecond > correctorMemorySeconds)
    {
        corrector = {};
        lastSecond = std::max (std::int64_t { -1 }, second - correctorMemorySeconds);
    }

    while (lastSecond < second)
        corrector.step (static_cast<double> (++lastSecond));
}

void CarrierDrift::Corrector::step (double second) noexcept
{
    const auto error = curve (second) - targetSteps * correctionStep;

    if (std::abs (error) <= tolerance)
        return;

    // Must come before the two changes below, which correctionAt() depends on. A blend outlasts
    // the second between two looks, so a new step may have to set out from a half-finished one.
    from = correctionAt (second);
    targetSteps += error > 0.0 ? 1 : -1;
    lastStepTime = second;
}

double CarrierDrift::Corrector::correctionAt (double seconds) const noexcept
{
    const auto progress = std::clamp ((seconds - lastStepTime) / blendSeconds, 0.0, 1.0);
    return std::lerp (from, targetSteps * correctionStep, progress);
}
} // namespace t519::stage
