/*
 * Times what a user waits for in the editor: decoding its pictures, opening it the first and
 * second time, and each tick with its repaint while music plays. Costs that a process pays once go
 * through InFreshProcess, which starts a process for each measurement. The ticks run in this
 * process, with audio made and processed outside the timed part, so that only the drawing side is
 * counted.
 */
#include "benchmarks/FreshProcess.h"
#include "benchmarks/Programme.h"
#include "platform/WindowShown.h"
#include "tests/support/TestWindow.h"
#include "ui/common/Pictures.h"
#include "ui/editor/PluginEditor.h"

namespace
{
constexpr int tickMs = 33;
// 48000 * 33 / 1000 = 1584 samples, the audio that passes between two ticks.
constexpr int samplesPerTick = static_cast<int> (bench::sampleRate) * tickMs / 1000;

/** An editor on display, painted once. No message loop runs, so it ticks only when told to. */
struct OpenEditor
{
    // The window refers to the editor, so the editor has to be declared first. It is then also
    // destroyed last.
    explicit OpenEditor (PluginProcessor& processor) : editor (processor), window (editor) { window.snapshot(); }

    PluginEditor editor;
    TestWindow window;
};

double decodePicturesOneByOne()
{
    // Declared outside the timed work, so that freeing the images is not counted.
    std::vector<juce::Image> pictures;

    return bench::secondsTakenBy (
        [&]
        {
            for (const auto& file : getPictureFiles())
                pictures.push_back (file.decode());
        });
}

double openEditor()
{
    PluginProcessor processor;
    // Filled inside the timed work and emptied after it, so the time covers building and painting
    // the editor but neither the processor nor the closing.
    std::optional<OpenEditor> open;
    return bench::secondsTakenBy ([&] { open.emplace (processor); });
}

/** The first is closed by then. */
double openSecondEditor()
{
    openEditor();
    return openEditor();
}

/** The programme swells and fades twice a second, into the limits, so that every needle and lamp keeps moving. */
void tickAndRepaint (benchmark::State& state, int scopeView)
{
    PluginProcessor processor;
    processor.setRateAndBufferSizeDetails (bench::sampleRate, samplesPerTick);
    processor.prepareToPlay (bench::sampleRate, samplesPerTick);
    processor.scopeView = scopeView;
    processor.apvts.getParameter (ParamIDs::sag)->setValueNotifyingHost (static_cast<float> (bench::sag));

    OpenEditor open (processor);
    const auto width = static_cast<int> (state.range (0));
    open.editor.setSize (width, width * PanelGeometry::designHeight / PanelGeometry::designWidth);
    // Paints the new size now, or the first timed tick would carry the cost of the resize.
    open.window.snapshot();

    const auto programme = bench::makeProgramme();
    juce::AudioBuffer<double> block (2, samplesPerTick);
    juce::MidiBuffer midi;
    auto now = juce::Time::getMillisecondCounter();
    std::size_t played = 0;

    for ([[maybe_unused]] auto iteration : state)
    {
        for (int i = 0; i < samplesPerTick; ++i, ++played)
        {
            // The swell runs from 0.1 to 1.5 at 13 radians a second, about 2.07 Hz. Squared and
            // scaled, the gain runs from 0.007 to 1.575.
            const auto swell = 0.8 + 0.7 * std::sin (13.0 * static_cast<double> (played) / bench::sampleRate);
            const auto gain = 0.7 * swell * swell;

            for (int side = 0; const auto& channel : programme)
                block.setSample (side++, i, gain * channel[played % channel.size()]);
        }

        // The processor works in place, so the block is filled afresh for each tick. Its own time
        // is left out.
        processor.processBlock (block, midi);

        state.SetIterationTime (bench::secondsTakenBy (
            [&]
            {
                // The editor is handed a clock that moves on exactly 33 ms a tick, however long
                // the painting really takes.
                open.editor.refreshTick (now += tickMs);
                open.window.snapshot();
            }));
    }
}

void atBothWidths (benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName ("width")->Arg (PanelGeometry::baseWidth)->Arg (PanelGeometry::designWidth);
    // 300 ticks of 33 ms make 9.9 s of music, about twenty swells.
    benchmark->UseManualTime()->Iterations (300)->Unit (benchmark::kMillisecond);
}

/** What the tick asks the window system, to know whether the host has shown the editor again: the editor's tick adds
    this to its work thirty times a second. */
void lookWhetherTheWindowIsShown (benchmark::State& state)
{
    juce::Component shown;
    shown.setSize (200, 100);
    shown.addToDesktop (0);
    shown.setVisible (true);
    // Only a component on the desktop has a peer, so addToDesktop has to come first.
    auto* window = shown.getPeer()->getNativeHandle();

    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize (platform::isShownOnScreen (window));
}

BENCHMARK (lookWhetherTheWindowIsShown)->Unit (benchmark::kMicrosecond);

const bench::InFreshProcess decodeBenchmark ("decodePicturesOneByOne", decodePicturesOneByOne);
const bench::InFreshProcess firstEditorBenchmark ("firstEditor", openEditor);
const bench::InFreshProcess secondEditorBenchmark ("secondEditor", openSecondEditor);
BENCHMARK_CAPTURE (tickAndRepaint, dots, ScopeView::dots)->Apply (atBothWidths);
BENCHMARK_CAPTURE (tickAndRepaint, line, ScopeView::line)->Apply (atBothWidths);
BENCHMARK_CAPTURE (tickAndRepaint, transfer, ScopeView::transfer)->Apply (atBothWidths);
} // namespace
