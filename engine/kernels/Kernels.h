#pragma once

#include "engine/InstructionSet.h"

// The chain's inner loops are written once, in this folder's headers, and compiled once for each instruction set.
// This is what they are handed: bare records without functions, for the reason given in Lanes.h.

namespace t519::core
{
/** The pilot at sample i of a run is startSine * cosines[i] + startCosine * sines[i]. */
struct PilotRun
{
    double startSine, startCosine;
    const double *sines, *cosines;
};

struct ModemRun
{
    double *left, *right;         // read by the encoder, written by the receiver
    double *inPhase, *quadrature; // written by the encoder, read by the receiver
    const double *depth, *gain;
    int numSamples;
    bool stereo;
};

struct EncoderWarnings
{
    bool carrierCutoff, negativeLimit, stereoOverload;
};
} // namespace t519::core

namespace t519::stage
{
/** The share of the way to its goal that each slow quantity covers in one sample. */
struct ModulatorRates
{
    double sagAttack, sagRelease, thermal, thermalMean, peakRelease;
};

struct ModulatorState
{
    double thermalA, thermalB; // the temperatures of the two tubes
    double thermalMean;        // their long mean
    double sagFollower;        // the level of the output, as the supply feels it
    double peak;               // of the modulation, decaying
    double supplyDrop;         // relative, at the last sample
};

struct ModulatorRun
{
    double *inPhase, *quadrature;
    const double *sag, *bias, *mismatch;
    const double* tubePlanes; // laid out as TubeTable says
    double carrierLevel;      // 1 but for the drift
    double negWarnThreshold;
    int numSamples; // from 1 to maxRunLength
};

struct ModulatorWarnings
{
    bool negativeClip, positivePeak, negativeWarn;
};
} // namespace t519::stage

namespace t519::core
{
struct Kernels
{
    /** output[i] is the sum of taps[k] * input[i + k]. It may overshoot numSamples, up to maxRunLength outputs. */
    void (*convolve) (const double* taps, int numTaps, const double* input, double* output, int numSamples) noexcept;

    void (*decibelsToGains) (const double* decibels, double* gains, int numSamples) noexcept;
    EncoderWarnings (*encode) (ModemRun, PilotRun) noexcept;
    void (*receive) (ModemRun, PilotRun) noexcept;

    stage::ModulatorWarnings (*modulate) (const stage::ModulatorRun&, const stage::ModulatorRates&,
                                          stage::ModulatorState&) noexcept;
};

extern const Kernels sse2Kernels, avx2Kernels;

/** The set must be available. */
const Kernels& kernelsFor (InstructionSet instructionSet) noexcept;
} // namespace t519::core
