/*
 * Runs the audio path: host blocks of either sample type are converted to double in wetBuffer,
 * processed there and written back. prepareToPlay sizes the buffers and snaps the smoothers, and
 * only then does processHostBlock do more than read MIDI. It splits the host's block into chunks
 * that fit, and processBlockInternal takes each one through dry delay, input trim, engine, mix,
 * scope and meters, in that order. Control values come from parameterMirrors, with defeatMask
 * replacing chosen ones by neutral values. The callback lock keeps prepareToPlay and reset from
 * changing buffers or delay state in the middle of a block.
 */
#include "engine/SafeSample.h"
#include "processor/PluginProcessor.h"

namespace
{

constexpr int numSides = 2;
constexpr double percent = 0.01;
// The whole span of a trim knob, from -12 to +12 dB.
constexpr double trimRangeDb = 24.0;
constexpr double bypassFadeSeconds = 0.005;
constexpr double scopePairsPerSecond = 6000.0;

// The mix knob counts the dry share, so the weight of the processed signal runs the other way: 0
// gives 1.0, 25 gives 0.75 and 100 gives 0.0.
double processedWeight (double mixPercent) noexcept
{
    return 1.0 - mixPercent / 100.0;
}

/** Steps a trim's ramp. The power function is only called while it moves. */
void stepTrim (GainSmoother& decibels, double& gain) noexcept
{
    if (decibels.isRamping())
        gain = juce::Decibels::decibelsToGain (decibels.next());
}

// Sets the gain along with the smoother, because stepTrim leaves the gain alone while nothing
// ramps and an old value would stay in use.
void snapTrim (GainSmoother& decibels, double& gain, double value) noexcept
{
    decibels.snapTo (value);
    gain = juce::Decibels::decibelsToGain (value);
}

/** Every field is empty when the host tells nothing. */
TransportWatch::Position positionOf (const juce::AudioPlayHead* playHead)
{
    const TransportWatch::Position unknown;
    return playHead != nullptr ? playHead->getPosition().orFallback (unknown) : unknown;
}

// Reads the bytes where they lie: making a juce::MidiMessage of a long event would allocate.
void applyControllers (const juce::MidiBuffer& midi, MidiLearnMap& map)
{
    // Masking the status byte with 0xf0 drops the channel, so a control change counts on all 16
    // channels: 0xb3 becomes 0xb0 and passes.
    for (const auto event : midi)
        if (event.numBytes == 3 && (event.data[0] & 0xf0) == 0xb0)
            map.handleController (event.data[1], event.data[2]);
}

} // namespace

void PluginProcessor::prepareToPlay (double sampleRate, int maximumBlockSize)
{
    // Brings the mirrors up to date with the parameter tree first, as the targets and snaps below
    // read the mirrors.
    for (const auto& id : parameterIds)
        parameterChanged (id, getParameterValue (id));

    {
        const juce::ScopedLock noBlockMeanwhile (getCallbackLock());

        // Some hosts prepare with zeros before they know their format.
        preparedBlockSize = sampleRate > 0.0 ? std::max (0, maximumBlockSize) : 0;

        // A size of 0 marks the processor as unprepared, and processHostBlock then leaves the
        // audio as it came.
        if (preparedBlockSize == 0)
            return;

        // There is no buffer to ask yet, so mono comes from the bus layout here, while
        // processBlockInternal goes by the buffer's channel count.
        applyDspParameters (getMainBusNumInputChannels() == 1, defeatMask);

        {
            const juce::ScopedLock lock (dspLock);
            engine.prepare (sampleRate, preparedBlockSize);
        }

        wetBuffer.setSize (numSides, preparedBlockSize);
        dryBuffer.setSize (numSides, preparedBlockSize);
        // Must follow engine.prepare, since the delay line is as long as the latency the engine
        // reports. restartAudio below clears the resized line and returns its position to 0, so
        // that it lies within the new length.
        dryDelay.setSize (numSides, engine.getLatencySamples());
        // One scope pair for this many samples: 48000 Hz gives 8, and 44100 Hz gives 7.35, rounded
        // to 7. The lower limit of 1 keeps feedScope's loop moving at low rates.
        scopeDecimation = std::max (1, juce::roundToInt (sampleRate / scopePairsPerSecond));

        preparedSampleRate = sampleRate;
        snapTrim (inputTrimSmoother, inputGain, parameterMirrors[inputTrimIndex]);
        snapTrim (outputTrimSmoother, outputGain, parameterMirrors[outputTrimIndex]);
        mixSmoother.snapTo (processedWeight (parameterMirrors[mixIndex]));
        bypassRamp.reset (sampleRate, bypassFadeSeconds);

        restartAudio();
    }

    // Outside the lock, as this calls the host.
    setLatencySamples (engine.getLatencySamples());
}

