/*
 * Loads the built bundle as a host would and holds it to figures written out here: its
 * description, parameters, bus layouts, harmonics and latency. The tests on Bundle question an
 * instance and pass no audio through it. Those on BundleSound set parameters, prepare the plug-in
 * and measure what processAll leaves in the buffer, once with float samples and once with double,
 * with the precision given to prepare following the sample type.
 */
#include "tests/bundle/BundleTest.h"
#include "tests/support/Signals.h"

namespace
{

using Bundle = test::BundleTest;

template <typename Sample>
class BundleSound : public test::BundleTest
{
protected:
    static constexpr auto precision =
        std::is_same_v<Sample, double> ? juce::AudioProcessor::doublePrecision : juce::AudioProcessor::singlePrecision;
};

using Precisions = testing::Types<float, double>;
TYPED_TEST_SUITE (BundleSound, Precisions, );

} // namespace

TEST_F (Bundle, TellsTheHostWhoItIs)
{
    host::HostedPlugin plugin (bundle());
    auto& instance = plugin.getInstance();
    const auto description = instance.getPluginDescription();

    EXPECT_EQ (description.name, "T519 Dunmere");
    EXPECT_EQ (description.manufacturerName, "Korvane");
    EXPECT_EQ (description.version, "1.1.0");
    EXPECT_EQ (description.category, "Fx|Distortion");

    // Projects find the plug-in again by its class identifier: JUCE's prefix and the two codes, hashed like this.
    juce::uint32 hash = 0;

    // The hash relies on unsigned arithmetic wrapping at 32 bits. The order of the words matters:
    // the first ends up multiplied by 31 three times and the last not at all, so swapping the two
    // codes would give another identifier.
    for (const juce::uint32 word : { 0xabcdef01u, 0x9182faebu, 0x4b6f7276u /* Korv */, 0x54353139u /* T519 */ })
        hash = hash * 31 + word;

    EXPECT_EQ ((juce::uint32) description.uniqueId, hash);

    EXPECT_TRUE (instance.acceptsMidi());
    EXPECT_FALSE (instance.producesMidi());
    EXPECT_TRUE (instance.supportsDoublePrecisionProcessing());
    EXPECT_EQ (instance.getTailLengthSeconds(), 0.0);
    EXPECT_EQ (instance.getBypassParameter(), &plugin.getParameter ("Bypass"));
}

TEST_F (Bundle, OffersTenParametersUnderTheIdentifiersThatAutomationIsStoredBy)
{
    // The last three columns are the texts at the normalised values 0, default and 1. They need
    // not rise: Bias runs from +8.0 V down to -12.0 V.
    const struct
    {
        const char *id, *name, *lowest, *initial, *highest;
    } expected[] {
        { "kv_t519_depth_s", "Depth", "0.50", "0.95", "0.95" },
        { "kv_t519_drive_s", "Drive", "-40.00", "0.00", "24.00" },
        { "kv_t519_sag_s", "Sag", "0.0", "0.0", "100.0" },
        { "kv_t519_bias_s", "Bias", "+8.0 V", "+8.0 V", "-12.0 V" },
        { "kv_t519_mismatch_s", "Tube Mismatch", "0.0", "0.0", "100.0" },
        { "kv_t519_input_s", "Input Trim", "-12.00", "0.00", "12.00" },
        { "kv_t519_trim_s", "Output Trim", "-12.00", "0.00", "12.00" },
        { "kv_t519_mix_s", "Mix", "0% D", "0% D", "100% D" },
        { "kv_t519_bypass_b", "Bypass", "Off", "Off", "On" },
        { "kv_t519_infodump_b", "Dump Info", " ", " ", " " },
    };

    host::HostedPlugin plugin (bundle());
    const auto& all = plugin.getInstance().getParameters();
    // Only automatable parameters are counted, so the instance may have others. The loop below
    // goes by position, so these ten must come first and in the table's order.
    ASSERT_EQ (std::count_if (all.begin(), all.end(), [] (auto* parameter) { return parameter->isAutomatable(); }), 10);

    int index = 0;

    for (const auto& [id, name, lowest, initial, highest] : expected)
    {
        SCOPED_TRACE (name);
        const auto& parameter = *plugin.getInstance().getHostedParameter (index++);

        // The host sees a number and not the text: the text's hash with its sign bit cleared,
        // written in decimal. Changing an identifier's text therefore changes the number that
        // stored automation refers to.
        EXPECT_EQ (parameter.getParameterID(), juce::String (juce::String (id).hashCode() & 0x7fffffff));
        EXPECT_EQ (parameter.getName (64), name);
        EXPECT_EQ (parameter.getLabel(), "");
        EXPECT_TRUE (parameter.isAutomatable());
        EXPECT_EQ (parameter.getText (0.0f, 64), lowest);
        EXPECT_EQ (parameter.getText (parameter.getDefaultValue(), 64), initial);
        EXPECT_EQ (parameter.getText (1.0f, 64), highest);
    }
}

