/*
 * Measures the whole plugin processor without its editor: playing audio in floats and doubles,
 * creating instances, preparing again, and restoring a large saved state. Playing and creating
 * start from makeReadyInstance, which sets an instance up as a host would. Where memory matters,
 * the heap is read before and after the loop and the difference is shown as a counter. Only the
 * first instance is timed in processes of its own, since later ones may find work already done.
 */
#include "benchmarks/FreshProcess.h"
#include "benchmarks/Programme.h"
#include "processor/PluginProcessor.h"
#include "tests/support/HandWritten.h"

#include <malloc.h>

namespace
{
constexpr int usualBlockSize = 512;

// The rate and block size are set before prepareToPlay, as JUCE's own wrappers do, so that the
// processor's getters already agree with the arguments.
std::unique_ptr<PluginProcessor> makeReadyInstance (int blockSize = usualBlockSize)
{
    auto processor = std::make_unique<PluginProcessor>();
    processor->setRateAndBufferSizeDetails (bench::sampleRate, blockSize);
    processor->prepareToPlay (bench::sampleRate, blockSize);
    return processor;
}

enum class Level
{
    steady,
    fading // through every magnitude that a double has, the denormal ones included, into silence
};

template <typename Sample>
void playProgramme (benchmark::State& state, Level level)
{
    const auto blockSize = static_cast<int> (state.range (0));
    const auto processor = makeReadyInstance (blockSize);

    // Sag, bias and mismatch are fractions in bench but percentages as parameters: a sag of 0.5
    // becomes 50.
    const std::pair<const char*, double> settings[] = { { ParamIDs::drive, bench::driveDb },
                                                        { ParamIDs::sag, 100.0 * bench::sag },
                                                        { ParamIDs::bias, 100.0 * bench::bias },
                                                        { ParamIDs::mismatch, 100.0 * bench::mismatch } };

    for (const auto& [id, value] : settings)
    {
        auto* parameter = processor->apvts.getParameter (id);
        // setValueNotifyingHost takes a value from 0 to 1, hence the conversion from the
        // parameter's own units.
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (static_cast<float> (value)));
    }

    // The fade covers 360 decades, while the smallest double is near 5e-324. Halfway, at sample
    // 16384, the gain is 1e-180; it turns denormal near sample 28000 and is 0 from about 29500 on.
    // When steady, the exponent is 0 and the gain 1.
    const auto decadesPerSample = level == Level::fading ? 360.0 / bench::programmeLength : 0.0;
    const auto programme = bench::makeProgramme();
    juce::AudioBuffer<Sample> input (2, bench::programmeLength), block (2, blockSize);
    juce::MidiBuffer midi;

    for (std::size_t side = 0; side < programme.size(); ++side)
        for (int i = 0; const auto sample : programme[side])
        {
            const auto gain = std::pow (10.0, -decadesPerSample * i);
            input.setSample (static_cast<int> (side), i++, static_cast<Sample> (sample * gain));
        }

    for ([[maybe_unused]] auto iteration : state)
        for (int start = 0; start < bench::programmeLength; start += blockSize)
        {
            // processBlock overwrites its buffer, so each block is copied from the input, which
            // stays intact for the next iteration. The copying is part of the time.
            for (const auto side : { 0, 1 })
                block.copyFrom (side, 0, input, side, start, blockSize);

            processor->processBlock (block, midi);
        }

    bench::reportSpeed (state);
}

void processFloats (benchmark::State& state)
{
    playProgramme<float> (state, Level::steady);
}

void processDoubles (benchmark::State& state, Level level)
{
    playProgramme<double> (state, level);
}

double firstInstance()
{
    // Lives outside the timed work, so that destroying the instance is not counted.
    std::unique_ptr<PluginProcessor> processor;
    return bench::secondsTakenBy ([&] { processor = makeReadyInstance(); });
}

double heapBytesInUse()
{
    const auto heap = mallinfo2();
    // glibc counts large blocks, which it maps one by one, in hblkhd and not in uordblks, so both
    // are needed.
    return static_cast<double> (heap.uordblks + heap.hblkhd);
}

void laterInstance (benchmark::State& state)
{
    std::vector<std::unique_ptr<PluginProcessor>> instances;
    // The first instance is made before the heap is read, so whatever instances share is already
    // paid for and stays out of bytes_each.
    instances.push_back (makeReadyInstance());
    const auto bytesBefore = heapBytesInUse();

    for ([[maybe_unused]] auto iteration : state)
        instances.push_back (makeReadyInstance());

    // kAvgIterations divides the growth by the number of iterations, here the 100 registered
    // below.
    state.counters["bytes_each"] = { heapBytesInUse() - bytesBefore, benchmark::Counter::kAvgIterations };
}

void repeatedPrepareToPlay (benchmark::State& state)
{
    const auto processor = makeReadyInstance();

    for ([[maybe_unused]] auto iteration : state)
        processor->prepareToPlay (bench::sampleRate, usualBlockSize);
}

enum class Filler
{
    attribute, // one long attribute full of character references, as a host that appends might write
    elements   // as many elements as are read, each with an attribute, which fill the block
};

/** The largest state that is read, and what the instance then holds of it. */
void restoreState (benchmark::State& state, Filler filler)
{
    constexpr size_t largest = 16 << 20;
    const std::string params = R"(<T519><PARAM id="kv_t519_drive_s" value="12"/>)";
    std::string xml = params;

    // Each round adds 10 characters and the ending 10 more, so the text stops at least 21 bytes
    // short of 16 MiB, before wrapXml adds its own.
    if (filler == Filler::attribute)
        for (xml += R"(<later note=")"; xml.size() < largest - 40;)
            xml += "voice&#10;";
    else if (filler == Filler::elements)
        for (int element = 0; element < 250'000; ++element)
            xml += R"(<a v=")" + std::string (56, 'x') + R"("/>)";

    xml += filler == Filler::attribute ? R"("/></T519>)" : "</T519>";
    const auto block = test::wrapXml (juce::String::fromUTF8 (xml.data(), (int) xml.size()));
    PluginProcessor processor;
    // Read once the text, the block and the processor exist, so that only what restoring leaves
    // behind is counted.
    const auto before = heapBytesInUse();

    for ([[maybe_unused]] auto iteration : state)
        processor.setStateInformation (block.getData(), (int) block.getSize());

    // Without this check, a state that was turned down would pass for a very fast restore.
    if (processor.getParameterValue ("kv_t519_drive_s") != 12.0f)
        state.SkipWithError ("the parameters were not read");

    state.counters["blockMiB"] = (double) block.getSize() / (1 << 20);
    // Not divided by the iterations: this is what the one processor holds after all the restores.
    state.counters["heapMiBKept"] = (heapBytesInUse() - before) / (1 << 20);
}

BENCHMARK (processFloats)->Apply (bench::inBlocks);
BENCHMARK_CAPTURE (processDoubles, steady, Level::steady)->Apply (bench::inBlocks);
BENCHMARK_CAPTURE (processDoubles, fading, Level::fading)->Apply (bench::inBlocks);
const bench::InFreshProcess firstInstanceBenchmark ("firstInstance", firstInstance);
// The fixed count limits how many instances are alive at once to 101.
BENCHMARK (laterInstance)->Iterations (100)->Unit (benchmark::kMillisecond);
BENCHMARK (repeatedPrepareToPlay)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (restoreState, attribute, Filler::attribute)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (restoreState, elements, Filler::elements)->Unit (benchmark::kMillisecond);
} // namespace
