#pragma once

namespace t519::core
{
/** What the chain's inner loops are compiled for. All give the same sound. */
enum class InstructionSet
{
    sse2, // every x86-64 has it
    avx2  // with FMA
};

bool isAvailable (InstructionSet instructionSet) noexcept;
InstructionSet bestInstructionSet() noexcept;
} // namespace t519::core
