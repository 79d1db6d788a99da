#pragma once

#include "engine/kernels/Kernels.h"
#include "engine/Run.h"

#include <vector>

namespace t519::core
{
/** Filters a run at a time: write the samples to input(), then call process(). */
class FirFilter
{
public:
    explicit FirFilter (InstructionSet instructionSet) noexcept : kernels (kernelsFor (instructionSet)) {}

    /** At least one coefficient must differ from 0. Zeros at either end cost nothing. Also clears. */
    void setKernel (const std::vector<double>& coefficients);

    void clear() noexcept;

    /** Has room for maxRunLength samples. */
    double* input() noexcept { return history.data() + memory; }

    void process (int numSamples, RunBuffer& output) noexcept;

private:
    const Kernels& kernels;
    std::vector<double> kernel; // in reverse order

    // The inputs that still count, followed by the new run, so that every output is taken from one contiguous stretch.
    std::vector<double> history;
    int memory = 0;
};
} // namespace t519::core
