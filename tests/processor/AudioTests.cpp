/*
 * Runs signals through the whole processor and compares the result with a reference run, a level
 * worked out by hand or the meters. A typical test sets parameters, prepares, processes, and then
 * looks at the output or at the processor's public state. Parameters set before preparing are in
 * force from the start, while those set afterwards are reached by a ramp, so the order matters in
 * many tests. Mix is the unprocessed share: at 100 the trims act on a plain signal, which makes
 * levels exact, and at 0 the processed path is heard alone.
 */
#include "tests/support/ProcessorTest.h"

using namespace test;

namespace
{

using Audio = ProcessorTest;

constexpr int latency = 123;
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// With a constant input, each change in the output comes from the processor, which is what
// settlingTime relies on.
juce::AudioBuffer<double> makeLevel (int numSamples, double level)
{
    return makeSignal (2, numSamples, [level] (int, int) { return level; });
}

/** How many samples pass before the left channel has come to rest. */
int settlingTime (const juce::AudioBuffer<double>& audio)
{
    const auto* samples = audio.getReadPointer (0);
    int last = audio.getNumSamples() - 1;

    while (last > 0 && compat::exactlyEqual (samples[last - 1], samples[last]))
        --last;

    // Here last is the first index that holds the final value: 0.1, 0.2, 0.3, 0.3 gives 3, and a
    // channel that is flat throughout gives 1.
    return last + 1;
}

} // namespace

// Without a usable sample rate the samples come back bit for bit and undelayed, although the
// latency is already reported. A reset before any preparation must do no harm either.
TEST_F (Audio, IsLeftAsItIsUntilTheHostHasPreparedWithARealFormat)
{
    const auto input = makeNoise (2, 256);

    EXPECT_EQ (processor.getLatencySamples(), latency);
    processor.reset();
    EXPECT_EQ (largestDifference (process (processor, input), input), 0.0);

    processor.prepareToPlay (0.0, 0);
    EXPECT_EQ (largestDifference (process (processor, input), input), 0.0);
}

TEST_F (Audio, DoesNotDependOnHowTheHostCutsItsBlocks)
{
    const auto input = makeNoise (2, 3000);
    set (ParamIDs::drive, 9.0f);
    // A partial mix puts both the processed and the unprocessed path into the comparison.
    set (ParamIDs::mix, 30.0f);

    prepare (processor, 2, 48000.0, 4096);
    const auto whole = process (processor, input);

    prepare (processor, 2, 48000.0, 50);
    EXPECT_LT (largestDifference (process (processor, input), whole), 1.0e-9);
}

TEST_F (Audio, ComesBackAfterSamplesThatAreNoAudio)
{
    const auto sine = makeSine (2, 9600, -12.0);
    set (ParamIDs::drive, 24.0f);
    set (ParamIDs::inputTrim, 12.0f);
    set (ParamIDs::mix, 50.0f);
    prepare (processor);
    const auto clean = process (processor, sine);

    for (const double bad : { notANumber, infinity, -infinity, 1.0e308, -1.0e308 })
    {
        SCOPED_TRACE (bad);
        auto input = sine;
        // The channels get the bad value one sample apart, so each has to recover from its own.
        input.setSample (0, 100, bad);
        input.setSample (1, 101, bad);

        prepare (processor);
        const auto output = process (processor, input);

        // While the bad sample passes, the output merely has to stay bounded. From sample 1000 on
        // it has to match the undisturbed run closely.
        EXPECT_LT (largestDifference (output, clean), 1.0e9);
        EXPECT_LT (largestDifference (output, clean, 0, 1000), 1.0e-3);

        // A NaN that enters a running average never leaves it, so the meters are checked
        // separately from the audio.
        for (const auto* meter :
             { &processor.inputLevel, &processor.outputLevel, &processor.inputPeak, &processor.outputPeak,
               &processor.matchDb, &processor.stage.modulationPeak, &processor.stage.sagMeter })
            EXPECT_TRUE (std::isfinite (meter->load()));
    }
}

TEST_F (Audio, SurvivesAnySongPosition)
{
    FixedPlayHead playHead;
    processor.setPlayHead (&playHead);
    prepare (processor);

    // Times before zero, far beyond any song and not finite at all. The sine must keep its level
    // for each, so no phase worked out from the time may reach the audio as NaN.
    for (const double seconds : { -5.0, 86400.0, 1.0e12, 1.0e300, infinity, notANumber })
    {
        playHead.position.setTimeInSeconds (seconds);
        EXPECT_NEAR (harmonicDb (process (processor, makeSine (2, 960, -12.0)), 0, 1, 480), -12.0, 0.2) << seconds;
    }
}

