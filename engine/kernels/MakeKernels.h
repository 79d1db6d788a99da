/*
 * Builds at compile time the table of kernel functions for one instruction set, each instantiated
 * for that architecture's batch of doubles.
 */
#pragma once

#include "engine/kernels/Convolution.h"
#include "engine/kernels/Modem.h"
#include "engine/kernels/Modulator.h"

namespace t519::kernels
{
template <typename Architecture>
consteval core::Kernels makeKernels()
{
    using Batch = xsimd::batch<double, Architecture>;

    return { .convolve = convolve<Batch>,
             .decibelsToGains = decibelsToGains<Batch>,
             .encode = encode<Batch>,
             .receive = receive<Batch>,
             .modulate = Modulator<Batch>::modulate };
}
} // namespace t519::kernels
