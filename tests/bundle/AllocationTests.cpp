/*
 * Checks that the built plug-in allocates nothing in its process call once it has run a few
 * blocks. The test loads the bundle, hooks its allocations, and first proves the counter with a
 * call that does allocate. Each combination of channels and sample size then goes through setup,
 * activation, uncounted warm-up blocks and counted blocks of several lengths. Buses supplies the
 * signal and Automation a changing parameter; both are built before counting starts, so that their
 * own memory stays out of the result.
 */
#include "tests/bundle/AllocationCounter.h"
#include "tests/bundle/BundleTest.h"
#include "tests/bundle/Vst3Effect.h"

#include <pluginterfaces/vst/ivstparameterchanges.h>
#include <pluginterfaces/vst/ivstprocesscontext.h>

#include <cmath>
#include <vector>

namespace
{

namespace Vst = Steinberg::Vst;

/** One change of one parameter in every block, as automation brings it. */
class Automation final : public Vst::IParameterChanges, public Vst::IParamValueQueue
{
public:
    explicit Automation (Vst::ParamID idToChange) : id (idToChange) {}

    Steinberg::int32 PLUGIN_API getParameterCount() override { return 1; }
    // The one object is both the list and its only queue, so it hands itself out for index 0.
    IParamValueQueue* PLUGIN_API getParameterData (Steinberg::int32 index) override
    {
        return index == 0 ? this : nullptr;
    }
    IParamValueQueue* PLUGIN_API addParameterData (const Vst::ParamID&, Steinberg::int32&) override { return nullptr; }

    Vst::ParamID PLUGIN_API getParameterId() override { return id; }
    Steinberg::int32 PLUGIN_API getPointCount() override { return 1; }
    Steinberg::tresult PLUGIN_API getPoint (Steinberg::int32, Steinberg::int32& offset, Vst::ParamValue& value) override
    {
        // The change falls on the first sample of the block. Below, the parameter hides the member
        // of the same name.
        offset = 0;
        value = this->value;
        return Steinberg::kResultOk;
    }
    Steinberg::tresult PLUGIN_API addPoint (Steinberg::int32, Vst::ParamValue, Steinberg::int32&) override
    {
        return Steinberg::kResultFalse;
    }

    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID, void** object) override
    {
        *object = nullptr;
        return Steinberg::kNoInterface;
    }
    // The object lives on the test's stack, so the count is fixed and a release never deletes it.
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    Vst::ParamValue value = 0.5;

private:
    const Vst::ParamID id;
};

/** Buses of one precision, with a block of signal in. */
template <typename Sample>
struct Buses
{
    Buses (int numChannels, int maxSamples)
        : input ((size_t) numChannels, std::vector<Sample> ((size_t) maxSamples)),
          output ((size_t) numChannels, std::vector<Sample> ((size_t) maxSamples))
    {
        for (int channel = 0; channel < numChannels; ++channel)
        {
            // These pointers stay valid because the vectors get their full size in the
            // initialisers and are not resized later. A copy of this struct would still point into
            // the original.
            inputs.push_back (input[(size_t) channel].data());
            outputs.push_back (output[(size_t) channel].data());

            // A sine of half of full scale with a period of about 126 samples (2 pi / 0.05),
            // shifted by one radian per channel so that the channels differ.
            for (int sample = 0; sample < maxSamples; ++sample)
                input[(size_t) channel][(size_t) sample] = (Sample) (0.5 * std::sin (0.05 * sample + channel));
        }

        for (auto* bus : { &inputBus, &outputBus })
            bus->numChannels = numChannels;

        if constexpr (std::is_same_v<Sample, float>)
        {
            inputBus.channelBuffers32 = inputs.data();
            outputBus.channelBuffers32 = outputs.data();
        }
        else
        {
            inputBus.channelBuffers64 = inputs.data();
            outputBus.channelBuffers64 = outputs.data();
        }
    }

    std::vector<std::vector<Sample>> input, output;
    std::vector<Sample*> inputs, outputs;
    Vst::AudioBusBuffers inputBus {}, outputBus {};
};

using BundleAllocations = test::BundleTest;

} // namespace