TEST_F (Audio, RampsTakeLongerTheFurtherTheyGo)
{
    // The trim rows follow 160 samples per dB with a minimum of 240: 12 dB takes 1920, 24 dB takes
    // 3840, and 1 dB takes 240 instead of 160. The bypass row depends on the row before it, which
    // leaves the output trim at 12 dB; that makes bypassing change the level, so there is a ramp
    // to measure.
    const struct
    {
        const char* id;
        float from, to;
        int samples;
    } cases[] {
        { ParamIDs::outputTrim, 0.0f, 1.0f, 240 },
        { ParamIDs::outputTrim, 0.0f, 12.0f, 1920 },
        { ParamIDs::outputTrim, -12.0f, 12.0f, 3840 },
        { ParamIDs::bypass, 0.0f, 1.0f, 240 },
    };

    set (ParamIDs::mix, 100.0f);

    for (const auto& [id, from, to, samples] : cases)
    {
        set (id, from);
        prepare (processor);
        // Lets everything come to rest at the old value, so that the next call measures the one
        // change alone.
        process (processor, makeLevel (6000, 0.1));

        set (id, to);
        EXPECT_EQ (settlingTime (process (processor, makeLevel (6000, 0.1))), samples) << id << " to " << to;
    }
}

TEST_F (Audio, AMovingKnobRampsFromEachValueToTheNextWithoutResting)
{
    set (ParamIDs::mix, 100.0f);
    prepare (processor);
    set (ParamIDs::outputTrim, 1.0f);
    process (processor, makeLevel (2000, 0.1));

    set (ParamIDs::outputTrim, 2.0f);
    const auto output = process (processor, makeLevel (6000, 0.1));

    // A single step of 1 dB would take 240 samples. Here the previous change came 2000 samples
    // earlier, so the ramp lasts that long and a knob that moves at this pace never stands still.
    // The end value is 0.1 times 10^(2/20), or 0.125893.
    EXPECT_EQ (settlingTime (output), 2000);
    EXPECT_NEAR (output.getSample (1, 5999), 0.125893, 1.0e-6);
}

TEST_F (Audio, InputTrimReachesOnlyTheProcessedShareAndOutputTrimBoth)
{
    set (ParamIDs::inputTrim, 12.0f);
    set (ParamIDs::outputTrim, -6.0f);

    // Half of 1 and half of 3.98 is 7.93 dB.
    for (const auto& [mix, gainDb] : { std::pair (0.0f, 6.0), { 50.0f, 1.93 }, { 100.0f, -6.0 } })
    {
        // At 0 the processed path is alone and gets both trims, 12 - 6 = 6 dB. At 100 just the
        // output trim is left, -6 dB. At 50 the sum of 7.93 dB loses 6 and gives 1.93.
        set (ParamIDs::mix, mix);
        prepare (processor, 1);
        EXPECT_NEAR (harmonicDb (process (processor, makeSine (1, 4800, -50.0)), 0, 1, 2400), gainDb - 50.0, 0.05);
    }
}

TEST_F (Audio, AnIsolatedKnobSoundsNeutralAndKeepsItsValue)
{
    const struct
    {
        const char* id;
        float value;
        int bit;
    } cases[] {
        { ParamIDs::drive, 12.0f, 1 },    { ParamIDs::sag, 80.0f, 2 },       { ParamIDs::bias, 80.0f, 4 },
        { ParamIDs::mismatch, 80.0f, 8 }, { ParamIDs::inputTrim, 6.0f, 16 }, { ParamIDs::outputTrim, 6.0f, 32 },
        { ParamIDs::mix, 80.0f, 64 },     { ParamIDs::depth, 0.5f, 128 },
    };

    // The comparison starts at this sample, when the ramps have ended.
    constexpr int rampsOver = 6000;
    const auto sine = makeSine (2, 9600, -3.0);
    prepare (processor);
    const auto neutral = process (processor, sine);

    for (const auto& [id, value, bit] : cases)
    {
        // A new processor for each row, so that one knob at a time is away from its default.
        PluginProcessor other;
        test::set (other, id, value);

        // The first mask defeats this knob alone, so the sound must be neutral. The second defeats
        // the other seven, so this knob must still be heard. For sag, with bit 2, the masks are 2
        // and 253.
        for (const int mask : { bit, 0xff & ~bit })
        {
            other.defeatMask = mask;
            prepare (other);
            const double difference = largestDifference (process (other, sine), neutral, 0, rampsOver);

            EXPECT_EQ (difference < 1.0e-4, mask == bit) << id << " with mask " << mask << ": " << difference;
            EXPECT_EQ (other.getParameterValue (id), value);
        }
    }
}