TEST_F (Bundle, TakesMonoToMonoAndStereoToStereoOnly)
{
    host::HostedPlugin plugin (bundle());

    for (const int inputs : { 1, 2, 6 })
    {
        for (const int outputs : { 1, 2, 6 })
        {
            const juce::AudioProcessor::BusesLayout layout { { juce::AudioChannelSet::canonicalChannelSet (inputs) },
                                                             { juce::AudioChannelSet::canonicalChannelSet (outputs) } };

            // Of the nine pairs only 1 to 1 and 2 to 2 may pass. Equal counts are not enough: 6 to
            // 6 must be refused.
            EXPECT_EQ (plugin.getInstance().checkBusesLayoutSupported (layout), inputs == outputs && inputs <= 2)
                << inputs << " to " << outputs;
        }
    }
}

TYPED_TEST (BundleSound, HasTheGainAndHarmonicsOfASeparateCalculation)
{
    // The gain is the output's fundamental less the input level, while the harmonics are relative
    // to the output's fundamental. With Drive at 12 and a sine at -6 dB, the fundamental should
    // come out at -9.64 dB, the second harmonic at -34.74 dB and the third at -24.34 dB.
    const struct
    {
        int numChannels;
        double level;
        const char* parameter;
        double value, gain, second, third;
    } cases[] {
        { 1, -6.0, "Drive", 0.0, -0.05, -77.0, -55.1 },           { 2, -6.0, "Drive", 0.0, -0.06, -77.0, -52.6 },
        { 1, -6.0, "Drive", 12.0, -3.64, -25.1, -14.7 },          { 1, -18.0, "Bias", 100.0, -4.60, -71.7, -28.4 },
        { 1, -6.0, "Tube Mismatch", 100.0, -0.39, -29.4, -53.1 }, { 1, -1.0, "Sag", 100.0, -1.19, -76.4, -40.9 },
    };

    constexpr int oneSecond = 48000;

    for (const auto& [numChannels, level, parameter, value, gain, second, third] : cases)
    {
        SCOPED_TRACE (testing::Message() << numChannels << " channels, " << parameter << " " << value);

        host::HostedPlugin plugin (this->bundle());
        plugin.set (parameter, value);
        plugin.prepare (numChannels, oneSecond, this->precision);

        auto audio = test::makeSine<TypeParam> (numChannels, 2 * oneSecond, level);
        plugin.processAll (audio);

        for (int channel = 0; channel < numChannels; ++channel)
        {
            const double fundamental = test::harmonicDb (audio, channel, 1, oneSecond);

            EXPECT_NEAR (fundamental - level, gain, 0.05);
            EXPECT_NEAR (test::harmonicDb (audio, channel, 2, oneSecond) - fundamental, second, 0.5);
            EXPECT_NEAR (test::harmonicDb (audio, channel, 3, oneSecond) - fundamental, third, 0.5);
        }
    }
}

TYPED_TEST (BundleSound, FullyDryOrBypassedIsExactlyTheInputDelayedByTheReportedLatency)
{
    const std::pair<double, int> latencies[] { { 44100.0, 123 }, { 48000.0, 123 }, { 88200.0, 99 },
                                               { 96000.0, 99 },  { 176400.0, 0 },  { 192000.0, 0 } };

    for (const bool bypass : { false, true })
    {
        host::HostedPlugin plugin (this->bundle());
        // Drive and Input Trim are well off their defaults so that any leak of the processed
        // signal shows. Without bypass, Mix at 100 is fully dry and Output Trim has to stay at 0;
        // with bypass, those two are moved as well and must have no effect.
        plugin.set ("Drive", 20.0);
        plugin.set ("Input Trim", 6.0);
        plugin.set ("Mix", bypass ? 30.0 : 100.0);
        plugin.set ("Output Trim", bypass ? -6.0 : 0.0);
        plugin.set ("Bypass", bypass ? 1.0 : 0.0);

        for (const auto& [sampleRate, latency] : latencies)
        {
            for (const int numChannels : { 1, 2 })
            {
                SCOPED_TRACE (testing::Message()
                              << sampleRate << " Hz, " << numChannels << " channels, bypass " << bypass);
                // One instance is prepared again for all twelve pairs of rate and channel count,
                // so audio left over from the previous setting, or a latency not updated, fails
                // the test.
                plugin.prepare (numChannels, sampleRate, this->precision);

                const auto input = test::makeNoise<TypeParam> (numChannels, 1500);
                auto audio = input;

                plugin.processAll (audio);

                EXPECT_EQ (plugin.getInstance().getLatencySamples(), latency);
                EXPECT_EQ (test::largestDifference (audio, input, latency), 0.0);
            }
        }
    }
}
