/*
 * Runs the shipped chain, once for each instruction set, beside a plain chain that serves as the
 * reference, and requires nearly equal sound, lamps and meters. Both chains get the same random
 * settings, block lengths and noise, drawn once from the fixture's generator and then handed to
 * the two in turn. The first test drives the whole engine, the second only the stage at a very low
 * rate, and the third feeds the shipped chain numbers that are not finite or are huge.
 */
#include "tests/engine/Signals.h"
#include "tests/support/plain/Chain.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>

namespace
{
using namespace test;
using t519::core::InstructionSet;

// -160 dBFS. The promise is -120, but a wrong number in the slow parts of the model would hide below that.
constexpr double tolerance = 1.0e-8;

class EachInstructionSet : public testing::TestWithParam<InstructionSet>
{
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so no unsupported instruction is
        // reached.
        if (! isAvailable (GetParam()))
            GTEST_SKIP() << "This processor lacks the instruction set.";
    }

    double between (double low, double high)
    {
        // The generator gives 32 bits, which the shift by -32 brings to 0 up to just below 1. A
        // draw of 2^31 becomes 0.5, the middle of the range.
        return low + (high - low) * std::ldexp (static_cast<double> (random()), -32);
    }
    bool oneIn (unsigned int n) { return random() % n == 0; }

    int raggedLength()
    {
        // A third of the blocks have 0 to 9 samples and the others 0 to 700, so empty blocks and
        // ones shorter than a vector come up too. The cast rounds down, hence the 1 added to the
        // largest size.
        const auto limit = oneIn (3) ? 10 : maxBlockSize + 1;
        return static_cast<int> (between (0.0, limit));
    }

    /** Sometimes to an end of its range, where the table ends too. */
    void moveAKnob (ChainSettings& settings)
    {
        const std::tuple<double*, double, double> knobs[] = {
            { &settings.depth, 0.5, 0.95 }, { &settings.driveDb, -40.0, 24.0 }, { &settings.sag, 0.0, 1.0 },
            { &settings.bias, 0.0, 1.0 },   { &settings.mismatch, 0.0, 1.0 },   { &settings.warnThreshold, 0.8, 0.95 },
        };

        // The first member is a pointer into the caller's settings, so the change stays for the
        // blocks that follow.
        const auto& [value, low, high] = knobs[random() % std::size (knobs)];
        *value = oneIn (3) ? (oneIn (2) ? low : high) : between (low, high);
    }

    Signal noise (int length, double low, double high)
    {
        Signal signal;

        for (int i = 0; i < length; ++i)
            signal.push_back (between (low, high));

        return signal;
    }

    static void expectSameLampsAndMeters (ShippedChain& shipped, PlainChain& plain)
    {
        // Reading a flag also clears it, so each comparison covers only what was raised since the
        // last one.
        const auto takeFlags = [] (auto& chain)
        {
            return std::vector {
                chain.engine.carrierCutoffFlag.exchange (false),  chain.engine.negativeLimitFlag.exchange (false),
                chain.engine.stereoOverloadFlag.exchange (false), chain.stage.negativeClipFlag.exchange (false),
                chain.stage.positivePeakFlag.exchange (false),    chain.stage.negativeWarnFlag.exchange (false)
            };
        };

        EXPECT_EQ (takeFlags (shipped), takeFlags (plain));
        EXPECT_NEAR (shipped.stage.modulationPeak, plain.stage.modulationPeak, 1.0e-5);
        EXPECT_NEAR (shipped.stage.sagMeter, plain.stage.sagMeter, 1.0e-7);
    }

    static constexpr int maxBlockSize = 700;

private:
    // The seed is fixed and each test gets a new fixture, so a failure comes back with the same
    // numbers at the same block.
    std::mt19937 random { 519 };
};

