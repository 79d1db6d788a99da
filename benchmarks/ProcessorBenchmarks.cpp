#include "benchmarks/FreshProcess.h"
#include "benchmarks/Programme.h"
#include "processor/PluginProcessor.h"

#include <malloc.h>

namespace
{
constexpr int usualBlockSize = 512;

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

    const std::pair<const char*, double> settings[] = { { ParamIDs::drive, bench::driveDb },
                                                        { ParamIDs::sag, 100.0 * bench::sag },
                                                        { ParamIDs::bias, 100.0 * bench::bias },
                                                        { ParamIDs::mismatch, 100.0 * bench::mismatch } };

    for (const auto& [id, value] : settings)
    {
        auto* parameter = processor->apvts.getParameter (id);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (static_cast<float> (value)));
    }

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
    std::unique_ptr<PluginProcessor> processor;
    return bench::secondsTakenBy ([&] { processor = makeReadyInstance(); });
}

double heapBytesInUse()
{
    const auto heap = mallinfo2();
    return static_cast<double> (heap.uordblks + heap.hblkhd);
}

void laterInstance (benchmark::State& state)
{
    std::vector<std::unique_ptr<PluginProcessor>> instances;
    instances.push_back (makeReadyInstance());
    const auto bytesBefore = heapBytesInUse();

    for ([[maybe_unused]] auto iteration : state)
        instances.push_back (makeReadyInstance());

    state.counters["bytes_each"] = { heapBytesInUse() - bytesBefore, benchmark::Counter::kAvgIterations };
}

void repeatedPrepareToPlay (benchmark::State& state)
{
    const auto processor = makeReadyInstance();

    for ([[maybe_unused]] auto iteration : state)
        processor->prepareToPlay (bench::sampleRate, usualBlockSize);
}

BENCHMARK (processFloats)->Apply (bench::inBlocks);
BENCHMARK_CAPTURE (processDoubles, steady, Level::steady)->Apply (bench::inBlocks);
BENCHMARK_CAPTURE (processDoubles, fading, Level::fading)->Apply (bench::inBlocks);
const bench::InFreshProcess firstInstanceBenchmark ("firstInstance", firstInstance);
BENCHMARK (laterInstance)->Iterations (100)->Unit (benchmark::kMillisecond);
BENCHMARK (repeatedPrepareToPlay)->Unit (benchmark::kMillisecond);
} // namespace
