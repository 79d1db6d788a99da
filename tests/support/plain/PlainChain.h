/*
 * Declares a transmitter chain in which an engine holds the rate changers, smoothers and work
 * buffers and takes the stage itself from outside, through the TransmitterStage interface.
 * ModulatorStage is one such stage: it refers to the shared tube table and owns a CarrierDrift, to
 * which it passes the song time. Until setStage is called, the engine's stage pointer is null.
 * Flags and meters are atomics, so another thread can read them while a block is being processed.
 */
#pragma once

#include "engine/RampSmoother.h"
#include "engine/TransmitterStage.h"
#include "tests/support/plain/PlainResampler.h"
#include "tests/support/plain/PlainTubeTable.h"

#include <atomic>
#include <cstdint>

// The signal chain in its plainest form, one sample after another with the standard library's functions: the yardstick
// for the sound and the speed of engine/. It has its own copy of every number, so that a slip in either shows.

namespace t519::plain
{
class CarrierDrift
{
public:
    explicit CarrierDrift (double rate = 48000.0) : sampleRate (rate) {}

    void setTime (double seconds);
    double next();

private:
    void stepCorrector (double second);
    double correctionAt (double seconds) const;

    double sampleRate;
    std::int64_t sampleCounter = 0, lastBlock = -1, lastSecond = -1;
    double correctorTarget = 0.0, correctorFrom = 0.0, lastStepTime = -1.0e9, value = 0.0;
};

class ModulatorStage final : public core::TransmitterStage
{
public:
    void prepare (double sampleRate, int maxBlockSize) override;
    void reset() noexcept override;
    void process (core::StageBlock& block) noexcept override;
    int getLatencySamples() const noexcept override { return 0; }

    void applyTargets (double sag, double bias, double mismatch, double threshold);
    void setSongTime (double seconds) { drift.setTime (seconds); }

    std::atomic<bool> negativeClipFlag { false }, positivePeakFlag { false }, negativeWarnFlag { false };
    std::atomic<float> modulationPeak { 0.0f }, sagMeter { 0.0f };

private:
    // The table is built on first use, so the first ModulatorStage waits for the bisection and
    // later ones share the result.
    const TubeTable& table = TubeTable::shared();
    core::RampSmoother sagSmoother { 0.0 }, biasSmoother { 0.0 }, mismatchSmoother { 0.0 };
    CarrierDrift drift;
    double rate = 0.0, negWarnThreshold = 0.95;
    double sagFollower = 0.0, sagAttack = 0.0, sagRelease = 0.0, sagMeterValue = 0.0;
    double thermalA = 0.0, thermalB = 0.0, thermalMean = 0.0, thermalRate = 0.0, thermalMeanRate = 0.0;
    double peak = 0.0, peakDecay = 0.0;
};

class TransmitterEngine
{
public:
    // Keeps the bare pointer and takes no ownership, so the stage must live for as long as the
    // engine may use it.
    void setStage (core::TransmitterStage* newStage) { stage = newStage; }
    void prepare (double sampleRate, int maxBlockSize);
    void reset();
    void setTargets (double depth, double driveDb, bool stereo);
    void process (const double* inLeft, const double* inRight, double* outLeft, double* outRight, int numSamples);

    std::atomic<bool> carrierCutoffFlag { false }, negativeLimitFlag { false }, stereoOverloadFlag { false };

private:
    void encode (std::size_t n);
    void receive (std::size_t n);
    double nextPilot (double& phase) const;

    core::TransmitterStage* stage = nullptr;
    core::RampSmoother depthSmoother { 0.9, 0.45 }, driveSmoother { 0.0, 64.0 };
    bool stereoMode = false;
    int oversampling = 1;
    double oversampledRate = 0.0, pilotIncrement = 0.0, encoderPilotPhase = 0.0, decoderPilotPhase = 0.0;
    // A default-built Resampler has empty kernels and histories, so it must be replaced by one
    // built from taps before a sample is pushed.
    std::array<Resampler, 2> stage1, stage2;
    std::vector<double> left, right, inPhase, quadrature, depthTrack, gainTrack;
};
} // namespace t519::plain
