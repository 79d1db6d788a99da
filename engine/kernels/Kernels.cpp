/*
 * Picks the table of kernels, with SSE2 for anything but AVX2.
 */
#include "engine/kernels/Kernels.h"

namespace t519::core
{
const Kernels& kernelsFor (InstructionSet instructionSet) noexcept
{
    return instructionSet == InstructionSet::avx2 ? avx2Kernels : sse2Kernels;
}
} // namespace t519::core