TEST_F (Audio, StartsAfreshWhenAnOfflineRenderJumpsAndOnlyThen)
{
    constexpr int length = 480; // 0.02 quarter notes at 120 bpm

    // After 480 samples the next block is due at 480 or at 0.02 quarter notes. One sample of slip
    // passes and two are a jump; 0.0205 is 12 samples late and passes, 0.022 is 48 late and
    // doesn't. A repeated position is no jump, and in real time nothing is.
    const struct
    {
        const char* what;
        bool offline;
        juce::Optional<int64_t> nextSample;
        juce::Optional<double> nextPpq;
        bool startsAfresh;
    } cases[] {
        { "runs on", true, length, {}, false },
        { "slips one sample", true, length + 1, {}, false },
        { "jumps", true, length + 2, {}, true },
        { "stays where it was", true, 0, {}, false },
        { "jumps in real time", false, 96000, {}, false },
        { "runs on in quarter notes", true, {}, 0.0205, false },
        { "jumps in quarter notes", true, {}, 0.022, true },
        { "stays where it was in quarter notes", true, {}, 0.0, false },
        { "gives no position", true, {}, {}, false },
    };

    FixedPlayHead playHead;
    processor.setPlayHead (&playHead);
    set (ParamIDs::mix, 50.0f);

    for (const auto& [what, offline, nextSample, nextPpq, startsAfresh] : cases)
    {
        processor.setNonRealtime (offline);
        prepare (processor);

        // The first block is reported at 0, but just in the unit that the row uses; the other one
        // stays empty.
        playHead.position.setTimeInSamples (nextSample.hasValue() ? juce::makeOptional<int64_t> (0) : nextSample);
        playHead.position.setPpqPosition (nextPpq.hasValue() ? juce::makeOptional (0.0) : nextPpq);
        process (processor, makeSine (2, length, -6.0));

        playHead.position.setTimeInSamples (nextSample);
        playHead.position.setPpqPosition (nextPpq);
        // The second block is silent, so whatever sounds in it is left over from the sine, at
        // least through the 123 samples of latency. Silence here means that the state was cleared.
        const double tail = process (processor, makeLevel (length, 0.0)).getMagnitude (0, length);

        EXPECT_EQ (tail < 1.0e-9, startsAfresh) << what << ": " << tail;
    }
}

TEST_F (Audio, KeepsWhatAnOfflineRenderPrerollsAtOnePosition)
{
    // How one host exports: a pre-roll of the latency and more, reported at the position where it ends, and then
    // the start of the passage reported at 0 over three blocks, as (length, position).
    constexpr int prerollBlocks = 94;
    // The three blocks at 0 add up to 629 + 123 + 272 = 1024 samples, and all six to the
    // programme's 4096. From the third block on, the positions run on without a gap.
    constexpr std::pair<int, int64_t> passage[] {
        { 629, 0 }, { 123, 0 }, { 272, 0 }, { 1024, 272 }, { 1024, 1296 }, { 1024, 2320 },
    };

    auto programme = makeNoise (2, 4096);
    // Silence in the first block lets the step back from 272 to 0 clear the state unheard. The
    // noise starts in the second block, so clearing at either of the repeated zeros would lose
    // some of it.
    programme.clear (0, passage[0].first);

    for (const float mix : { 100.0f, 0.0f })
    {
        set (ParamIDs::mix, mix);

        // The reference has no play head and gets the programme in one run, without the pre-roll.
        PluginProcessor continuous;
        test::set (continuous, ParamIDs::mix, mix);
        prepare (continuous, 2, 48000.0, 1024);
        const auto expected = process (continuous, programme);

        FixedPlayHead playHead;
        processor.setPlayHead (&playHead);
        processor.setNonRealtime (true);
        prepare (processor, 2, 48000.0, 1024);

        playHead.position.setTimeInSamples (juce::makeOptional<int64_t> (272));

        for (int block = 0; block < prerollBlocks; ++block)
            process (processor, makeLevel (1024, 0.0));

        juce::AudioBuffer<double> rendered (2, programme.getNumSamples());
        int start = 0;

        for (const auto& [length, position] : passage)
        {
            playHead.position.setTimeInSamples (position);
            juce::AudioBuffer<double> block (2, length);

            for (int channel = 0; channel < 2; ++channel)
                block.copyFrom (channel, 0, programme, channel, start, length);

            const auto output = process (processor, block);

            for (int channel = 0; channel < 2; ++channel)
                rendered.copyFrom (channel, start, output, channel, 0, length);

            start += length;
        }

        EXPECT_LT (largestDifference (rendered, expected), 1.0e-9) << "Mix " << mix;
        // The play head ends with this pass of the loop, so the processor must let go of it first.
        processor.setPlayHead (nullptr);
    }
}

