#pragma once

#include <array>
#include <cstdint>

/** A copy of the processor's scope ring, and the readings that the scope takes from it. */
class ScopeTrace
{
public:
    static constexpr int numPairs = 4096;
    static constexpr float halfPower = 0.70710677f;

    struct Pair
    {
        float first, second;

        float mid() const noexcept { return (first + second) * halfPower; }
        float side() const noexcept { return (first - second) * halfPower; }
    };

    /** Room for numPairs interleaved pairs. Fill it, then call analyse. */
    float* getRing() noexcept { return ring.data(); }

    /** One step of the zoom and the correlation, over the newest newValidFrames pairs before newWriteIndex. */
    void analyse (int newWriteIndex, int newValidFrames) noexcept;

    /** By age: numPairs - 1 is the newest, and those from getOldestValid on may be shown. */
    Pair operator[] (int index) const noexcept
    {
        const auto slot = (unsigned) (writeIndex + index) % numPairs;
        return { ring[2 * slot], ring[2 * slot + 1] };
    }

    int getOldestValid() const noexcept { return numPairs - validFrames; }

    /** Differs whenever the valid pairs do. */
    std::uint64_t getFingerprint() const noexcept { return fingerprint; }

    /** Trace radii to a unit of amplitude. */
    float getZoom() const noexcept { return zoom > 0.0f ? zoom : 1.0f; }

    /** The distance from the centre, in units of amplitude, of the farthest valid pair. */
    float getPeak() const noexcept { return peak; }
    float getCorrelation() const noexcept { return correlation; }
    float getMidRms() const noexcept { return midRms; }
    float getSideRms() const noexcept { return sideRms; }

private:
    void followPeak() noexcept;

    std::array<float, 2 * numPairs> ring {};
    int writeIndex = 0, validFrames = 0;
    std::uint64_t fingerprint = 0;
    float peak = 0.0f, zoom = 0.0f, correlation = 0.0f, midRms = 0.0f, sideRms = 0.0f;
};
