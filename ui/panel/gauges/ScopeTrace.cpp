#include "ui/panel/gauges/ScopeTrace.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace
{
// Below this the zoom stays where it is.
constexpr float quietestPeak = 0.001f;

/** The share of the trace radius that the zoom gives the peak. */
constexpr float peakReach = 0.8f;

// Full-scale material lies at most sqrt 2 from the centre, and still gets the whole of peakReach.
constexpr float lowestZoom = peakReach * ScopeTrace::halfPower, highestZoom = 40.0f;
constexpr float zoomInPerTick = 0.03f;
constexpr float correlationPerTick = 0.3f;
constexpr double quietestEnergy = 1.0e-9;

// Far off the screen at any zoom, yet small enough to be squared.
constexpr float largestSample = 1.0e6f;

constexpr std::uint64_t fingerprintPrime = 0x100000001b3;
} // namespace

void ScopeTrace::analyse (int newWriteIndex, int newValidFrames) noexcept
{
    writeIndex = newWriteIndex;
    validFrames = std::clamp (newValidFrames, 0, numPairs);

    for (auto& sample : ring)
        sample = std::isfinite (sample) ? std::clamp (sample, -largestSample, largestSample) : 0.0f;

    double firstEnergy = 0.0, secondEnergy = 0.0, crossEnergy = 0.0, midEnergy = 0.0, sideEnergy = 0.0;
    peak = 0.0f;
    fingerprint = 0;

    for (auto i = getOldestValid(); i < numPairs; ++i)
    {
        const auto pair = (*this)[i];
        const double first = pair.first, second = pair.second, mid = pair.mid(), side = pair.side();

        // Each view turns a pair about the centre or not at all, so this is how far out it is drawn.
        peak = std::max (peak, std::hypot (pair.first, pair.second));
        fingerprint = std::rotl (fingerprint ^ std::bit_cast<std::uint64_t> (pair), 1) * fingerprintPrime;
        firstEnergy += first * first;
        secondEnergy += second * second;
        crossEnergy += first * second;
        midEnergy += mid * mid;
        sideEnergy += side * side;
    }

    followPeak();
    midRms = (float) std::sqrt (midEnergy / std::max (validFrames, 1));
    sideRms = (float) std::sqrt (sideEnergy / std::max (validFrames, 1));

    if (const auto energy = std::sqrt (firstEnergy * secondEnergy); energy > quietestEnergy)
        correlation += ((float) (crossEnergy / energy) - correlation) * correlationPerTick;
}

void ScopeTrace::followPeak() noexcept
{
    if (peak <= quietestPeak)
        return;

    // A smaller target means that at the present zoom this tick's trace would reach past peakReach, maybe as far as
    // the rim that flattens it, so the zoom goes there at once. Zooming in is slow, so that the trace keeps still.
    const auto target = std::clamp (peakReach / peak, lowestZoom, highestZoom);
    const auto share = zoom <= 0.0f || target < zoom ? 1.0f : zoomInPerTick;
    zoom += (target - zoom) * share;
}
