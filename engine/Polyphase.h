#pragma once

#include "engine/FirFilter.h"

namespace t519::core
{
/** Doubles the sample rate. The even taps make the even outputs and the odd taps the odd ones. */
class PolyphaseInterpolator
{
public:
    explicit PolyphaseInterpolator (InstructionSet set) noexcept : phase0 (set), phase1 (set) {}

    /** The taps are those of a low-pass at the higher rate. Also clears. */
    void setKernel (const std::vector<double>& taps);
    void clear() noexcept;

    /** Writes two outputs for each input. The arrays may be the same. */
    void process (const double* input, double* output, int numInputs) noexcept;

private:
    FirFilter phase0, phase1;
};

/** Halves the sample rate, working out only the samples that are kept. */
class PolyphaseDecimator
{
public:
    explicit PolyphaseDecimator (InstructionSet set) noexcept : phase0 (set), phase1 (set) {}

    /** The taps are those of a low-pass at the higher rate. Also clears. */
    void setKernel (const std::vector<double>& taps);
    void clear() noexcept;

    /** Reads two inputs for each output. The arrays may be the same. */
    void process (const double* input, double* output, int numOutputs) noexcept;

private:
    FirFilter phase0, phase1;
};
} // namespace t519::core
