#pragma once

#include <algorithm>

namespace t519::core
{
/** Moves a parameter to its target in a straight line, one step a sample.

    A change that follows the last one within 100 ms takes at least the time between the two, so the staircase of a
    host's block-wise automation comes out as one slope.
*/
class RampSmoother
{
public:
    /** With a range, a change takes from 5 ms up to 80 ms for the whole range. Without, it takes the default ramp. */
    explicit RampSmoother (double initialValue, double fullRange = 0.0) noexcept
        : value (initialValue), target (initialValue), range (fullRange)
    {
    }

    /** Also ends any ramp. */
    void reset (double newSampleRate, double defaultRampMs) noexcept;

    void setTarget (double newTarget) noexcept;
    void snap() noexcept;
    bool isRamping() const noexcept { return remaining > 0; }

    double next() noexcept
    {
        if (remaining > 0)
            value = --remaining > 0 ? value + step : target;

        return hold (1);
    }

    /** Lets samples pass while there is no ramp. */
    double hold (int numSamples) noexcept
    {
        if (samplesSinceChange <= window)
            samplesSinceChange = std::min (samplesSinceChange + numSamples, window + 1);

        return value;
    }

private:
    int samplesIn (double ms) const noexcept;

    double value, target, range;
    double step = 0.0;
    double sampleRate = 48000.0;
    int remaining = 0;
    int defaultRamp = 480;
    int window = 4800;
    int samplesSinceChange = 1 << 30;
};
} // namespace t519::core
