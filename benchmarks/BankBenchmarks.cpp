/*
 * Times the preset browser on a bank of 10,000 files: a search keystroke, a rescan, opening the
 * browser, and closing the editor soon after a scan began. Each benchmark calls fillBank before
 * its loop, so any of them can run alone, and whichever runs first writes the files untimed. The
 * last two build a browser or an editor in every iteration and time only the call of interest by
 * hand.
 */
#include "benchmarks/FreshProcess.h"
#include "processor/storage/FavouritesStore.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/TestWindow.h"
#include "tests/ui/bank/BankFiles.h"
#include "ui/bank/KVBankBrowser.h"
#include "ui/editor/PluginEditor.h"

namespace
{
constexpr int numFolders = 100, presetsPerFolder = 100, presetsPerStar = 50;

/** 10,000 presets, each with tags and a description of nearly the greatest length. */
void fillBank()
{
    // The first preset written creates this folder, so later benchmarks in the same process find
    // the bank filled.
    if (test::folder ("Set 0").exists())
        return;

    const auto note = juce::String::repeatedString ("A warm old transmitter, leaning on its supply. ", 4);
    juce::StringArray stars;

    for (int number = 0; number < numFolders * presetsPerFolder; ++number)
    {
        // Number 4321 becomes "Set 43/Voice 4321" with the tag tag1, since 4321 % 40 is 1. Each of
        // the 40 tags falls on 250 presets, and 200 presets are starred.
        const auto path = "Set " + juce::String (number / presetsPerFolder) + "/Voice " + juce::String (number);
        const auto file = test::putPreset (path, { .note = note, .tags = "radio, tag" + juce::String (number % 40) });

        if (number % presetsPerStar == 0)
            stars.add (PresetFile::keyForFile (file));
    }

    FavouritesStore::save (stars);
}

std::shared_ptr<const BankIndex> scan (std::shared_ptr<const BankIndex> previous)
{
    const auto root = PresetFile::getPresetRoot();
    return bank::buildIndex (root, bank::scanDirectory (root), std::move (previous));
}

/** From the key to the repainted window. Types a query and rubs it out again, over and over. */
void bankSearchKeystroke (benchmark::State& state)
{
    fillBank();
    PluginProcessor processor;
    PluginEditor editor (processor);
    TestWindow window (editor);
    const auto width = static_cast<int> (state.range (0));
    editor.setSize (width, width * PanelGeometry::designHeight / PanelGeometry::designWidth);

    auto& browser = findChild<KVBankBrowser> (editor);

    // The bank is read in passes, so the browser is told to open again, and waited for, until the
    // passes cover all the presets. Otherwise the keystrokes would be timed on a half-read bank.
    for (int read = 0; read <= numFolders * presetsPerFolder; read += bank::readsPerPass)
    {
        browser.setOpen (true);

        if (! test::pumpUntil ([&] { return ! browser.isScanning(); }))
            return state.SkipWithError ("the scan never ended");

        test::pumpMessages();
    }

    // The click gives the search field the keyboard focus, without which the typed keys would go
    // elsewhere.
    window.click (findChild<juce::TextEditor> (browser, "search"));
    window.snapshot();

    const juce::String query = "warm supply #tag1 voice 77";
    auto position = 0;

    for ([[maybe_unused]] auto iteration : state)
    {
        if (position < query.length())
            window.type (query.substring (position, position + 1));
        else
            window.pressKey (juce::KeyPress::backspaceKey);

        window.snapshot();
        // The query has 26 characters, so positions 0 to 25 type it and 26 to 51 rub it out. The
        // 520 iterations registered below make ten whole rounds.
        position = (position + 1) % (2 * query.length());
    }
}

/** The background thread's work every 1.5 s. Any file read would show as a new index. */
void bankRescanUnchanged (benchmark::State& state)
{
    fillBank();
    auto index = scan (nullptr);

    // Unread presets left over here would be read inside the timed loop, and the check there would
    // fail.
    while (index->unparsedCount > 0)
        index = scan (index);

    // This compares pointers, not contents. Holding the old index meanwhile keeps its address from
    // being reused for a new one.
    for ([[maybe_unused]] auto iteration : state)
        if (scan (index) != index)
            return state.SkipWithError ("the bank was read again");
}

/** Every operation reads the folders afresh in the same way. */
void bankOpenBrowser (benchmark::State& state)
{
    fillBank();
    PluginProcessor processor;

    for ([[maybe_unused]] auto iteration : state)
    {
        KVBankBrowser browser (processor);
        state.SetIterationTime (bench::secondsTakenBy ([&] { browser.setOpen (true); }));
    }
}

void bankCloseEditorDuringScan (benchmark::State& state)
{
    fillBank();
    PluginProcessor processor;

    for ([[maybe_unused]] auto iteration : state)
    {
        auto editor = std::make_unique<PluginEditor> (processor);
        auto& browser = findChild<KVBankBrowser> (*editor);
        browser.setOpen (true);
        juce::Thread::sleep (static_cast<int> (state.range (0)));

        // Must be read before the reset, which destroys the browser with its editor. The counter
        // keeps the value of the last iteration only.
        state.counters["stillScanning"] = browser.isScanning() ? 1 : 0;
        state.SetIterationTime (bench::secondsTakenBy ([&] { editor.reset(); }));
    }
}

// A fixed count, because the library would otherwise repeat until the hand-timed part alone had
// added up to enough, however long the untimed part took.
constexpr int slowIterations = 10;

BENCHMARK (bankSearchKeystroke)
    ->ArgName ("width")
    ->Arg (910)
    ->Arg (1820)
    ->Iterations (520)
    ->Unit (benchmark::kMillisecond);
BENCHMARK (bankRescanUnchanged)->Unit (benchmark::kMillisecond);
BENCHMARK (bankOpenBrowser)->UseManualTime()->Iterations (slowIterations)->Unit (benchmark::kMillisecond);
BENCHMARK (bankCloseEditorDuringScan)
    ->ArgName ("afterMs")
    ->DenseRange (10, 160, 50)
    ->UseManualTime()
    ->Iterations (slowIterations)
    ->Unit (benchmark::kMillisecond);
} // namespace
