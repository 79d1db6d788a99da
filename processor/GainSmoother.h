#pragma once

#include "platform/JuceCompat.h"

#include <algorithm>
#include <cmath>

/** The linear ramp behind the trims and the mix. The further it has to go, the longer it takes. */
class GainSmoother
{
public:
    void snapTo (double value) noexcept
    {
        current = target = value;
        remaining = 0;
    }

    /** `range` is the distance that takes the longest ramp. */
    void setTarget (double value, double range, double sampleRate) noexcept
    {
        if (compat::exactlyEqual (value, target) || ! std::isfinite (value))
            return;

        const double share = std::min (1.0, std::abs (value - target) / range);
        const double rampMs = std::max (shortestRampMs, longestRampMs * share);
        remaining = std::max (1, (int) (rampMs * sampleRate / 1000.0));

        // Changes that follow each other closely are one movement: each ramp lasts until the next is due.
        if (samplesSinceChange <= std::max (1, juce::roundToInt (movementSeconds * sampleRate)))
            remaining = std::max (remaining, samplesSinceChange);

        samplesSinceChange = 0;
        target = value;
        step = (value - current) / remaining;
    }

    /** Once per block, after setTarget. */
    void countSamples (int numSamples) noexcept
    {
        if (samplesSinceChange < longAgo / 2)
            samplesSinceChange += numSamples;
    }

    bool isRamping() const noexcept { return remaining > 0; }

    double next() noexcept
    {
        if (isRamping())
            current = --remaining == 0 ? target : current + step;

        return current;
    }

private:
    static constexpr double shortestRampMs = 5.0;
    static constexpr double longestRampMs = 80.0;
    static constexpr double movementSeconds = 0.1;
    static constexpr int longAgo = 1 << 30;

    double current = 0.0;
    double target = 0.0;
    double step = 0.0;
    int remaining = 0;
    int samplesSinceChange = longAgo;
};
