#pragma once

#include "engine/RampSmoother.h"
#include "engine/Run.h"

namespace t519::core
{
/** A smoothed parameter, written out for each sample of a run. One that stands still costs nothing. */
class ParameterTrack
{
public:
    explicit ParameterTrack (const RampSmoother& initialSmoother) noexcept : smoother (initialSmoother) {}

    void reset (double sampleRate, double defaultRampMs) noexcept;
    void setTarget (double target) noexcept { smoother.setTarget (target); }
    void snap() noexcept;

    /** Moves on to the next run. Returns how many values were rewritten, counted from the first. */
    int advance (int numSamples) noexcept;

    const double* data() const noexcept { return values.data(); }

private:
    RampSmoother smoother;
    RunBuffer values {};
    bool settled = false; // every value is the target
};
} // namespace t519::core
