#include "engine/InstructionSet.h"

#include <xsimd/xsimd.hpp>

#if defined(_MSC_VER)
#include <intrin.h>
#endif

namespace t519::core
{
namespace
{
/** AVX can be switched off in the operating system. The processor then still lists it, and xsimd 8 looks no further. */
bool systemAllowsAvx() noexcept
{
#if defined(_MSC_VER)
    constexpr int hasStateRegister = 1 << 27;
    constexpr unsigned int savesSseAndAvx = 0b110;

    int features[4] {};
    __cpuid (features, 1);
    return (features[2] & hasStateRegister) != 0 && (_xgetbv (0) & savesSseAndAvx) == savesSseAndAvx;
#else
    __builtin_cpu_init();
    return __builtin_cpu_supports ("avx") != 0;
#endif
}
} // namespace

bool isAvailable (InstructionSet instructionSet) noexcept
{
    static const bool hasAvx2 = xsimd::available_architectures().fma3_avx2 != 0 && systemAllowsAvx();
    return instructionSet == InstructionSet::sse2 || hasAvx2;
}

InstructionSet bestInstructionSet() noexcept
{
    return isAvailable (InstructionSet::avx2) ? InstructionSet::avx2 : InstructionSet::sse2;
}
} // namespace t519::core