TEST_F (BundleAllocations, NoneInProcessCallsAfterTheFirstBlocks)
{
    if (! test::canCountAllocations)
        GTEST_SKIP() << "the sanitizer's own allocator stands in for malloc here, and cannot be counted";

    constexpr int maxSamples = 512, warmUpBlocks = 8;
    test::Vst3Module module (bundle());
    // Hooked before the effect exists; a 0 here would make the zeros further down meaningless.
    ASSERT_GT (test::countAllocationsOf (module.getLibrary()), 0);
    test::Vst3Effect effect (module);

    Vst::ParameterInfo drive {};
    ASSERT_EQ (effect.controller->getParameterInfo (1, drive), Steinberg::kResultOk);
    // A zero count could also come from a counter that misses the bundle, so a call that needs
    // memory has to show up first.
    ASSERT_GT (test::allocationsIn (
                   [&]
                   {
                       Vst::String128 text {};
                       effect.controller->getParamStringByValue (drive.id, 0.25, text);
                   }),
               0)
        << "the bundle's allocations are not being counted";

    const struct
    {
        int numChannels;
        Steinberg::int32 sampleSize;
    } cases[] { { 1, Vst::kSample32 }, { 2, Vst::kSample32 }, { 1, Vst::kSample64 }, { 2, Vst::kSample64 } };

    for (const auto& [numChannels, sampleSize] : cases)
    {
        SCOPED_TRACE (testing::Message() << numChannels << " channels of " << (sampleSize == Vst::kSample32 ? 32 : 64)
                                         << "-bit samples");

        // Arrangement and setup have to come while the component is inactive, so each case ends by
        // switching it off again.
        Vst::SpeakerArrangement arrangement = numChannels == 1 ? Vst::SpeakerArr::kMono : Vst::SpeakerArr::kStereo;
        ASSERT_EQ (effect.processor->setBusArrangements (&arrangement, 1, &arrangement, 1), Steinberg::kResultTrue);
        ASSERT_EQ (effect.processor->canProcessSampleSize (sampleSize), Steinberg::kResultTrue);

        Vst::ProcessSetup setup { Vst::kRealtime, sampleSize, maxSamples, 48000.0 };
        ASSERT_EQ (effect.processor->setupProcessing (setup), Steinberg::kResultOk);
        effect.component->activateBus (Vst::kAudio, Vst::kInput, 0, true);
        effect.component->activateBus (Vst::kAudio, Vst::kOutput, 0, true);
        ASSERT_EQ (effect.component->setActive (true), Steinberg::kResultOk);
        effect.processor->setProcessing (true);

        Buses<float> floats (numChannels, maxSamples);
        Buses<double> doubles (numChannels, maxSamples);
        const bool single = sampleSize == Vst::kSample32;
        Automation automation (drive.id);

        Vst::ProcessContext context {};
        context.state = Vst::ProcessContext::kPlaying | Vst::ProcessContext::kTempoValid;
        context.sampleRate = setup.sampleRate;
        context.tempo = 120.0;

        Vst::ProcessData data;
        data.processMode = Vst::kRealtime;
        data.symbolicSampleSize = sampleSize;
        data.numInputs = data.numOutputs = 1;
        data.inputs = single ? &floats.inputBus : &doubles.inputBus;
        data.outputs = single ? &floats.outputBus : &doubles.outputBus;
        data.inputParameterChanges = &automation;
        data.processContext = &context;

        // Kept outside the lambda so that it is checked after counting, since a failing
        // expectation would allocate.
        Steinberg::tresult result = Steinberg::kResultOk;
        const auto processBlock = [&] (int numSamples)
        {
            data.numSamples = numSamples;
            // A case runs 8 + 6 = 14 blocks, so the value climbs from 0.5 to about 0.64 and
            // differs in each.
            automation.value = std::fmod (automation.value + 0.01, 1.0);
            result = effect.processor->process (data);
            context.projectTimeSamples += numSamples;
        };

        for (int block = 0; block < warmUpBlocks; ++block)
            processBlock (maxSamples);

        // No length exceeds the 512 announced in the setup. The 0 is a block that brings only a
        // parameter change, and going back to 512 after 333 shows whether a change of length costs
        // memory.
        for (const int numSamples : { maxSamples, 1, 0, 333, maxSamples, 64 })
        {
            EXPECT_EQ (test::allocationsIn ([&] { processBlock (numSamples); }), 0) << "in a block of " << numSamples;
            EXPECT_EQ (result, Steinberg::kResultOk);
        }

        effect.processor->setProcessing (false);
        effect.component->setActive (false);
    }
}
