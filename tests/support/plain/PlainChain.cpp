/*
 * Sends stereo audio through a simulated AM transmitter and receiver, one sample at a time.
 * process() raises the sample rate, encodes left and right into an in-phase and a quadrature
 * signal, lets the stage reshape their envelope, decodes them and lowers the rate again. encode()
 * stores each sample's depth and gain, and receive() divides by them, so both must run over the
 * same samples in order. The stage must be set before prepare(), which sizes the buffers that
 * process() fills.
 */
#include "tests/support/plain/PlainChain.h"

#include "engine/FilterDesign.h"

#include <cmath>
#include <numbers>

namespace t519::plain
{
namespace
{
constexpr double twoPi = 2.0 * std::numbers::pi;

// Limits x from below with a parabola between floor - width and floor + width. Value and slope
// match at both ends, so there is no corner. At x = floor the result is floor + width / 4:
// softFloor (-0.99, -0.99, 0.01) gives -0.9875. The width must be above zero.
double softFloor (double x, double floor, double width)
{
    const auto height = x - floor;

    if (height >= width)
        return x;

    return height <= -width ? floor : floor + (height + width) * (height + width) / (4.0 * width);
}

// Depends on the time in seconds alone, so any moment can be computed directly. The five waves
// together stay within 0.044 of zero.
double driftCurve (double t)
{
    const auto wave = [t] (double period, double phase) { return std::sin (twoPi * t / period + phase); };

    return 0.012 * (wave (2820.0, 0.9) + wave (1140.0, 2.3) + wave (438.0, 4.1))
           + 0.004 * (wave (41.0, 5.2) + wave (97.0, 1.7));
}
} // namespace

void CarrierDrift::setTime (double seconds)
{
    sampleCounter = std::max (0LL, std::llround (seconds * sampleRate));
}

double CarrierDrift::next()
{
    // The value is worked out once for every 2048 samples and held in between: samples 0 to 2047
    // share block 0, and sample 2048 starts block 1.
    if (const auto block = sampleCounter++ / 2048; block != lastBlock)
    {
        lastBlock = block;
        const auto t = static_cast<double> (block * 2048) / sampleRate;
        const auto second = static_cast<std::int64_t> (t);

        // Time went backwards. The corrector's state depends on its past, so it starts from zero
        // and the loop below replays each second from 0.
        if (second < lastSecond)
        {
            correctorTarget = correctorFrom = 0.0;
            // So long ago that correctionAt() sees a finished ramp.
            lastStepTime = -1.0e9;
            lastSecond = -1;
        }

        // A jump forwards replays the seconds in between too, so the same time gives the same
        // correction however it was reached.
        while (lastSecond < second)
            stepCorrector (static_cast<double> (++lastSecond));

        value = driftCurve (t) - 0.0083 - correctionAt (t);
    }

    return value;
}

void CarrierDrift::stepCorrector (double second)
{
    // Compares with the target and not with the ramp under way, so an unfinished ramp causes no
    // extra step. An error of 0.012 takes one step and leaves 0.00575, which is within the limit.
    if (const auto error = driftCurve (second) - correctorTarget; std::abs (error) > 0.01)
    {
        // Read before the target and the step time change, so the new ramp starts where the old
        // one had got to.
        correctorFrom = correctionAt (second);
        correctorTarget += std::copysign (0.00625, error);
        lastStepTime = second;
    }
}

double CarrierDrift::correctionAt (double seconds) const
{
    // A straight ramp of 1.5 seconds: 0.75 seconds after a step, half of it is applied.
    return correctorFrom + (correctorTarget - correctorFrom) * std::clamp ((seconds - lastStepTime) / 1.5, 0.0, 1.0);
}

void ModulatorStage::prepare (double sampleRate, int)
{
    rate = sampleRate;

    for (auto* smoother : { &sagSmoother, &biasSmoother, &mismatchSmoother })
        smoother->reset (rate, 50.0);

    // Coefficients for one-pole followers, from time constants in seconds: with 0.06, the follower
    // covers about 63 % of a jump in 60 ms.
    sagAttack = 1.0 - std::exp (-1.0 / (0.06 * rate));
    sagRelease = 1.0 - std::exp (-1.0 / (0.6 * rate));
    thermalRate = 1.0 - std::exp (-1.0 / (40.0 * rate));
    thermalMeanRate = 1.0 - std::exp (-1.0 / (180.0 * rate));
    peakDecay = std::exp (-1.0 / (0.6 * rate));
    reset();
}

void ModulatorStage::reset() noexcept
{
    sagFollower = sagMeterValue = peak = 0.0;
    // The values at which process() settles with no modulation and no bias: 0.3 * 1.06, 0.3 * 0.94
    // and their mean. The stage thus starts warmed up.
    thermalA = 0.318;
    thermalB = 0.282;
    thermalMean = 0.3;
    drift = CarrierDrift (rate);
    modulationPeak = sagMeter = 0.0f;
    negativeClipFlag = positivePeakFlag = negativeWarnFlag = false;

    for (auto* smoother : { &sagSmoother, &biasSmoother, &mismatchSmoother })
        smoother->snap();
}

void ModulatorStage::applyTargets (double sag, double bias, double mismatch, double threshold)
{
    sagSmoother.setTarget (sag);
    biasSmoother.setTarget (bias);
    mismatchSmoother.setTarget (mismatch);
    // Takes effect at once, unlike the three smoothed values.
    negWarnThreshold = threshold;
}

void ModulatorStage::process (core::StageBlock& block) noexcept
{
    for (int n = 0; n < block.numSamples; ++n)
    {
        auto& i = block.inPhase[n];
        auto& q = block.quadrature[n];
        const auto envelope = std::sqrt (i * i + q * q);
        // 0 is the bare carrier and -1 is no carrier at all.
        const auto modulation = envelope - 1.0;
        const auto bias = biasSmoother.next();

        // Falls as the bias rises: 0.3 at bias 0, 0.18 at 0.1 and nothing from 0.25 on.
        const auto idle = 0.3 * std::clamp (1.0 - 4.0 * bias, 0.0, 1.0);
        // One side is heated by upward modulation and the other by downward, so lopsided audio
        // drives them apart and adds to the mismatch below.
        thermalA += thermalRate * (1.06 * (std::clamp (modulation, 0.0, 1.2) + idle) - thermalA);
        thermalB += thermalRate * (0.94 * (std::clamp (-modulation, 0.0, 1.2) + idle) - thermalB);
        thermalMean += thermalMeanRate * (0.5 * (thermalA + thermalB) - thermalMean);
        peak = std::max (peak * peakDecay, std::abs (modulation));

        if (modulation > 1.25)
            positivePeakFlag.store (true, std::memory_order_relaxed);

        if (modulation < -negWarnThreshold)
            negativeWarnFlag.store (true, std::memory_order_relaxed);

        const auto heat = 0.06 * (thermalA - thermalB + 0.12 * thermalMean);
        const auto mismatch = std::clamp (mismatchSmoother.next() + heat, 0.0, 1.0);
        const auto level = 1.0 + drift.next();
        // The drift scales the carrier, so modulation is taken relative to it for the lookup and
        // scaled back afterwards.
        auto v = table.lookup (modulation / level, bias, mismatch) * level;

        // Bends peaks above 1 so that they stay below 1.25. The slope at 1 is still 1, and 1.25
        // comes out as about 1.19.
        if (v > 1.0)
            v = 1.0 + 0.25 * std::tanh (4.0 * (v - 1.0));

        // Rises with the fast coefficient and falls with the slow one. It follows v before the
        // supply is applied, so the sag does not feed back into itself.
        sagFollower += (std::abs (v) > sagFollower ? sagAttack : sagRelease) * (std::abs (v) - sagFollower);
        const auto supply = 1.0 - 0.15 * sagSmoother.next() * sagFollower;
        sagMeterValue = 1.0 - supply * level;
        v *= supply;

        if (v < -0.999)
            negativeClipFlag.store (true, std::memory_order_relaxed);

        // Scaling both parts alike changes the envelope to v + 1 and keeps the phase. An envelope
        // of 0.5 with v = -0.4 gives a gain of 1.2. The lower limit keeps a vanishing envelope
        // from being divided by.
        const auto gain = (softFloor (v, -0.999, 0.02) + 1.0) / std::max (0.001, envelope);
        i *= gain;
        q *= gain;
    }

    modulationPeak = static_cast<float> (peak);
    sagMeter = static_cast<float> (sagMeterValue);
}

void TransmitterEngine::prepare (double rate, int maxBlockSize)
{
    // 44.1 and 48 kHz run at four times the rate, 96 kHz at twice and 192 kHz as it is.
    oversampling = rate < 50000.0 ? 4 : rate < 100000.0 ? 2 : 1;
    oversampledRate = rate * oversampling;

    const auto bandEdge = rate < 44100.0   ? rate * 20500.0 / 44100.0
                          : rate < 46000.0 ? 20500.0
                          : rate < 50000.0 ? 21500.0
                          : rate < 90000.0 ? 22597.0
                                           : 22677.0;

    // The first stage works at twice the input rate, so the band edge is a fraction of that.
    // fill() gives each channel its own filter with its own history.
    stage1.fill (Resampler (core::designKaiserLowpass (10.0, bandEdge / (2.0 * rate))));
    stage2.fill (Resampler (core::designHalfBand (10.0)));

    // Sized for the largest block, so process() must not be given more samples than maxBlockSize.
    for (auto* buffer : { &left, &right, &inPhase, &quadrature, &depthTrack, &gainTrack })
        buffer->resize (static_cast<std::size_t> (maxBlockSize * oversampling));

    depthSmoother.reset (oversampledRate, 5.0);
    driveSmoother.reset (oversampledRate, 5.0);
    pilotIncrement = twoPi * 25.0 / oversampledRate;
    stage->prepare (oversampledRate, maxBlockSize * oversampling);
    reset();
}

void TransmitterEngine::reset()
{
    // Both phases start together, because receive() has to subtract the very pilot that encode()
    // added.
    encoderPilotPhase = decoderPilotPhase = 0.0;
    depthSmoother.snap();
    stage->reset();

    for (auto* resampler : { &stage1[0], &stage1[1], &stage2[0], &stage2[1] })
        resampler->clear();
}

void TransmitterEngine::setTargets (double depth, double driveDb, bool stereo)
{
    depthSmoother.setTarget (depth);
    driveSmoother.setTarget (driveDb);
    stereoMode = stereo;
}

void TransmitterEngine::process (const double* inLeft, const double* inRight, double* outLeft, double* outRight,
                                 int numSamples)
{
    const auto up = [this] (std::size_t channel, double input, double* run)
    {
        run[0] = input;

        if (oversampling > 1)
            stage1[channel].interpolate (input, run);

        if (oversampling > 2)
        {
            // Saved first, since the next call writes its two results over run[0] and run[1].
            const auto second = run[1];
            stage2[channel].interpolate (run[0], run);
            stage2[channel].interpolate (second, run + 2);
        }
    };

    const auto down = [this] (std::size_t channel, double* run)
    {
        if (oversampling > 2)
        {
            // Works in place: the first result overwrites only samples already used, and run[2]
            // and run[3] are still untouched for the second.
            run[0] = stage2[channel].decimate (run);
            run[1] = stage2[channel].decimate (run + 2);
        }

        return oversampling > 1 ? stage1[channel].decimate (run) : run[0];
    };

    for (int n = 0; n < numSamples; ++n)
    {
        up (0, inLeft[n], left.data() + n * oversampling);
        up (1, inRight[n], right.data() + n * oversampling);
    }

    core::StageBlock block { inPhase.data(), quadrature.data(), numSamples * oversampling, oversampledRate };

    for (std::size_t n = 0; n < static_cast<std::size_t> (block.numSamples); ++n)
        encode (n);

    stage->process (block);

    for (std::size_t n = 0; n < static_cast<std::size_t> (block.numSamples); ++n)
        receive (n);

    for (int n = 0; n < numSamples; ++n)
    {
        outLeft[n] = down (0, left.data() + n * oversampling);
        outRight[n] = down (1, right.data() + n * oversampling);
    }
}

void TransmitterEngine::encode (std::size_t n)
{
    depthTrack[n] = depthSmoother.next();
    // Decibels to a factor, 10 ^ (dB / 20): 6 dB is about 2.
    gainTrack[n] = std::exp (driveSmoother.next() * (std::numbers::ln10 / 20.0));
    auto sum = depthTrack[n] * gainTrack[n] * 0.5 * (left[n] + right[n]);
    auto difference = depthTrack[n] * gainTrack[n] * 0.5 * (left[n] - right[n]);

    if (std::abs (difference) > 1.0)
        stereoOverloadFlag.store (true, std::memory_order_relaxed);

    if (sum < -0.98)
        negativeLimitFlag.store (true, std::memory_order_relaxed);

    // Leaves sums from -0.98 up as they are, which is where the flag above starts, and turns -1 or
    // less into -0.99.
    sum = softFloor (sum, -0.99, 0.01);

    if (stereoMode)
    {
        sum = 5.7 * std::tanh (sum / 5.7);
        difference = 0.955 * 5.7 * std::tanh (difference / 5.7);
    }

    if (1.0 + sum < 1.0e-6)
        carrierCutoffFlag.store (true, std::memory_order_relaxed);

    const auto envelope = softFloor (1.0 + sum, 1.0e-6, 0.02);
    const auto i = stereoMode ? envelope + 0.02617 * difference : envelope;
    const auto q = (stereoMode ? 0.99966 * difference : difference) + nextPilot (encoderPilotPhase);
    // Scales both parts so that their length is the envelope again, whatever the difference adds.
    // With envelope 1 and a difference of 0.75 in mono, the length is 1.25 and the parts become
    // 0.8 and 0.6.
    const auto length = std::sqrt (i * i + q * q);
    inPhase[n] = envelope * i / length;
    quadrature[n] = envelope * q / length;
}

void TransmitterEngine::receive (std::size_t n)
{
    const auto envelope = std::sqrt (inPhase[n] * inPhase[n] + quadrature[n] * quadrature[n]);
    // At least 5 % of the envelope, so the quotient below stays within 20 either way, and never
    // zero.
    const auto i = std::max (inPhase[n], std::max (1.0e-6, 0.05 * envelope));
    const auto mono = (envelope - 1.0) / depthTrack[n];
    // Undoes the scaling in encode(): 0.6 / 0.8 * 1 gives back 0.75.
    const auto difference = (quadrature[n] / i * envelope - nextPilot (decoderPilotPhase)) / depthTrack[n];
    left[n] = (mono + difference) / gainTrack[n];
    right[n] = (mono - difference) / gainTrack[n];
}

double TransmitterEngine::nextPilot (double& phase) const
{
    const auto pilot = stereoMode ? 0.05 * std::sin (phase) : 0.0;
    // Advances in mono too, so both phases stay in step when stereo is switched on.
    phase += pilotIncrement;

    if (phase >= twoPi)
        phase -= twoPi;

    return pilot;
}
} // namespace t519::plain
