/*
 * Counts the allocations of one chosen thread and checks that processBlock makes none, for both
 * sample types, one and two channels and several block lengths. The wrappers count a call and then
 * pass it on to the real allocator. allocationsIn marks the calling thread, runs a callable and
 * returns how far the counter moved. The mark stays set afterwards, so only that difference has a
 * meaning, not the counter itself.
 */
#include "tests/support/ProcessorTest.h"

// The linker sends every call of the C allocator in this program here, the C++ library's included.
namespace
{
// Not thread_local: MinGW's own code for that calls malloc.
std::atomic<juce::Thread::ThreadID> countedThread { nullptr };
std::atomic<int> numAllocations { 0 };

void countAllocation()
{
    // Until the first measurement the marked thread is null, so start-up allocations aren't
    // counted.
    if (juce::Thread::getCurrentThreadId() == countedThread)
        ++numAllocations;
}
} // namespace

extern "C" {
// The linker's wrap option resolves these names to the allocator's own functions. C linkage keeps
// the names in the form it looks for.
void* __real_malloc (size_t);
void* __real_calloc (size_t, size_t);
void* __real_realloc (void*, size_t);

void* __wrap_malloc (size_t size)
{
    countAllocation();
    return __real_malloc (size);
}

void* __wrap_calloc (size_t count, size_t size)
{
    countAllocation();
    return __real_calloc (count, size);
}

void* __wrap_realloc (void* block, size_t size)
{
    countAllocation();
    return __real_realloc (block, size);
}
}

namespace
{

using Allocation = test::ProcessorTest;

template <typename Function>
int allocationsIn (Function&& function)
{
    countedThread = juce::Thread::getCurrentThreadId();
    const int before = numAllocations;
    function();
    return numAllocations - before;
}

} // namespace

TEST_F (Allocation, NeverHappensInProcessBlock)
{
    juce::String made;
    juce::AudioBuffer<float> grown;
    // A count of zero means something only if both routes are seen, so these two controls come
    // first.
    ASSERT_GT (allocationsIn ([&] { made = juce::String (519); }), 0) << "operator new is not being counted";
    ASSERT_GT (allocationsIn ([&] { grown.setSize (2, 64); }), 0) << "malloc is not being counted";

    const std::array<juce::uint8, 64> systemExclusive {};
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 20, 100), 0);
    // With its two framing bytes this message has 66, too many for a MidiMessage to hold without
    // heap storage, so making one from it in processBlock would be counted.
    midi.addEvent (juce::MidiMessage::createSysExMessage (systemExclusive.data(), systemExclusive.size()), 0);

    test::FixedPlayHead playHead;
    playHead.position.setTimeInSeconds (3600.0);
    playHead.position.setTimeInSamples (0);
    processor.setPlayHead (&playHead);
    processor.setNonRealtime (true);

    for (const int numChannels : { 1, 2 })
    {
        test::prepare (processor, numChannels);

        for (const int numSamples : { 0, 1, 512, 3000 })
        {
            auto floats = test::makeNoise<float> (numChannels, numSamples);
            auto doubles = test::makeNoise<double> (numChannels, numSamples);

            // The remainders are 0, 1, 2 and 0 for the four lengths, so parameters change between
            // blocks and their ramps are measured too.
            for (const auto* id : { ParamIDs::drive, ParamIDs::bias, ParamIDs::inputTrim, ParamIDs::bypass })
                set (id, (float) (numSamples % 3));

            // Armed anew each time, so that learning controller 20 happens inside a counted call.
            processor.midiLearnMap.arm (ParamIDs::sag);

            EXPECT_EQ (allocationsIn ([&] { processor.processBlock (floats, midi); }), 0) << numSamples;
            EXPECT_EQ (allocationsIn ([&] { processor.processBlock (doubles, midi); }), 0) << numSamples;
        }
    }

    // Controller value 100 of 127 is 78.74 %, or 78.7 in steps of a tenth. It shows that the MIDI
    // was handled and not skipped.
    EXPECT_NEAR (get (ParamIDs::sag), 78.7, 0.01);
}
