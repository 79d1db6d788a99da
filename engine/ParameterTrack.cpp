#include "engine/ParameterTrack.h"

#include <algorithm>

namespace t519::core
{
void ParameterTrack::reset (double sampleRate, double defaultRampMs) noexcept
{
    smoother.reset (sampleRate, defaultRampMs);
    settled = false;
}

void ParameterTrack::snap() noexcept
{
    smoother.snap();
    settled = false;
}

int ParameterTrack::advance (int numSamples) noexcept
{
    if (smoother.isRamping())
    {
        // A copy stays in registers, where the member would be read again after each write to the values.
        auto ramp = smoother;
        std::generate_n (values.begin(), numSamples, [&ramp] { return ramp.next(); });
        smoother = ramp;
        settled = false;
        return numSamples;
    }

    const auto value = smoother.hold (numSamples);

    if (settled)
        return 0;

    values.fill (value);
    settled = true;
    return maxRunLength;
}
} // namespace t519::core
