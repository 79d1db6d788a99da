#pragma once

namespace t519::stage
{
/** The position of the Bias control, from 0 to 1, at which the grids rest exactly at cut-off. */
constexpr double classBPosition = 0.25;

/** One of the modulator's two triodes. Volts and amperes. */
struct TriodeCoefficients
{
    double mu = 45.0;
    double currentScale = 0.05;
    double softness = 11.0;    // width of the cut-off
    double plateKnee = 8000.0; // the plate voltage at which half the current flows
    double gridOnset = 0.0;    // the grid voltage at which grid current starts
    double gridCurrentScale = 0.002;
};

/** The push-pull circuit around the pair. Volts and ohms. */
struct CircuitCoefficients
{
    double supply = 12000.0;
    double loadScale = 700.0;  // plate swing for each ampere by which the tubes differ
    double inputSwing = 250.0; // grid swing at full modulation
    double gridResistance = 50.0;
    double outputScale = 12000.0;
    double biasLow = 8.0;    // the grids' distance from cut-off with Bias at 0 %
    double biasHigh = -12.0; // and with Bias at 100 %
    double mismatch = 0.5;   // how much stronger one tube of the mismatched pair is, and how much weaker the other
};

struct TubeModelCoefficients
{
    TriodeCoefficients triode;
    CircuitCoefficients circuit;
};
} // namespace t519::stage
