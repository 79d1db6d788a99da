#pragma once

#include "engine/ModulatorStage.h"
#include "engine/TransmitterEngine.h"
#include "platform/JuceCompat.h"
#include "processor/ABSlotManager.h"
#include "processor/DisplaySettings.h"
#include "processor/GainSmoother.h"
#include "processor/ParamIDs.h"
#include "processor/storage/Identity.h"
#include "processor/storage/MidiLearnMap.h"
#include "processor/storage/PresetRecord.h"
#include "processor/TransportWatch.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>

/** One instance of the plug-in. It never calls the editor: the editor polls the public atomics.
    In JUCE 8, juce::AudioProcessor brings juce::AAXClientExtensions as a base; naming it here too would be ambiguous.
*/
class PluginProcessor final : public juce::AudioProcessor,
                              private juce::AudioProcessorValueTreeState::Listener,
                              private juce::MultiTimer
{
    // Declared ahead of apvts, whose construction needs them.
    enum ParameterIndex : size_t
    {
        depthIndex,
        driveIndex,
        sagIndex,
        biasIndex,
        mismatchIndex,
        inputTrimIndex,
        outputTrimIndex,
        mixIndex,
        bypassIndex,
        dumpInfoIndex,
        numParameters
    };

    static constexpr float fullDepth = 0.95f;

    juce::StringArray parameterIds;

    // The plain values, written on whichever thread sets a parameter and read by the audio thread.
    std::array<std::atomic<float>, numParameters> parameterMirrors { fullDepth };

public:
    PluginProcessor();
    ~PluginProcessor() override;

    //== Identity ======================================================================================================
    const juce::String getName() const override { return kPluginName; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool supportsDoublePrecisionProcessing() const override { return true; }
    bool isBusesLayoutSupported (const BusesLayout&) const override;
    juce::AudioProcessorParameter* getBypassParameter() const override;

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    // Hosts list the one program too, and want it named.
    const juce::String getProgramName (int) override { return "Default"; }
    void changeProgramName (int, const juce::String&) override {}

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override; // ui/editor/PluginEntry.cpp

    //== Parameters: PluginProcessorParameters.cpp =====================================================================
    /** The current plain value, or 0 for an identifier that names no parameter. */
    float getParameterValue (juce::StringRef id) const;

    /** The current plain value of every parameter, Bypass and Dump Info included. */
    ABSlotManager::ValueMap getParameterValues() const;

    /** For parameters and attachments. Leave its `state` alone: the host may be replacing it on another thread. */
    juce::AudioProcessorValueTreeState apvts;

    MidiLearnMap midiLearnMap;

    //== Audio: PluginProcessorAudio.cpp ===============================================================================
    void prepareToPlay (double sampleRate, int maximumBlockSize) override;
    void releaseResources() override {}
    void reset() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    void processBlock (juce::AudioBuffer<double>&, juce::MidiBuffer&) override;

    // The editor touches only their atomic meters and flags.
    t519::core::TransmitterEngine engine;
    t519::stage::ModulatorStage stage;

    /** DefeatBit values, written by the editor while the user isolates a knob. */
    std::atomic<int> defeatMask { 0 };

    //== Meters: PluginProcessorMeters.cpp =============================================================================
    /** RMS over 50 ms; 1 is full scale. */
    std::atomic<float> inputLevel { 0.0f }, outputLevel { 0.0f };

    /** The highest sample since the editor last exchanged it for 0. */
    std::atomic<float> inputPeak { 0.0f }, outputPeak { 0.0f };

    /** The change of Output Trim that would bring the output's power back to the input's. */
    std::atomic<float> matchDb { 0.0f };
    std::atomic<bool> matchResetRequested { false };

    static constexpr int scopePairs = 4096;

    /** Interleaved (x, y) pairs, to be copied with relaxed loads; a pair may be overwritten meanwhile. */
    std::array<std::atomic<float>, 2 * scopePairs> scopeRing {};
    std::atomic<int> scopeWriteIndex { 0 };
    std::atomic<int> scopeMode { ScopeMode::none };

    /** How many pairs were written since scopeMode last changed, at most scopePairs. */
    std::atomic<int> scopeFill { 0 };

    //== The host's state: PluginProcessorState.cpp. Any thread but the audio thread ===================================
    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** True until a state unlike a new instance's is restored, or an editor stores its width. */
    bool isFreshInstance() const;

    /** True when a restored state or an editor gave the window width. */
    bool holdsWindowWidth() const;

    /** Sets windowWidth and makes it part of the state. */
    void storeWindowWidth (int width);

    std::atomic<int> windowWidth { kMinWindowWidth };
    std::atomic<float> negWarnPercent { kHighestNegWarnPercent };
    std::atomic<float> vuCalDb { kVuCalLevels.front() };
    std::atomic<int> scopeView { ScopeView::dots };

    /** Grows with every restore; the editor watches it. */
    std::atomic<int> stateLoadCounter { 0 };

    /** Set by the editor when it changes one of the settings above, and passed to the host by its next tick. */
    bool nonParameterStateChanged = false;

    //== Presets: PluginProcessorPresets.cpp. Message thread ===========================================================
    PresetRecord capturePreset (const juce::String& name, const juce::String& note) const;
    PresetRecord captureStateWithoutBypass() const;

    /** Applies the record, with the default for every knob that it lacks, and seeds both A/B slots with the name and
        the preset file, if any, that it came from. */
    void applyPreset (const PresetRecord&, const juce::String& name, const juce::File& preset = {});

    /** The values that applyPreset would leave, as the knobs hold them: they keep only so many steps. */
    ABSlotManager::ValueMap valuesOnceApplied (const PresetRecord&) const;

    /** Sets the record's parameters, each in a gesture of its own, and leaves the others alone. */
    void applyValues (const PresetRecord&);

    void loadStartupDefaultOnce();

    /** Why the startup Default could not be written. Only the first call gets it. */
    juce::String takeStartupMessage();

    // The loaded preset is the one that the slot on show names.

    /** Also records the file's modification time, by which a later save notices a change on disk. */
    void setLoadedPreset (const juce::File&, const juce::String& name);

    juce::String getLoadedPresetName() const;
    juce::File getLoadedPresetFile() const;
    juce::int64 getLoadedPresetMtime() const;

    /** The file that a restored state named in vain, for as long as the slot on show names it. */
    juce::File getMissingPresetFile() const;

    ABSlotManager abSlots { *this, stateLock };

private:
    /** Seeds the A/B slots on the message thread after a restore on another. */
    class SlotSeeder final : public juce::AsyncUpdater
    {
    public:
        explicit SlotSeeder (PluginProcessor& processor) : owner (processor) {}
        void handleAsyncUpdate() override;

    private:
        PluginProcessor& owner;
    };

    void timerCallback (int timerId) override;

    //== Parameters ====================================================================================================
    using Layout = juce::AudioProcessorValueTreeState::ParameterLayout;
    struct KnobDescription;

    Layout createParameterLayout();
    void addToTree (Layout&, const KnobDescription&);
    void addBoolToTree (Layout&, const char* id, const char* name, const juce::AudioParameterBoolAttributes& = {});
    void parameterChanged (const juce::String& id, float value) override;

    //== Audio =========================================================================================================
    template <typename Sample>
    void processHostBlock (juce::AudioBuffer<Sample>&, const juce::MidiBuffer&);

    template <typename Sample>
    void processBlockInternal (juce::AudioBuffer<Sample>&, int start, int numSamples);

    void delayDrySignal (int numSamples);
    void setSmootherTargets (int defeated, int numSamples);
    void applyInputTrim (int numSamples);
    void applyDspParameters (bool mono, int defeated);
    void runDsp (int numSamples, bool mono, int defeated);
    void mixOutput (int numSamples);
    void restartAudio();
    double knobValue (ParameterIndex, bool isDefeated) const;
    double getBypassAmount() const;

    juce::CriticalSection dspLock;
    double preparedSampleRate = 44100.0;
    int preparedBlockSize = 0; // 0 until prepared
    TransportWatch transportWatch;

    // One chunk in double precision, with a mono signal on both sides. The wet buffer ends up as the output.
    juce::AudioBuffer<double> wetBuffer, dryBuffer;

    // As long as the engine's latency.
    juce::AudioBuffer<double> dryDelay;
    int dryDelayPosition = 0;

    GainSmoother inputTrimSmoother, outputTrimSmoother, mixSmoother;
    double inputGain = 1.0, outputGain = 1.0;
    juce::SmoothedValue<double> bypassRamp;

    //== Meters ========================================================================================================
    struct ChunkLevel
    {
        double meanSquare = 0.0;
        double peak = 0.0;
    };

    static ChunkLevel measure (const juce::AudioBuffer<double>&, int numSamples);
    void updateMeters (ChunkLevel input, ChunkLevel output, int numSamples);
    void feedScope (bool mono, int numSamples);

    double inputMeanSquare = 0.0, outputMeanSquare = 0.0;
    double inputPowerSlow = 0.0, outputPowerSlow = 0.0;
    double matchState = 0.0;
    int scopeDecimation = 8;
    int samplesToNextScopePair = 0;

    //== State and presets =============================================================================================
    void addParametersTo (juce::XmlElement&) const;
    void addSettingsTo (juce::XmlElement&) const;
    void restoreSettings (juce::XmlElement&);
    void restoreTree (juce::XmlElement&);
    void restoreLoadedPreset (const juce::ValueTree&);

    /** After a restore: the instance counts as used unless it now holds what a new one does. */
    void noteWhetherUsed();

    void seedSlots();
    PresetRecord completed (const PresetRecord&) const;
    void writeStartupDefaultIfMissing();

    // Guards the members down to startupMessage, and the presets of the A/B slots. Never taken by the audio thread,
    // never held across file access.
    juce::CriticalSection stateLock;
    bool stateHoldsWidth = false;
    bool usedStateRestored = false;
    juce::String startupMessage;

    bool startupDefaultApplied = false;

    // Taken when the instance is made; the default for new instances may change while this one lives.
    int startingScopeView = ScopeView::dots;

    SlotSeeder slotSeeder { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginProcessor)
};
