/*
 * Drives either of two engine and stage pairs through the same calls, so a test can run both with
 * equal settings. set() splits the settings between engine and stage, and prepare() applies them
 * before it prepares the engine.
 */
#pragma once

#include "engine/ModulatorStage.h"
#include "engine/TransmitterEngine.h"
#include "tests/support/plain/PlainChain.h"

namespace test
{
struct ChainSettings
{
    bool stereo = false;
    double depth = 0.95, driveDb = 0.0;
    double sag = 0.0, bias = 0.0, mismatch = 0.0, warnThreshold = 0.95;
};

/** An engine with its stage plugged in, as the processor has them. */
template <typename Engine, typename Stage>
struct Chain
{
    template <typename... Arguments>
    explicit Chain (Arguments... arguments) : engine (arguments...), stage (arguments...)
    {
        // The engine points at the member beside it, so a Chain has to stay where it was built.
        engine.setStage (&stage);
    }

    void set (const ChainSettings& settings)
    {
        engine.setTargets (settings.depth, settings.driveDb, settings.stereo);
        stage.applyTargets (settings.sag, settings.bias, settings.mismatch, settings.warnThreshold);
    }

    void prepare (const ChainSettings& settings, double sampleRate, int maxBlockSize)
    {
        // Targets come first, because preparing makes smoothed values jump to them.
        set (settings);
        engine.prepare (sampleRate, maxBlockSize);
    }

    Engine engine;
    Stage stage;
};

using ShippedChain = Chain<t519::core::TransmitterEngine, t519::stage::ModulatorStage>;
using PlainChain = Chain<t519::plain::TransmitterEngine, t519::plain::ModulatorStage>;
} // namespace test
