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

// What the system may still see of closed editors: the first one, and ten more after it.
constexpr double mostLeftByFirstEditorMiB = 8.0, mostAddedByTenMoreEditorsMiB = 5.0;

/** What is allocated and not yet freed, by malloc's count, and the pixels of the pictures, which are not on the heap.
 */
double heapInUse()
{
    const auto info = mallinfo2();
    return static_cast<double> (info.uordblks + info.hblkhd + pictureMemoryInUse()) / mebibyte;
}

/** Where the editor is painted. The test window keeps its picture of the screen on the heap, as a host's window may,
    and hands out copies of it there; let go, they would stay in the process and count as the editor's. A picture on
    pages of its own leaves nothing behind.
*/
enum class Screen
{
    testWindow,
    pagesOfItsOwn
};

struct OpenEditor
{
    OpenEditor (PluginProcessor& processor, int width, Screen where = Screen::testWindow)
        : editor (processor), window (editor), screen (where)
    {
        editor.setSize (width, width * PanelGeometry::designHeight / PanelGeometry::designWidth);
        paint();
    }

    void paint()
    {
        if (screen == Screen::testWindow)
        {
            window.snapshot();
            return;
        }

        juce::Image picture (juce::Image::RGB, editor.getWidth(), editor.getHeight(), true, PagesOfItsOwn());
        juce::Graphics g (picture);
        editor.paintEntireComponent (g, true);
    }

    PluginEditor editor;
    TestWindow window;
    const Screen screen;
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

/** Opens an editor, paints it, opens About, the mapping manager and a question of the editor's own over it in turn,
    each with its blurred backdrop, and closes it.
*/
void openAndClose (PluginProcessor& processor, int width)
{
    OpenEditor open (processor, width, Screen::pagesOfItsOwn);
    auto& editor = open.editor;
    auto& window = open.window;

    const auto choose = [&] (std::initializer_list<const char*> items)
    {
        window.click (findButton (editor, "MENU"));

        for (const auto* item : items)
            window.click (findMenuItem (editor, item));

        editor.refreshTick (juce::Time::getMillisecondCounter());
        open.paint();
    };

    // Any click closes About, and only the tick takes it away.
    choose ({ "About" });
    auto& about = findChild<VersionWindowGui> (editor);

    if (! about.isShowing())
        throw std::runtime_error ("About did not open");

    window.click (about);
    editor.refreshTick (juce::Time::getMillisecondCounter());

    choose ({ "MIDI", "Manage MIDI Mappings..." });
    window.click (findButton (editor, "Close"));

    // The menu offers to clear the default mappings only while there are some.
    processor.midiLearnMap.saveAsDefault();
    choose ({ "MIDI", "Clear Default MIDI Mappings" });
    window.click (findButton (editor, "Cancel"));
    open.paint();
}

/** As long as a user might wait before looking. */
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

/** How much more the instance holds ten seconds after its first editor closed than before it opened. */
double anonymousLeftByFirstEditor()
{
    PluginProcessor processor;
    const auto neverOpened = test::anonymousResidentMiB();
    openAndClose (processor, PanelGeometry::designWidth);
    tenSecondsPass();
    return test::anonymousResidentMiB() - neverOpened;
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
    { "residentAnonymousLeftTenSecondsAfterEditorClosed/1820", anonymousLeftByFirstEditor, "MiB",
      mostLeftByFirstEditorMiB },
    { "residentAnonymousGrowthOverTenMoreEditors/1820", anonymousGrowthOverTenEditors, "MiB",
      mostAddedByTenMoreEditorsMiB },
};
const bench::InFreshProcess reopenBenchmark ("editorAfterPicturesWereFreed", editorAfterPicturesWereFreed);
} // namespace