TEST_P (EachInstructionSet, SoundsLikeThePlainChainAtEveryRateWithRaggedBlocksAndMovingKnobs)
{
    ShippedChain shipped (GetParam());
    PlainChain plain;
    // The action runs twice, so it must not draw random numbers itself, or the two chains would
    // get different ones.
    const auto both = [&] (auto action) { action (shipped), action (plain); };

    for (const auto rate : { 8000.0, 32000.0, 44100.0, 192000.0, 48000.0, 88200.0, 96000.0, 176400.0, 384000.0 })
        for (const auto stereo : { false, true })
        {
            ChainSettings settings { .stereo = stereo, .driveDb = 6.0, .sag = 0.5, .bias = 0.3, .mismatch = 0.25 };
            both ([&] (auto& chain) { chain.prepare (settings, rate, maxBlockSize); });

            // Once the chains differ, later blocks would most likely fail as well, so the first
            // failure ends the loop.
            for (int block = 0; block < 150 && ! HasFailure(); ++block)
            {
                SCOPED_TRACE (testing::Message() << rate << " Hz, stereo " << stereo << ", block " << block);

                // The second half lets the ramps end, and the knobs be forgotten before they move again.
                if (oneIn (block < 75 ? 2 : 20))
                    moveAKnob (settings);

                both ([&] (auto& chain) { chain.set (settings); });

                // The time is drawn in the capture, once, and so is the same for both chains.
                if (oneIn (40))
                    both ([seconds = between (0.0, 2000.0)] (auto& chain) { chain.stage.setSongTime (seconds); });

                if (oneIn (100))
                    both ([] (auto& chain) { chain.engine.reset(); });

                const auto length = raggedLength();
                const auto level = between (0.0, 1.5);
                const auto left = noise (length, -level, level);
                const Stereo input { left, stereo ? noise (length, -level, level) : left };

                // render takes its audio by value, so the input is still whole for the second
                // chain.
                const auto expected = render (plain.engine, input);
                const auto actual = render (shipped.engine, input);
                EXPECT_LT (greatestDifference (actual.left, expected.left), tolerance);
                EXPECT_LT (greatestDifference (actual.right, expected.right), tolerance);
                expectSameLampsAndMeters (shipped, plain);
            }
        }
}

TEST_P (EachInstructionSet, StageHeatsAndDriftsLikeThePlainOneOverMinutesOnAnyCarrier)
{
    // Blocks average about 235 samples, so 500 of them at 200 Hz make almost ten minutes for
    // little work.
    constexpr double slowRate = 200.0;
    ShippedChain shipped (GetParam());
    PlainChain plain;
    shipped.stage.prepare (slowRate, maxBlockSize);
    plain.stage.prepare (slowRate, maxBlockSize);
    ChainSettings settings;

    for (int block = 0; block < 500 && ! HasFailure(); ++block)
    {
        moveAKnob (settings);
        shipped.set (settings);
        plain.set (settings);

        // From a carrier that is all but off to one beyond the end of the table.
        const auto reach = std::pow (10.0, between (-4.0, 1.0));
        // The exponent runs from -4 to 1, which gives a reach from 0.0001 to 10.
        const auto length = raggedLength();
        auto expectedI = noise (length, -reach, reach), expectedQ = noise (length, -reach, reach);
        // The stage writes over its input, so each chain needs its own copy of the same noise.
        auto actualI = expectedI, actualQ = expectedQ;

        t519::core::StageBlock expected { expectedI.data(), expectedQ.data(), length, slowRate };
        t519::core::StageBlock actual { actualI.data(), actualQ.data(), length, slowRate };
        plain.stage.process (expected);
        shipped.stage.process (actual);

        EXPECT_LT (greatestDifference (actualI, expectedI), tolerance) << block;
        EXPECT_LT (greatestDifference (actualQ, expectedQ), tolerance) << block;
        expectSameLampsAndMeters (shipped, plain);
    }
}

TEST_P (EachInstructionSet, StageStaysInsideItsTableWhateverItIsGiven)
{
    using Limits = std::numeric_limits<double>;
    ShippedChain chain (GetParam());

    for (const auto wild : { Limits::quiet_NaN(), Limits::infinity(), -Limits::max() })
    {
        // The output here may be anything. What counts is that the call returns and leaves nothing
        // behind for the next check.
        chain.prepare ({ .sag = wild, .bias = wild, .mismatch = wild }, 192000.0, 9);
        render (chain.engine, { Signal (9, wild), Signal (9, 0.0) });

        // After a fresh prepare with default settings, silence must give exact zeros, so no NaN
        // can have stayed in the chain's state.
        chain.prepare ({}, 192000.0, 9);
        EXPECT_EQ (peakOf (render (chain.engine, { Signal (9, 0.0), Signal (9, 0.0) }).left), 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P (, EachInstructionSet, testing::Values (InstructionSet::sse2, InstructionSet::avx2),
                          [] (const auto& set) { return set.param == InstructionSet::avx2 ? "Avx2" : "Sse2"; });
} // namespace
