/*
 * Fills the AVX2 and FMA3 table at compile time, so start-up runs none of its code.
 */
#include "engine/kernels/MakeKernels.h"

constinit const t519::core::Kernels t519::core::avx2Kernels = t519::kernels::makeKernels<xsimd::fma3<xsimd::avx2>>();
