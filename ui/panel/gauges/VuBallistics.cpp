/*
 * Turns levels and peaks into needle and column movement. The time step is fixed, so the speeds
 * hold only at thirty steps a second; the peak hold times come from the caller's millisecond
 * clock.
 */
#include "ui/panel/gauges/VuBallistics.h"

#include "ui/panel/gauges/GaugeScales.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr float stepSeconds = 1.0f / 30.0f;
constexpr float naturalFrequency = 13.2f; // rad/s
constexpr float dampingRatio = 0.62f;

// 20 dB a second.
constexpr float fallDbPerStep = 2.0f / 3.0f;
constexpr float quietestPeak = 1.0e-6f;
constexpr std::uint32_t holdMs = 1500, numberMs = 3000;
} // namespace

void VuNeedle::step (float level, float calDb) noexcept
{
    const auto sinePeak = level * std::numbers::sqrt2_v<float>;
    const auto calPeak = std::pow (10.0f, calDb / 20.0f);
    const auto target = std::clamp (sinePeak / calPeak / GaugeScales::Vu::fullScale, 0.0f, 1.0f);

    const auto spring = (target - position) * naturalFrequency * naturalFrequency;
    const auto drag = velocity * 2.0f * dampingRatio * naturalFrequency;
    // The new velocity moves the position in the same step, which keeps this coarse step of the
    // spring stable.
    velocity += (spring - drag) * stepSeconds;
    position += velocity * stepSeconds;

    // The needle does not bounce off its stops.
    if (position < 0.0f || position > 1.0f)
    {
        position = std::clamp (position, 0.0f, 1.0f);
        velocity = 0.0f;
    }
}

void PeakTracker::step (float peak, std::uint32_t now) noexcept
{
    // The threshold keeps zero away from the logarithm.
    const auto db = peak > quietestPeak ? 20.0f * std::log10 (peak) : silenceDb;
    column = std::max (column - fallDbPerStep, db);

    // Unsigned subtraction gives the right age even when the millisecond counter wraps.
    if (db >= hold)
    {
        hold = db;
        holdTime = now;
    }
    else if (now - holdTime > holdMs)
    {
        hold = std::max (hold - fallDbPerStep, column);
    }

    if (db >= number || now - numberTime > numberMs)
    {
        number = db;
        numberTime = now;
    }
}

void PeakTracker::reset (std::uint32_t now) noexcept
{
    // The next reading is no lower than silence, so the hold takes it and renews holdTime by
    // itself.
    hold = number = silenceDb;
    numberTime = now;
}
