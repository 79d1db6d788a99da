/*
 * Runs audio, host state calls and the editor against one processor at the same time. Two workers
 * repeat their jobs on threads of their own, while the test's thread opens an editor per session
 * and works its browser, A/B slots, MIDI learning and size. The processor is prepared and the bank
 * filled before the workers start, and the workers are stopped and joined when the test's scope
 * ends.
 */
#include "tests/abuse/Abuse.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/TestWindow.h"
#include "ui/editor/PluginEditor.h"

#include <thread>

namespace
{

using Threads = test::AbuseTest;

/** Repeats a job on a thread of its own while it lives. */
class Worker
{
public:
    explicit Worker (std::function<void (int round)> job)
        : thread (
            [this, job = std::move (job)] (std::stop_token stop)
            {
                // Relaxed, so that the count orders nothing and hides no race.
                while (! stop.stop_requested())
                {
                    // Counted as the job starts: while round 0 runs, getRounds() already gives 1.
                    job (rounds.fetch_add (1, std::memory_order_relaxed));
                    std::this_thread::sleep_for (std::chrono::microseconds (500));
                }
            })
    {
    }

    int getRounds() const { return rounds.load (std::memory_order_relaxed); }

private:
    // Declared before the thread, which uses it at once. Destruction runs the other way: the
    // jthread asks its loop to stop and joins it while the count still exists.
    std::atomic<int> rounds { 0 };
    std::jthread thread;
};

} // namespace

// Its real judge is ThreadSanitizer; elsewhere it finds deadlocks and crashes.
TEST_F (Threads, AudioStateEditorAndBankScanAllRunAtOnce)
{
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE (PresetFile::write (bank().getChildFile ("Preset " + juce::String (i) + kPresetExtension),
                                        processor.capturePreset ({}, "A note")));

    test::prepare (processor, 2, 48000.0, 64);

    const Worker audio (
        [this, block = juce::AudioBuffer<float>(), input = test::makeNoise<float> (2, 64)] (int round) mutable
        {
            // As JUCE's wrappers pass on automation.
            auto* parameter = processor.getParameters()[round % 9];
            // Steps from 0 to 1 in sixteenths. As 9 and 17 share no factor, each of the nine
            // parameters meets all 17 values within 153 rounds.
            const float value = (float) (round % 17) / 16.0f;
            parameter->setValue (value);
            parameter->sendValueChangedMessageToListeners (value);

            juce::MidiBuffer midi (juce::MidiMessage::controllerEvent (1, round % 3, round % 128));
            // processBlock writes its output over the block, so each round needs the input afresh.
            block.makeCopyOf (input);
            processor.processBlock (block, midi);
            EXPECT_LT (test::largestDifference (block, input), 1.0e6);
        });

    const Worker host (
        [this, states = std::array<juce::MemoryBlock, 3>()] (int round) mutable
        {
            // Saves into one slot and restores the next, which is the oldest: round 3 fills slot 0
            // and restores what round 1 left in slot 1. In rounds 0 and 1 that slot is still
            // empty.
            processor.getStateInformation (states[(size_t) round % 3]);

            const auto& older = states[(size_t) (round + 1) % 3];
            processor.setStateInformation (older.getData(), (int) older.getSize());

            if (round % 16 == 0)
                processor.reset();
        });

    // Goes on until both workers have begun 200 rounds, so that a slow machine still gets a real
    // overlap.
    for (int session = 0; session < scaled (3) || audio.getRounds() < 200 || host.getRounds() < 200; ++session)
    {
        PluginEditor editor (processor);
        TestWindow window (editor);
        auto& browser = findChild<KVBankBrowser> (editor);

        for (int round = 0; round < 20; ++round)
        {
            // Every opening starts a scan.
            browser.setOpen (round % 2 == 1);
            browser.step (1);
            processor.abSlots.switchTo (round % 2);
            processor.midiLearnMap.arm (pick (std::array { ParamIDs::drive, ParamIDs::bias, ParamIDs::bypass }));
            processor.scopeView = round % 3;

            const int width = 910 + below (100);
            editor.setSize (width, width * 505 / 910);
            editor.refreshTick (juce::Time::getMillisecondCounter());
            // Handles what the calls above and the other threads have posted for the message
            // thread, which is this one, while the editor still exists.
            test::pumpMessages();
        }

        // Only once, as painting is what a sanitizer slows down most.
        window.snapshot();
    }
}
