#include "platform/WindowShown.h"
#include "processor/storage/Settings.h"
#include "ui/editor/MidiMappingFiles.h"
#include "ui/editor/PluginEditor.h"

static_assert (ScopeTrace::numPairs == PluginProcessor::scopePairs);

std::function<float()> PluginEditor::makeParameterFeed (const char* id) const
{
    return [value = processor.apvts.getRawParameterValue (id)] { return value->load(); };
}

LimitLamps::Sources PluginEditor::makeLampSources()
{
    const auto take = [] (std::atomic<bool>& flag) { return [&flag] { return flag.exchange (false); }; };

    const auto takeNegativeLimit = [this]
    {
        // All three are cleared, or one event would light the lamp for three ticks running.
        const auto cutOff = processor.engine.carrierCutoffFlag.exchange (false);
        const auto limited = processor.engine.negativeLimitFlag.exchange (false);
        const auto clipped = processor.stage.negativeClipFlag.exchange (false);
        return cutOff || limited || clipped;
    };

    const auto setWarnThreshold = [this] (float percent)
    {
        processor.negWarnPercent = percent;
        processor.nonParameterStateChanged = true;
    };

    return { .lampLit = { take (processor.stage.negativeWarnFlag), takeNegativeLimit,
                          take (processor.stage.positivePeakFlag), take (processor.engine.stereoOverloadFlag) },
             .readThreshold = [this] { return processor.negWarnPercent.load(); },
             .writeThreshold = setWarnThreshold };
}

VuBridge::Feeds PluginEditor::makeVuFeeds()
{
    const auto setVuCal = [this] (float db)
    {
        processor.vuCalDb = db;
        processor.nonParameterStateChanged = true;
    };

    return { .levelIn = [this] { return processor.inputLevel.load(); },
             .levelOut = [this] { return processor.outputLevel.load(); },
             .getCal = [this] { return processor.vuCalDb.load(); },
             .setCal = setVuCal,
             .peakIn = [this] { return processor.inputPeak.exchange (0.0f); },
             .peakOut = [this] { return processor.outputPeak.exchange (0.0f); },
             .railLevel = [this] { return railLevelFeed(); } };
}

float PluginEditor::railLevelFeed() const
{
    constexpr float depthFloorDb = -40.0f;

    return -juce::Decibels::gainToDecibels (processor.getParameterValue (ParamIDs::depth), depthFloorDb)
           - processor.getParameterValue (ParamIDs::inputTrim);
}

int PluginEditor::scopeFeed (float* destination) const
{
    for (const auto& sample : processor.scopeRing)
        *destination++ = sample.load (std::memory_order_relaxed);

    return processor.scopeWriteIndex;
}

int PluginEditor::scopeCounters (int& fresh) const
{
    const int mode = processor.scopeMode;
    fresh = processor.scopeFill;
    return mode;
}

void PluginEditor::refreshTick (juce::uint32 now)
{
    keyFocus.giveBackIfShownAgain();
    announceEndedResize (now);

    // Hosts ask for the state again when a parameter changes, so a hidden one speaks for the other settings.
    if (std::exchange (processor.nonParameterStateChanged, false))
        gui.getDumpInfoSwitch().triggerClick();

    updateDefeatHover();
    gui.updateValuePopups (now);
    gui.updateMatchLamp (now);

    followScopeView();
    followChannelCount();
    tickGauges (now);

    updateHeaderIcons (now);
    updateLearnMarks();

    if (const auto failure = MidiMappingFiles::takeUnreportedFailure (processor.midiLearnMap); failure.isNotEmpty())
        reportMidiFailure (failure);

    helpHold.expire (now);
    notice.expire (now);

    // One at a time, and after any message that holds the strip, which it would cut short.
    if (notice.getText().isEmpty() && (bankBrowser.isVisible() || ! helpHold.isRunning()))
        if (const auto sentence = SettingsFile::takeSetAsideNotice(); sentence.isNotEmpty())
            notice.show (sentence, now);

    showNotice();

    updateHelpStrip();
    syncAboutOverlay();
    followStateLoad();
    updatePresetBar();

    // What the look above, or any other question to the window system since the last tick, read in and left waiting.
    platform::handleEventsReadWithAnAnswer();
}

void PluginEditor::tickGauges (juce::uint32 now)
{
    depthFace.tick();
    mismatchFace.tick();
    sagMeter.tick();
    modulationMeter.tick();
    modulationMeter.expireCaptions (now);
    limitLamps.tick (now);
    vuBridge.tick (now);
    goniometer.update();
}

void PluginEditor::followScopeView()
{
    const int view = processor.scopeView;
    goniometer.setTransferView (view == ScopeView::transfer);
    goniometer.setLineView (view == ScopeView::line);
}

void PluginEditor::followChannelCount()
{
    monoMirror = processor.getTotalNumInputChannels() == 1;
    limitLamps.setMono (monoMirror);
    goniometer.setMono (monoMirror);
    gui.setMono (monoMirror);
}

void PluginEditor::followStateLoad()
{
    const int counter = processor.stateLoadCounter;

    if (std::exchange (lastStateLoadCounter, counter) == counter)
        return;

    // The window keeps its size, so the restored width is put right. The bar follows the reseeded slots by itself.
    storeWidthInProcessor();
    bankBrowser.hideSavePanel();
    bankBar.checkFile();
}
