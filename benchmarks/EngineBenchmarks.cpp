/*
 * Measures the audio engine without the plugin around it: a plain chain beside the shipped one in
 * its instruction sets, the building of their tube tables, and jumps in the song position. Both
 * chains go through the same playProgramme, with the same settings and input, so their x_realtime
 * figures can be compared directly.
 */
#include "benchmarks/Programme.h"
#include "engine/TubeTable.h"
#include "tests/support/plain/Chain.h"

namespace
{
using t519::core::InstructionSet;

enum class Knobs
{
    still,
    moving
};

// Any chain will do that has prepare, set and an engine with process. The block size must divide
// programmeLength, or the last block would read past the end of the input.
template <typename Chain>
void playProgramme (benchmark::State& state, Chain& chain, Knobs knobs)
{
    const test::ChainSettings settings {
        .stereo = true, .driveDb = bench::driveDb, .sag = bench::sag, .bias = bench::bias, .mismatch = bench::mismatch
    };
    const auto blockSize = static_cast<int> (state.range (0));
    const auto input = bench::makeProgramme();
    // Output goes to buffers of its own, so every iteration plays the same untouched input.
    std::vector<double> left (static_cast<std::size_t> (blockSize)), right (left);
    chain.prepare (settings, bench::sampleRate, blockSize);

    for ([[maybe_unused]] auto iteration : state)
        for (int start = 0; start < bench::programmeLength; start += blockSize)
        {
            // Starts from the original settings in each block, so the changes do not pile up. At
            // block size 512 the last block starts at 32256 and scales each value by about 0.902.
            auto now = settings;

            if (knobs == Knobs::moving)
                for (auto* value : { &now.depth, &now.driveDb, &now.sag, &now.bias, &now.mismatch })
                    *value *= 1.0 - 0.1 * start / bench::programmeLength;

            chain.set (now);
            chain.engine.process (input[0].data() + start, input[1].data() + start, left.data(), right.data(),
                                  blockSize);
            // Makes the compiler treat the output as read, so it cannot drop the work.
            benchmark::ClobberMemory();
        }

    bench::reportSpeed (state);
}

void plainChain (benchmark::State& state)
{
    test::PlainChain chain;
    playProgramme (state, chain, Knobs::still);
}

void shippedChain (benchmark::State& state, InstructionSet instructionSet, Knobs knobs)
{
    // Checked before the chain is built, so a processor without these instructions reports an
    // error instead of running them.
    if (! isAvailable (instructionSet))
        return state.SkipWithError ("this processor lacks the instruction set");

    test::ShippedChain chain (instructionSet);
    playProgramme (state, chain, knobs);
}

void plainTableBuild (benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize (t519::plain::TubeTable {});
}

void shippedTableBuild (benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize (t519::stage::TubeTable { {} });
}

/** The dearest kind of jump: one after which the drift's corrector has to be replayed. */
void songPositionJump (benchmark::State& state)
{
    t519::stage::CarrierDrift drift;
    double seconds = 86400.0;

    for ([[maybe_unused]] auto iteration : state)
    {
        // Steps back 7 s each time, from 86400 to 86393 and so on, so the position never simply
        // runs on. After 11829 steps it stands at 3597, and the next iteration returns to 86400.
        seconds = seconds > 3600.0 ? seconds - 7.0 : 86400.0;
        drift.setTime (seconds);
        benchmark::DoNotOptimize (drift.next (1));
    }
}
} // namespace

BENCHMARK (plainChain)->Apply (bench::inBlocks);
BENCHMARK_CAPTURE (shippedChain, avx2, InstructionSet::avx2, Knobs::still)->Apply (bench::inBlocks);
BENCHMARK_CAPTURE (shippedChain, avx2_automated, InstructionSet::avx2, Knobs::moving)->Apply (bench::inBlocks);
BENCHMARK_CAPTURE (shippedChain, sse2, InstructionSet::sse2, Knobs::still)->Apply (bench::inBlocks);
BENCHMARK (plainTableBuild)->Unit (benchmark::kMillisecond);
BENCHMARK (shippedTableBuild)->Unit (benchmark::kMillisecond);
BENCHMARK (songPositionJump)->Unit (benchmark::kMicrosecond);
