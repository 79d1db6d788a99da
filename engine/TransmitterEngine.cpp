#include "engine/TransmitterEngine.h"

#include "engine/FilterDesign.h"
#include "engine/SoftFloor.h"

#include <cmath>
#include <numbers>

namespace t519::core
{
constexpr double twoPi = 2.0 * std::numbers::pi;

void TransmitterEngine::prepare (double rate, int maxBlockSize)
{
    oversampling = rate < 50000.0 ? 4 : rate < 100000.0 ? 2 : 1;
    latencySamples = oversampling == 4 ? 123 : oversampling == 2 ? 99 : 0;
    oversampledRate = rate * oversampling;
    maxBlock = std::max (0, maxBlockSize);

    const auto bandEdge = rate < 44100.0   ? rate * 20500.0 / 44100.0
                          : rate < 46000.0 ? 20500.0
                          : rate < 50000.0 ? 21500.0
                          : rate < 90000.0 ? 22597.0
                                           : 22677.0;

    for (std::size_t channel = 0; channel < 2; ++channel)
    {
        stage1[channel].setKernel (designKaiserLowpass (10.0, bandEdge / (2.0 * rate)));
        stage2[channel].setKernel (designHalfBand (10.0));
    }

    for (auto* buffer : { &oversampled[0], &oversampled[1], &inPhase, &quadrature, &depthTrack, &gainTrack })
        buffer->assign (static_cast<std::size_t> (maxBlock * oversampling), 0.0);

    depthSmoother.reset (oversampledRate, 5.0);
    driveSmoother.reset (oversampledRate, 5.0);
    pilotIncrement = twoPi * 25.0 / oversampledRate;
    stageLatency = stage != nullptr ? stage->getLatencySamples() : 0;

    if (stage != nullptr)
        stage->prepare (oversampledRate, maxBlock * oversampling);

    reset();
}

void TransmitterEngine::reset() noexcept
{
    encoderPilotPhase = 0.0;
    decoderPilotPhase = -pilotIncrement * stageLatency;
    depthSmoother.snap();

    if (stage != nullptr)
        stage->reset();

    for (auto* resampler : { &stage1[0], &stage1[1], &stage2[0], &stage2[1] })
        resampler->clear();
}

void TransmitterEngine::setTargets (double depth, double driveDb, bool stereo) noexcept
{
    depthSmoother.setTarget (depth);
    driveSmoother.setTarget (driveDb);
    stereoMode = stereo;
}

void TransmitterEngine::process (const double* inLeft, const double* inRight, double* outLeft, double* outRight,
                                 int numSamples) noexcept
{
    numSamples = std::min (numSamples, maxBlock);
    const std::array inputs { inLeft, inRight };
    const std::array outputs { outLeft, outRight };

    for (std::size_t channel = 0; channel < 2; ++channel)
        for (int n = 0; n < numSamples; ++n)
        {
            auto* run = oversampled[channel].data() + n * oversampling;
            run[0] = inputs[channel][n];

            if (oversampling > 1)
                stage1[channel].interpolate (run[0], run);

            if (oversampling > 2)
            {
                const auto second = run[1];
                stage2[channel].interpolate (run[0], run);
                stage2[channel].interpolate (second, run + 2);
            }
        }

    processModem (numSamples * oversampling);

    for (std::size_t channel = 0; channel < 2; ++channel)
        for (int n = 0; n < numSamples; ++n)
        {
            auto* run = oversampled[channel].data() + n * oversampling;

            if (oversampling > 2)
            {
                run[0] = stage2[channel].decimate (run);
                run[1] = stage2[channel].decimate (run + 2);
            }

            outputs[channel][n] = oversampling > 1 ? stage1[channel].decimate (run) : run[0];
        }
}

double TransmitterEngine::nextPilot (double& phase) const noexcept
{
    const auto pilot = stereoMode ? 0.05 * std::sin (phase) : 0.0;
    phase += pilotIncrement;

    if (phase >= twoPi)
        phase -= twoPi;

    return pilot;
}

void TransmitterEngine::processModem (int numSamples) noexcept
{
    auto& [left, right] = oversampled;
    const auto count = static_cast<std::size_t> (numSamples);

    for (std::size_t n = 0; n < count; ++n)
    {
        depthTrack[n] = depthSmoother.next();
        gainTrack[n] = std::exp (driveSmoother.next() * std::numbers::ln10 / 20.0);
        auto sum = depthTrack[n] * gainTrack[n] * 0.5 * (left[n] + right[n]);
        auto difference = depthTrack[n] * gainTrack[n] * 0.5 * (left[n] - right[n]);

        if (std::abs (difference) > 1.0)
            stereoOverloadFlag = true;

        if (sum < -0.98)
            negativeLimitFlag = true;

        sum = softFloor (sum, -0.99, 0.01);

        if (stereoMode)
        {
            sum = 5.7 * std::tanh (sum / 5.7);
            difference = 0.955 * 5.7 * std::tanh (difference / 5.7);
        }

        if (1.0 + sum < 1.0e-6)
            carrierCutoffFlag = true;

        const auto envelope = softFloor (1.0 + sum, 1.0e-6, 0.02);
        const auto i = stereoMode ? envelope + 0.02617 * difference : envelope;
        const auto q = (stereoMode ? 0.99966 * difference : difference) + nextPilot (encoderPilotPhase);
        const auto length = std::sqrt (i * i + q * q);
        inPhase[n] = envelope * i / length;
        quadrature[n] = envelope * q / length;
    }

    if (stage != nullptr)
    {
        StageBlock block { inPhase.data(), quadrature.data(), numSamples, oversampledRate };
        stage->process (block);
    }

    for (std::size_t n = 0; n < count; ++n)
    {
        const auto envelope = std::sqrt (inPhase[n] * inPhase[n] + quadrature[n] * quadrature[n]);
        const auto i = std::max ({ inPhase[n], 1.0e-6, 0.05 * envelope });
        const auto mono = (envelope - 1.0) / depthTrack[n];
        const auto difference = (quadrature[n] / i * envelope - nextPilot (decoderPilotPhase)) / depthTrack[n];
        left[n] = (mono + difference) / gainTrack[n];
        right[n] = (mono - difference) / gainTrack[n];
    }
}
} // namespace t519::core
