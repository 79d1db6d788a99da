/*
 * Instantiates the shared kernel templates with SSE2 batches, as a compile-time constant.
 */
#include "engine/kernels/MakeKernels.h"

constinit const t519::core::Kernels t519::core::sse2Kernels = t519::kernels::makeKernels<xsimd::sse2>();