TEST_F (Audio, MetersShowTheRawInputTheFinalOutputAndTheTrimThatWouldMatchThem)
{
    set (ParamIDs::inputTrim, 6.0f);
    set (ParamIDs::outputTrim, -6.02f);
    set (ParamIDs::mix, 100.0f);
    prepare (processor, 1, 8000.0);

    // 1.5 s, in which the match covers 63 % of its way.
    process (processor, makeSine (1, 12000, -6.02));

    // A sine with a peak of 0.5 has an RMS of 0.3536, and the output trim halves that to 0.1768.
    // The input trim shows in neither. The match is heading for 6.02 dB, and 63 % of that is 3.8.
    EXPECT_NEAR (processor.inputLevel, 0.3536, 0.003);
    EXPECT_NEAR (processor.outputLevel, 0.1768, 0.003);
    EXPECT_NEAR (processor.matchDb, 3.8, 0.1);

    processor.matchResetRequested = true;
    // One quiet sample is enough for the match to return to zero, while the peaks keep what they
    // held.
    process (processor, makeSine (1, 1, -60.0));

    EXPECT_NEAR (processor.matchDb, 0.0, 0.01);
    EXPECT_NEAR (processor.inputPeak, 0.5, 0.001);
    EXPECT_NEAR (processor.outputPeak, 0.25, 0.001);
}

TEST_F (Audio, TheScopeGetsThePairsItsViewNeeds)
{
    // The inputs are 0.2 and 0.6, and the output trim halves them. Mode 0 pairs the two outputs,
    // 0.1 and 0.3; mode 1 pairs the mean input 0.4 with the mean output 0.2; mode 2, on one
    // channel, pairs input 0.2 with output 0.1.
    const struct
    {
        int numChannels, view, mode;
        float x, y;
    } cases[] {
        { 2, ScopeView::line, 0, 0.1f, 0.3f },
        { 2, ScopeView::transfer, 1, 0.4f, 0.2f },
        { 1, ScopeView::dots, 2, 0.2f, 0.1f },
    };

    set (ParamIDs::mix, 100.0f);
    set (ParamIDs::outputTrim, -6.02f);

    for (const auto& [numChannels, view, mode, x, y] : cases)
    {
        processor.scopeView = view;
        prepare (processor, numChannels, 48000.0, 100);
        process (processor, makeSignal (numChannels, 800, [] (int channel, int) { return channel == 0 ? 0.2 : 0.6; }));

        // The ring holds x and y side by side and the write index counts pairs, pointing at the
        // next free one. After 100 pairs the newest starts at element 198.
        const auto newest = (size_t) (2 * (processor.scopeWriteIndex - 1));
        EXPECT_EQ (processor.scopeMode, mode);
        EXPECT_EQ (processor.scopeFill, 100);
        EXPECT_NEAR (processor.scopeRing[newest], x, 0.001);
        EXPECT_NEAR (processor.scopeRing[newest + 1], y, 0.001);
    }

    process (processor, makeSine (1, 8 * 4000, -6.0));
    EXPECT_EQ (processor.scopeFill, 4096);
    // One pair is kept of every 8 samples. The fill starts again for each case, but the write
    // index runs on: 3 * 100 + 4000 = 4300 pairs, which is 204 past the wrap at 4096.
    EXPECT_EQ (processor.scopeWriteIndex, 4300 - 4096);
}
