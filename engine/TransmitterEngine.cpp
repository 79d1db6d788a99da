/*
 * Takes a stereo block up to the oversampled rate, sends it through the encoder, an optional stage
 * and the receiver, and brings it back down. process() cuts the block into short runs, and
 * processModem() works on each in place, passing the carrier along in the inPhase and quadrature
 * members. Depth and drive arrive as targets, which the two tracks turn into values for each run.
 * prepare() has to come before process(): until then preparedBlockSize is 0 and no output is
 * written.
 */
#include "engine/TransmitterEngine.h"

#include "engine/Latch.h"

#include <algorithm>

namespace t519::core
{
namespace
{
constexpr double initialDepth = 0.9;
constexpr double depthRange = 0.45;
constexpr double driveRangeDb = 64.0;
constexpr double defaultRampMs = 5.0;
} // namespace

TransmitterEngine::TransmitterEngine (InstructionSet instructionSet) noexcept
    : kernels (kernelsFor (instructionSet)),
      oversamplerLeft (instructionSet),
      oversamplerRight (instructionSet),
      depthTrack (RampSmoother (initialDepth, depthRange)),
      driveTrack (RampSmoother (0.0, driveRangeDb))
{
}

void TransmitterEngine::prepare (double sampleRate, int maxBlockSize)
{
    oversamplerLeft.prepare (sampleRate);
    oversamplerRight.prepare (sampleRate);
    preparedBlockSize = maxBlockSize;
    prepareModem (sampleRate * oversamplerLeft.getFactor());
}

void TransmitterEngine::reset() noexcept
{
    resetModem();
    oversamplerLeft.clear();
    oversamplerRight.clear();
}

// Depth and drive ramp, but stereo has no ramp and switches from the next run on.
void TransmitterEngine::setTargets (double depth, double driveDb, bool stereo) noexcept
{
    depthTrack.setTarget (depth);
    driveTrack.setTarget (driveDb);
    stereoMode = stereo;
}

void TransmitterEngine::process (const double* inLeft, const double* inRight, double* outLeft, double* outRight,
                                 int numSamples) noexcept
{
    const auto factor = oversamplerLeft.getFactor();
    // Counted at the host's rate: with a factor of 4 a run is 64 samples, which become 256, and a
    // block of 150 goes as 64, 64 and 22.
    const auto runLength = maxRunLength / factor;
    const auto end = std::min (numSamples, preparedBlockSize);

    for (int start = 0; start < end; start += runLength)
    {
        const auto length = std::min (runLength, end - start);
        // Both inputs of a run go up before either output is written, so outputs may share arrays
        // with inputs.
        auto* const left = oversamplerLeft.up (inLeft + start, length);
        auto* const right = oversamplerRight.up (inRight + start, length);
        processModem (left, right, length * factor);
        oversamplerLeft.down (outLeft + start, length);
        oversamplerRight.down (outRight + start, length);
    }
}

void TransmitterEngine::prepareModem (double sampleRate)
{
    oversampledRate = sampleRate;
    depthTrack.reset (sampleRate, defaultRampMs);
    driveTrack.reset (sampleRate, defaultRampMs);
    encoderPilot.prepare (sampleRate);
    decoderPilot.prepare (sampleRate);
    stageLatency = stage != nullptr ? stage->getLatencySamples() : 0;

    if (stage != nullptr)
        stage->prepare (sampleRate, maxRunLength);

    resetModem();
}

void TransmitterEngine::resetModem() noexcept
{
    // The receiver's pilot has to cancel the encoder's as that leaves the stage.
    encoderPilot.restart (0);
    decoderPilot.restart (stageLatency);
    depthTrack.snap();

    if (stage != nullptr)
        stage->reset();
}

void TransmitterEngine::processModem (double* left, double* right, int numSamples) noexcept
{
    depthTrack.advance (numSamples);
    const auto numNewGains = driveTrack.advance (numSamples);
    // Only numNewGains values are asked for. gainTrack is a member, so gains from earlier runs are
    // still there for the rest.
    kernels.decibelsToGains (driveTrack.data(), gainTrack.data(), numNewGains);

    // The run holds pointers, so the receiver finds in inPhase and quadrature whatever the stage
    // has made of them.
    const ModemRun run { .left = left,
                         .right = right,
                         .inPhase = inPhase.data(),
                         .quadrature = quadrature.data(),
                         .depth = depthTrack.data(),
                         .gain = gainTrack.data(),
                         .numSamples = numSamples,
                         .stereo = stereoMode };

    const auto warnings = kernels.encode (run, encoderPilot.advance (numSamples, stereoMode));
    latch (carrierCutoffFlag, warnings.carrierCutoff);
    latch (negativeLimitFlag, warnings.negativeLimit);
    latch (stereoOverloadFlag, warnings.stereoOverload);

    if (stage != nullptr)
    {
        // Never longer than maxRunLength, the size the stage is given in prepareModem().
        StageBlock block { inPhase.data(), quadrature.data(), numSamples, oversampledRate };
        stage->process (block);
    }

    kernels.receive (run, decoderPilot.advance (numSamples, stereoMode));
}
} // namespace t519::core