void PluginProcessor::reset()
{
    const juce::ScopedLock noBlockMeanwhile (getCallbackLock());

    restartAudio();
    inputMeanSquare = outputMeanSquare = 0.0;
}

// Forgets past audio without touching the meters or the trim and mix smoothers. The bypass fade
// jumps to its end, so nothing fades in from before the restart. Call it with the callback lock
// held, as prepareToPlay, reset and processHostBlock do.
void PluginProcessor::restartAudio()
{
    engine.reset();
    bypassRamp.setCurrentAndTargetValue (getBypassAmount());
    dryDelay.clear();
    dryDelayPosition = 0;
}

void PluginProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    processHostBlock (buffer, midi);
}

void PluginProcessor::processBlock (juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midi)
{
    processHostBlock (buffer, midi);
}

template <typename Sample>
void PluginProcessor::processHostBlock (juce::AudioBuffer<Sample>& buffer, const juce::MidiBuffer& midi)
{
    const juce::ScopedNoDenormals noDenormals;
    const juce::ScopedLock lock (getCallbackLock());

    // Before the early return, so that controllers still reach the map when there is no audio to
    // process.
    applyControllers (midi, midiLearnMap);

    if (preparedBlockSize == 0 || buffer.getNumChannels() == 0)
        return;

    const int numSamples = buffer.getNumSamples();
    const auto position = positionOf (getPlayHead());

    // After a jump the engine and the dry delay still hold sound from the old place in the song,
    // which would be heard at the new one.
    if (transportWatch.checkTransportJump (isNonRealtime(), position, numSamples, preparedSampleRate))
        restartAudio();

    // A block longer than promised is cut into chunks, since the buffers cannot grow here.
    for (int start = 0; start < numSamples; start += preparedBlockSize)
    {
        // The drift follows the song, so that a render drifts as the playback did.
        if (const auto songTime = position.getTimeInSeconds())
            stage.setSongTime (*songTime + start / preparedSampleRate);

        processBlockInternal (buffer, start, std::min (preparedBlockSize, numSamples - start));
    }
}

template <typename Sample>
void PluginProcessor::processBlockInternal (juce::AudioBuffer<Sample>& buffer, int start, int numSamples)
{
    const bool mono = buffer.getNumChannels() == 1;
    // Read once, so that the smoothers and the engine see the same mask throughout a chunk.
    const int defeated = defeatMask;

    for (int side = 0; side < numSides; ++side)
    {
        // A mono input fills both sides, so the steps below can work on two sides throughout. Only
        // the left one is written back in that case.
        const auto* input = buffer.getReadPointer (mono ? 0 : side, start);
        std::transform (input, input + numSamples, wetBuffer.getWritePointer (side), t519::core::safeSample);
    }

    // Taken before the input trim, so the input meter and the level match see the signal as it
    // arrived.
    const auto inputChunk = measure (wetBuffer, numSamples);

    delayDrySignal (numSamples);
    setSmootherTargets (defeated, numSamples);
    applyInputTrim (numSamples);
    runDsp (numSamples, mono, defeated);
    mixOutput (numSamples);

    feedScope (mono, numSamples);
    updateMeters (inputChunk, measure (wetBuffer, numSamples), numSamples);

    for (int side = 0; side < (mono ? 1 : numSides); ++side)
    {
        const auto* output = wetBuffer.getReadPointer (side);
        std::transform (output, output + numSamples, buffer.getWritePointer (side, start),
                        [] (double sample) { return (Sample) sample; });
    }
}

