#pragma once

#include <cstdint>

namespace t519::stage
{
/** The slow wander of the carrier's level, less the stepped correction that chases it.

    It is a function of time alone, so every playback and every render of a passage drift alike.
*/
class CarrierDrift
{
public:
    /** Also restarts. */
    void prepare (double newSampleRate) noexcept;

    void restart() noexcept;

    /** Sets the clock. A time that is not finite leaves it running as it was. */
    void setTime (double seconds) noexcept;

    struct Stretch
    {
        double value; // the relative error of the carrier's level
        int numSamples;
    };

    /** Runs the clock on for as long as the value stays the same, or for maxSamples if that is less. */
    Stretch next (int maxSamples) noexcept;

    /** The wander before correction. */
    static double curve (double seconds) noexcept;

private:
    /** Looks at the curve once a second and follows it in fixed steps. */
    struct Corrector
    {
        void step (double second) noexcept;
        double correctionAt (double seconds) const noexcept;

        // Counted in whole steps, so that no rounding error remembers the way here.
        int targetSteps = 0;
        double from = 0.0;
        double lastStepTime = -1.0e9;
    };

    void update() noexcept;
    void moveCorrectorTo (std::int64_t second) noexcept;

    double sampleRate = 48000.0;
    std::int64_t sampleCounter = 0;
    std::int64_t lastBlock = -1;
    std::int64_t lastSecond = -1;
    Corrector corrector;
    double value = 0.0;
};
} // namespace t519::stage
