#include "processor/PluginProcessor.h"

#include "processor/StateKeys.h"
#include "processor/storage/Settings.h"

namespace
{

constexpr int midiMapTimerId = 2;
constexpr int midiMapIntervalMs = 30;

// What the engine reports at 44.1 and 48 kHz, for hosts that ask before they prepare.
constexpr int usualLatencySamples = 123;

} // namespace

PluginProcessor::PluginProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      apvts (*this, nullptr, StateKeys::root, createParameterLayout()),
      midiLearnMap (apvts, ParamIDs::dumpInfo)
{
    for (const auto& id : parameterIds)
        apvts.addParameterListener (id, this);

    // JUCE 8's listener lists allocate when they are first called, which must not be left to the audio thread.
    for (auto* parameter : getParameters())
        parameter->sendValueChangedMessageToListeners (parameter->getValue());

    engine.setStage (&stage);
    setLatencySamples (usualLatencySamples);
    setProcessingPrecision (doublePrecision);

    readGlobalSettingsOnce();
    startingScopeView = defaultScopeStyle.load();
    scopeView = startingScopeView;

    // The host may construct us off the message thread, so the timer must not see a half-built map.
    midiLearnMap.rebuild();
    startTimer (midiMapTimerId, midiMapIntervalMs);

    writeStartupDefaultIfMissing();

    // Under AAX the first editor of a fresh instance does this.
    if (wrapperType != wrapperType_AAX)
        loadStartupDefaultOnce();
}

PluginProcessor::~PluginProcessor()
{
    stopTimer (midiMapTimerId);

    for (const auto& id : parameterIds)
        apvts.removeParameterListener (id, this);

    midiLearnMap.keepDueForLater();
    SettingsFile::keepDueForLater();
}

bool PluginProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto input = layout.getMainInputChannelSet();

    return input == layout.getMainOutputChannelSet()
           && (input == juce::AudioChannelSet::stereo() || input == juce::AudioChannelSet::mono());
}

juce::AudioProcessorParameter* PluginProcessor::getBypassParameter() const
{
    return apvts.getParameter (ParamIDs::bypass);
}

void PluginProcessor::timerCallback (int timerId)
{
    if (timerId == midiMapTimerId)
    {
        midiLearnMap.saveCurrentWhenDue();
        midiLearnMap.followCurrentFileWhenDue();
        SettingsFile::writeDue();
    }
}