// Delays the untrimmed input by the engine's latency, so that dry and processed sound line up in
// mixOutput. The ring is exactly as long as the delay: each swap takes out the oldest samples and
// leaves the new ones in their place. With a length of 10, position 7 and 8 samples, the runs are
// 3 and 5, and the position ends at 5. With no latency the copy is used as it is.
void PluginProcessor::delayDrySignal (int numSamples)
{
    for (int side = 0; side < numSides; ++side)
        dryBuffer.copyFrom (side, 0, wetBuffer, side, 0, numSamples);

    const int dryDelayLength = dryDelay.getNumSamples();

    for (int done = 0; dryDelayLength > 0 && done < numSamples;)
    {
        const int run = std::min (numSamples - done, dryDelayLength - dryDelayPosition);

        for (int side = 0; side < numSides; ++side)
        {
            auto* dry = dryBuffer.getWritePointer (side, done);
            std::swap_ranges (dry, dry + run, dryDelay.getWritePointer (side, dryDelayPosition));
        }

        done += run;
        dryDelayPosition = (dryDelayPosition + run) % dryDelayLength;
    }
}

// The neutral value is 0 for every knob but depth, where it is fullDepth. For the mix, 0 means the
// processed signal alone.
double PluginProcessor::knobValue (ParameterIndex index, bool isDefeated) const
{
    const float neutral = index == depthIndex ? fullDepth : 0.0f;
    return isDefeated ? neutral : parameterMirrors[index].load();
}

double PluginProcessor::getBypassAmount() const
{
    return parameterMirrors[bypassIndex] > 0.5f ? 1.0 : 0.0;
}

// The trims are smoothed in decibels and the mix as a weight from 0 to 1, hence the different
// ranges.
void PluginProcessor::setSmootherTargets (int defeated, int numSamples)
{
    const auto aim = [&] (GainSmoother& smoother, double target, double range)
    {
        smoother.setTarget (target, range, preparedSampleRate);
        smoother.countSamples (numSamples);
    };

    aim (inputTrimSmoother, knobValue (inputTrimIndex, defeated & DefeatBit::inputTrim), trimRangeDb);
    aim (outputTrimSmoother, knobValue (outputTrimIndex, defeated & DefeatBit::outputTrim), trimRangeDb);
    aim (mixSmoother, processedWeight (knobValue (mixIndex, defeated & DefeatBit::mix)), 1.0);
    bypassRamp.setTargetValue (getBypassAmount());
}

void PluginProcessor::applyInputTrim (int numSamples)
{
    auto* left = wetBuffer.getWritePointer (0);
    auto* right = wetBuffer.getWritePointer (1);

    for (int i = 0; i < numSamples; ++i)
    {
        stepTrim (inputTrimSmoother, inputGain);
        left[i] *= inputGain;
        right[i] *= inputGain;
    }
}

void PluginProcessor::applyDspParameters (bool mono, int defeated)
{
    engine.setTargets (knobValue (depthIndex, defeated & DefeatBit::depth),
                       knobValue (driveIndex, defeated & DefeatBit::drive), ! mono);

    stage.applyTargets (knobValue (sagIndex, defeated & DefeatBit::sag) * percent,
                        knobValue (biasIndex, defeated & DefeatBit::bias) * percent,
                        knobValue (mismatchIndex, defeated & DefeatBit::mismatch) * percent, negWarnPercent * percent);
}

void PluginProcessor::runDsp (int numSamples, bool mono, int defeated)
{
    auto* left = wetBuffer.getWritePointer (0);
    auto* right = wetBuffer.getWritePointer (1);

    applyDspParameters (mono, defeated);
    // The engine works in place: the same pointers serve as input and output.
    engine.process (left, right, left, right, numSamples);
}

void PluginProcessor::mixOutput (int numSamples)
{
    auto* const* wet = wetBuffer.getArrayOfWritePointers();
    const auto* const* dry = dryBuffer.getArrayOfReadPointers();

    for (int i = 0; i < numSamples; ++i)
    {
        // The smoothers step once per sample, outside the loop over the sides, so that both sides
        // get the same gains.
        const double weight = mixSmoother.next();
        const double bypassed = bypassRamp.getNextValue();
        stepTrim (outputTrimSmoother, outputGain);

        for (int side = 0; side < numSides; ++side)
        {
            const double line = dry[side][i];
            // The output trim scales the blend, dry share included, but not the bypassed signal.
            // With dry 0.2, wet 0.6, weight 0.75 and a gain of 1, mixed is 0.5; halfway through
            // the bypass fade the result is 0.35.
            const double mixed = (line + weight * (wet[side][i] - line)) * outputGain;

            // Once the fade is over the dry signal passes bit for bit.
            wet[side][i] = bypassed >= 1.0 ? line : mixed + (line - mixed) * bypassed;
        }
    }
}
