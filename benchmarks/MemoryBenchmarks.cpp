#include "benchmarks/FreshProcess.h"
#include "benchmarks/Programme.h"
#include "tests/support/ProcessMemory.h"
#include "tests/support/TestWindow.h"
#include "ui/common/PictureMemory.h"
#include "ui/common/Pictures.h"
#include "ui/editor/PluginEditor.h"

#include <malloc.h>

// What the editor costs in memory. Each figure is taken in a process of its own, started for it alone.
namespace
{
constexpr double mebibyte = 1024.0 * 1024.0;
constexpr int tickMs = 33;
constexpr int samplesPerTick = static_cast<int> (bench::sampleRate) * tickMs / 1000;

/** What is allocated and not yet freed, by malloc's count, and the pixels of the pictures, which are not on the heap.
 */
double heapInUse()
{
    const auto info = mallinfo2();
    return static_cast<double> (info.uordblks + info.hblkhd + pictureMemoryInUse()) / mebibyte;
}

struct OpenEditor
{
    OpenEditor (PluginProcessor& processor, int width) : editor (processor), window (editor)
    {
        editor.setSize (width, width * PanelGeometry::designHeight / PanelGeometry::designWidth);
        window.snapshot();
    }

    PluginEditor editor;
    TestWindow window;
};

double withoutEditor()
{
    PluginProcessor processor;
    return heapInUse();
}

template <int width>
double withEditor()
{
    PluginProcessor processor;
    OpenEditor open (processor, width);
    return heapInUse();
}

/** Every knob turned through each of its frames, then music that swells into the limits and fades to silence. */
template <int width>
double afterEveryFrame()
{
    PluginProcessor processor;
    processor.setRateAndBufferSizeDetails (bench::sampleRate, samplesPerTick);
    processor.prepareToPlay (bench::sampleRate, samplesPerTick);
    OpenEditor open (processor, width);

    for (const auto* id : { ParamIDs::depth, ParamIDs::mismatch, ParamIDs::drive, ParamIDs::sag, ParamIDs::bias,
                            ParamIDs::mix, ParamIDs::inputTrim, ParamIDs::outputTrim })
    {
        for (int step = 0; step <= 140; ++step)
        {
            processor.apvts.getParameter (id)->setValueNotifyingHost (static_cast<float> (step) / 140.0f);
            open.window.snapshot();
        }
    }

    const auto programme = bench::makeProgramme();
    juce::AudioBuffer<double> block (2, samplesPerTick);
    juce::MidiBuffer midi;
    auto now = juce::Time::getMillisecondCounter();
    constexpr int ticks = 600;

    for (int tick = 0, played = 0; tick < ticks; ++tick)
    {
        const auto gain = 2.0 * std::sin (juce::MathConstants<double>::pi * tick / ticks);

        for (int i = 0; i < samplesPerTick; ++i, ++played)
            for (int side = 0; const auto& channel : programme)
                block.setSample (side++, i, gain * gain * channel[static_cast<std::size_t> (played) % channel.size()]);

        processor.processBlock (block, midi);
        open.editor.refreshTick (now += tickMs);
        open.window.snapshot();
    }

    return heapInUse();
}

void waitUntilPicturesAreLetGo()
{
    while (arePicturesDecoded())
        juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
}

/** Opens an editor, paints it and closes it. */
void openAndClose (PluginProcessor& processor, int width)
{
    const OpenEditor open (processor, width);
}

/** As much time as the user waited before looking. */
void tenSecondsPass()
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (10000);
}

/** Ten seconds after the editor closed, with the message loop running. */
double afterEditorClosed()
{
    PluginProcessor processor;
    openAndClose (processor, PanelGeometry::baseWidth);
    tenSecondsPass();
    return heapInUse();
}

double anonymousWithoutEditor()
{
    PluginProcessor processor;
    return test::anonymousResidentMiB();
}

double anonymousAfterEditorClosed()
{
    PluginProcessor processor;
    openAndClose (processor, PanelGeometry::designWidth);
    tenSecondsPass();
    return test::anonymousResidentMiB();
}

/** How far ten more editors, each of which decodes the pictures again, raise what the first one left behind. */
double anonymousGrowthOverTenEditors()
{
    PluginProcessor processor;
    openAndClose (processor, PanelGeometry::designWidth);
    tenSecondsPass();
    const auto afterFirst = test::anonymousResidentMiB();

    for (int cycle = 0; cycle < 10; ++cycle)
    {
        waitUntilPicturesAreLetGo();
        openAndClose (processor, PanelGeometry::designWidth);
    }

    tenSecondsPass();
    return test::anonymousResidentMiB() - afterFirst;
}

double peakResidentOpeningFirstEditor()
{
    PluginProcessor processor;
    OpenEditor open (processor, PanelGeometry::baseWidth);
    return test::statusFigureMiB ("VmHWM:");
}

double residentWithFirstEditor()
{
    PluginProcessor processor;
    OpenEditor open (processor, PanelGeometry::baseWidth);
    return test::statusFigureMiB ("VmRSS:");
}

/** The seconds to open and paint an editor after the pictures of an earlier one were let go. */
double editorAfterPicturesWereFreed()
{
    PluginProcessor processor;
    std::optional<OpenEditor> open;
    open.emplace (processor, PanelGeometry::baseWidth);
    open.reset();
    waitUntilPicturesAreLetGo();
    return bench::secondsTakenBy ([&] { open.emplace (processor, PanelGeometry::baseWidth); });
}

const bench::InFreshProcess heapBenchmarks[] {
    { "heapWithoutEditor", withoutEditor, "MiB" },
    { "heapWithEditor/910", withEditor<PanelGeometry::baseWidth>, "MiB" },
    { "heapWithEditor/1820", withEditor<PanelGeometry::designWidth>, "MiB" },
    { "heapAfterEveryFrame/910", afterEveryFrame<PanelGeometry::baseWidth>, "MiB" },
    { "heapAfterEveryFrame/1820", afterEveryFrame<PanelGeometry::designWidth>, "MiB" },
    { "heapTenSecondsAfterEditorClosed", afterEditorClosed, "MiB" },
    { "residentPeakOpeningFirstEditor", peakResidentOpeningFirstEditor, "MiB" },
    { "residentWithFirstEditor", residentWithFirstEditor, "MiB" },
    { "residentAnonymousWithoutEditor", anonymousWithoutEditor, "MiB" },
    { "residentAnonymousTenSecondsAfterEditorClosed/1820", anonymousAfterEditorClosed, "MiB" },
    { "residentAnonymousGrowthOverTenMoreEditors/1820", anonymousGrowthOverTenEditors, "MiB" },
};
const bench::InFreshProcess reopenBenchmark ("editorAfterPicturesWereFreed", editorAfterPicturesWereFreed);
} // namespace
