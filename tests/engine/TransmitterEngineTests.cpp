/*
 * Tests the engine from outside, by rendering tones, silence and wild samples and measuring the
 * result. Some tests use a bare TransmitterEngine, and others a chain that joins it to the shipped
 * stage, whose flags and meters they read as well. In each case the settings and the rate go in
 * first and render then passes one block through. Comparisons with the input have to allow for the
 * latency, which depends on the rate, and skip the first samples, where the filters and ramps are
 * still settling.
 */
#include "engine/SafeSample.h"
#include "tests/engine/Signals.h"
#include "tests/support/plain/Chain.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <tuple>

namespace
{
using namespace test;
using t519::core::TransmitterEngine;

/** A stage that does nothing to the carrier but hold it back. */
class DelayStage final : public t519::core::TransmitterStage
{
public:
    void prepare (double, int) override {}
    // Fills the line with 100 samples of a bare carrier, in phase 1 and quadrature 0. From an
    // empty line, process would hand each sample straight back with no delay.
    void reset() noexcept override { line.assign (delay, { 1.0, 0.0 }); }
    int getLatencySamples() const noexcept override { return delay; }

    void process (t519::core::StageBlock& block) noexcept override
    {
        for (int i = 0; i < block.numSamples; ++i)
        {
            // One sample goes in at the back before one leaves at the front, so the line keeps its
            // length and sample i comes out at i + 100.
            line.emplace_back (block.inPhase[i], block.quadrature[i]);
            std::tie (block.inPhase[i], block.quadrature[i]) = line.front();
            line.pop_front();
        }
    }

private:
    static constexpr int delay = 100;
    std::deque<std::pair<double, double>> line;
};

TEST (Engine, DelaysACleanSignalByExactlyItsReportedLatency)
{
    constexpr int length = 2000;
    constexpr std::size_t settled = 400;
    // One engine goes through all these rates in turn, up and down, so each prepare must also
    // clear away the latency of the rate before.
    const std::pair<double, int> latencies[] = { { 22050.0, 123 }, { 44100.0, 123 }, { 192000.0, 0 }, { 48000.0, 123 },
                                                 { 50000.0, 99 },  { 96000.0, 99 },  { 100000.0, 0 } };
    TransmitterEngine engine;
    engine.setTargets (0.5, -6.0, false);

    for (const auto& [rate, latency] : latencies)
    {
        SCOPED_TRACE (rate);
        engine.prepare (rate, length);
        ASSERT_EQ (engine.getLatencySamples(), latency);

        const Stereo input { sine (997.0, 0.5, rate, length), sine (5003.0, 0.3, rate, length) };
        const auto output = render (engine, input);
        // At 44100 Hz, output from sample 523 on is compared with input from sample 400 on. The
        // output span is the shorter of the two and goes first, since the comparison runs over the
        // length of its first argument.
        const auto delayed = settled + static_cast<std::size_t> (latency);

        EXPECT_LT (
            greatestDifference (std::span (output.left).subspan (delayed), std::span (input.left).subspan (settled)),
            1.0e-4);
        EXPECT_LT (
            greatestDifference (std::span (output.right).subspan (delayed), std::span (input.right).subspan (settled)),
            1.0e-4);
    }
}

TEST (Engine, HalvesALevelAtTheBandEdgeOnTheWayUpAndAgainOnTheWayDown)
{
    const std::pair<int, double> edges[] = {
        { 22050, 10250.0 }, { 44100, 20500.0 }, { 48000, 21500.0 }, { 88200, 22597.0 }, { 96000, 22677.0 }
    };

    for (const auto& [rate, edgeHz] : edges)
    {
        constexpr int settled = 400;
        TransmitterEngine engine;
        // After the 400 settling samples exactly one second is left, which holds a whole number of
        // periods of each edge frequency, as amplitudeAt needs.
        engine.prepare (rate, rate + settled);
        const auto tone = sine (edgeHz, 0.5, rate, rate + settled);
        const auto output = render (engine, { tone, tone });

        // Half of 0.5 on the way up and half of that on the way down leaves 0.125.
        EXPECT_NEAR (amplitudeAt (std::span (output.left).subspan (settled), edgeHz, rate), 0.125, 1.0e-4) << rate;
    }
}

TEST (Engine, HasTheGainAndHarmonicsOfItsTubes)
{
    struct Case
    {
        // The gain is relative to the input's peak, and the second and third harmonics are
        // relative to the fundamental in the output.
        ChainSettings settings;
        double peakDb, gainDb, secondDb, thirdDb;
    };

    const Case cases[] = {
        { {}, -6.0, -0.05, -77.0, -55.1 },
        { { .stereo = true }, -6.0, -0.06, -77.0, -52.6 },
        { { .driveDb = 12.0 }, -6.0, -3.64, -25.1, -14.7 },
        { { .bias = 1.0 }, -18.0, -4.60, -71.7, -28.4 },
        { { .mismatch = 1.0 }, -6.0, -0.39, -29.4, -53.1 },
        { { .sag = 1.0 }, -1.0, -1.19, -76.4, -40.9 },
    };

    for (const auto& [settings, peakDb, gainDb, secondDb, thirdDb] : cases)
    {
        constexpr int rate = 48000;
        ShippedChain chain;
        // Two seconds are rendered and only the last is measured, when slow changes have had a
        // second to settle and each harmonic fits a whole number of periods.
        chain.prepare (settings, rate, 2 * rate);
        const auto tone = sine (1000.0, std::pow (10.0, peakDb / 20.0), rate, 2 * rate);
        const auto output = render (chain.engine, { tone, tone });

        const auto levelDb = [&output] (double hz)
        { return 20.0 * std::log10 (amplitudeAt (std::span (output.left).subspan (rate), hz, rate)); };

        EXPECT_NEAR (levelDb (1000.0) - peakDb, gainDb, 0.01);
        EXPECT_NEAR (levelDb (2000.0) - levelDb (1000.0), secondDb, 0.1);
        EXPECT_NEAR (levelDb (3000.0) - levelDb (1000.0), thirdDb, 0.1);
    }
}

TEST (Engine, CancelsThePilotEvenBehindAStageWithLatency)
{
    const Signal silence (4000, 0.0);
    DelayStage stage;
    TransmitterEngine engine;
    engine.setStage (&stage);
    engine.setTargets (0.95, 0.0, true);
    engine.prepare (48000.0, 4000);

    // With silence going in, what is left after 400 samples could only come from the engine
    // itself, such as a pilot taken away at the wrong delay.
    EXPECT_LT (peakOf (std::span<const double> (render (engine, { silence, silence }).left).subspan (400)), 1.0e-12);
}

TEST (Engine, ForgetsWhatItHeardAtAReset)
{
    const Stereo loud { sine (440.0, 1.0, 48000.0, 3001), sine (660.0, 1.0, 48000.0, 3001) };
    const Signal silence (3001, 0.0);
    ShippedChain chain;
    chain.prepare ({ .stereo = true, .driveDb = 6.0, .sag = 1.0, .bias = 0.5 }, 48000.0, 3001);
    const auto first = render (chain.engine, loud);

    chain.engine.reset();
    EXPECT_FALSE (chain.stage.negativeWarnFlag || chain.stage.positivePeakFlag);
    EXPECT_EQ (chain.stage.modulationPeak, 0.0f);
    // The same input must give exactly the same samples as the first time, so a trace of old state
    // in filters, ramps or stage would show.
    EXPECT_EQ (render (chain.engine, loud).left, first.left);

    chain.engine.reset();
    EXPECT_LT (peakOf (render (chain.engine, { silence, silence }).right), 1.0e-12);
}

/** The lamps that one sample of the sum signal lights, at a setting where the modulation is that sum itself. */
template <typename Chain>
std::string warningsRaisedBy (double left, double right, double warnThreshold)
{
    Chain chain;
    // The drive doubles the level and the depth of 0.5 halves it again. At 192000 Hz the engine
    // has no latency, so the last sample of the block still reaches the stage within it.
    chain.prepare ({ .depth = 0.5, .driveDb = 20.0 * std::log10 (2.0), .warnThreshold = warnThreshold }, 192000.0, 7);
    Stereo audio { Signal (7, 0.0), Signal (7, 0.0) };
    // Only the last sample is not silent, so no other sample can light a lamp.
    audio.left.back() = left;
    audio.right.back() = right;
    render (chain.engine, audio);

    const std::pair<bool, const char*> flags[] = {
        { chain.engine.carrierCutoffFlag, "cutoff " },    { chain.engine.negativeLimitFlag, "limit " },
        { chain.engine.stereoOverloadFlag, "overload " }, { chain.stage.positivePeakFlag, "peak " },
        { chain.stage.negativeWarnFlag, "warn " },        { chain.stage.negativeClipFlag, "clip " },
    };

    std::string raised;

    // The names are joined in the fixed order of the table, so an expected text must keep that
    // order, such as "limit warn ".
    for (const auto& [isUp, name] : flags)
        raised += isUp ? name : "";

    return raised;
}

TEST (Engine, RaisesEachWarningAtItsThreshold)
{
    struct Case
    {
        // Pairs of rows lie just below and just above a threshold: 1.24 and 1.26 for the peak,
        // -0.97 and -0.981 for the limit. With opposite channels the sum is zero, so only the
        // overload can answer, between 0.99 and 1.01.
        double warnThreshold, left, right;
        std::string warnings;
    };

    // The warning reads the modulation that the meter shows, ahead of the tubes, which never let it reach -0.95.
    const Case cases[] = {
        { 0.8, 1.24, 1.24, "" },
        { 0.8, 1.26, 1.26, "peak " },
        { 0.8, 0.99, -0.99, "" },
        { 0.8, -1.01, 1.01, "overload " },
        { 0.8, -0.78, -0.78, "" },
        { 0.8, -0.82, -0.82, "warn " },
        { 0.8, -0.97, -0.97, "warn " },
        { 0.8, -0.981, -0.981, "limit warn " },
        { 0.8, -100.0, -100.0, "limit warn " },
        { 0.95, -0.94, -0.94, "" },
        { 0.95, -0.96, -0.96, "warn " },
        { 0.95, -0.981, -0.981, "limit warn " },
        { 0.95, -100.0, -100.0, "limit warn " },
    };

    for (const auto& [warnThreshold, left, right, expected] : cases)
    {
        SCOPED_TRACE (testing::Message() << left << ", " << right << " against " << warnThreshold);
        EXPECT_EQ (warningsRaisedBy<ShippedChain> (left, right, warnThreshold), expected);
        EXPECT_EQ (warningsRaisedBy<PlainChain> (left, right, warnThreshold), expected);
    }
}

TEST (Engine, LeavesAloneWhatItWasNotPreparedFor)
{
    const Signal ones (100, 1.0);
    ShippedChain chain;
    // render works in place, so an engine that does nothing gives the ones back.
    EXPECT_EQ (render (chain.engine, { ones, ones }).left, ones);

    chain.prepare ({}, 48000.0, 70);
    const auto output = render (chain.engine, { ones, ones });
    // Sample 69 is the last one the engine was prepared for. It is near zero because the latency
    // of 123 samples still holds the ones back, while from sample 70 on the buffer must be
    // untouched.
    EXPECT_LT (std::abs (output.left[69]), 0.01);
    EXPECT_EQ (greatestDifference (std::span (output.left).subspan (70), ones), 0.0);
}

TEST (Engine, SoundsAgainSoonAfterTheWildestInput)
{
    using Limits = std::numeric_limits<double>;
    constexpr double inputTrim = 4.0;
    const double wild[] = { Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), Limits::max(), -1.0e300 };

    for (const auto stereo : { false, true })
    {
        const auto tone = sine (1000.0, 0.02, 48000.0, 1440);
        Stereo input { tone, tone };

        // Of the first 100 samples, each third one is wild on the right and the others on the
        // left.
        for (std::size_t i = 0; i < 100; ++i)
            (i % 3 == 0 ? input.right : input.left)[i] =
                inputTrim * t519::core::safeSample (wild[i % std::size (wild)]);

        ShippedChain chain;
        chain.prepare ({ .stereo = stereo, .driveDb = 24.0, .sag = 1.0 }, 48000.0, 1440);
        const auto output = render (chain.engine, input);

        // peakOf turns a NaN into infinity, so this one check finds both.
        EXPECT_TRUE (std::isfinite (peakOf (output.left) + peakOf (output.right)));
        EXPECT_TRUE (std::isfinite (chain.stage.modulationPeak + chain.stage.sagMeter));
        // 480 samples are ten whole periods of the tone, so the output from there on, 123 samples
        // late, must match the tone from its beginning.
        EXPECT_LT (greatestDifference (std::span (output.left).subspan (480 + 123), tone), 0.001);
    }
}
} // namespace
