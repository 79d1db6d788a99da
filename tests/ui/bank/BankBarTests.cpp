/*
 * Tests the preset bar: where clicks land, and how it marks a loaded preset whose file has gone.
 * The fixture joins a real processor to a bar and calls the bar's timer by hand, so the file check
 * happens at a known moment. Presets are put into the sandbox's bank and deleted there, and the
 * shown or drawn text is then compared.
 */
#include "platform/JuceCompat.h"
#include "processor/PluginProcessor.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestWindow.h"
#include "tests/ui/bank/BankFiles.h"
#include "ui/bank/KVBankBar.h"

namespace test
{
namespace
{
class BankBar : public SandboxTest
{
protected:
    juce::String shownAfterCheck()
    {
        bar.timerCallback();
        return bar.getShownText();
    }

    PluginProcessor processor;
    KVBankBar bar { processor };
};

TEST_F (BankBar, ArrowsStepAndTheNameOpensTheBrowser)
{
    juce::String calls;
    bar.onStep = [&] (int delta) { calls << delta; };
    bar.onNameClicked = [&] { calls << "name"; };
    bar.setSize (200, 21);
    TestWindow window (bar);

    const auto clickAt = [&] (int x, int button = TestWindow::leftButton)
    {
        window.click ({ bar, x, 10 }, button);
        // Empties the record as it is read, so each expectation sees the calls of its own click
        // alone.
        return std::exchange (calls, {});
    };

    // At this size x 19 still belongs to the arrow and 22 to the name, with a gap at 21 that does
    // nothing. The right button works on an arrow but not on the name.
    EXPECT_EQ (clickAt (19), "-1");
    EXPECT_EQ (clickAt (21), "");
    EXPECT_EQ (clickAt (22), "name");
    EXPECT_EQ (clickAt (100, TestWindow::rightButton), "");
    EXPECT_EQ (clickAt (180, TestWindow::rightButton), "1");

    bar.setCompact (true);
    EXPECT_EQ (clickAt (2), "name");
    EXPECT_EQ (clickAt (197), "name");
}

TEST_F (BankBar, SaysDeletedForAsLongAsTheFileIsGone)
{
    EXPECT_EQ (shownAfterCheck(), "INIT");

    processor.setLoadedPreset (putPreset ("Warm"), "Warm");
    bar.setPresetName ("Warm");
    juce::MemoryBlock state;
    processor.getStateInformation (state);

    preset ("Warm").deleteFile();
    EXPECT_EQ (shownAfterCheck(), "Warm (deleted)");

    // The state was saved while the file existed, so restoring it must not bring back the plain
    // name.
    processor.setStateInformation (state.getData(), (int) state.getSize());
    EXPECT_EQ (shownAfterCheck(), "Warm (deleted)");

    putPreset ("Warm");
    EXPECT_EQ (shownAfterCheck(), "Warm");
}

TEST_F (BankBar, TheDeletedMarkShowsWholeAndTheNameGivesWay)
{
    const juce::String longName = "Bass_temp1a2b with a name far too long for the bar";

    // The bar as the editor places it at its smallest and at its design size.
    for (const auto& [width, height] : { std::pair (226, 21), std::pair (452, 42) })
    {
        bar.setSize (width, height);
        // The room left for the name: 226 - 44 - 2 * 16 = 150 at the small size, and 452 - 88 - 2
        // * 32 = 300 at the large one.
        const auto nameBox =
            (float) width - 44.0f * (float) height / 21.0f - 2.0f * (float) juce::roundToInt (0.76 * height);
        const auto font = compat::font (0.75f * (float) height, juce::Font::bold | juce::Font::italic);

        for (const auto& name : { juce::String ("Warm"), longName })
        {
            processor.setLoadedPreset (putPreset (name), name);
            bar.setPresetName (name);
            preset (name).deleteFile();
            bar.timerCallback();
            const auto drawn = bar.getDrawnText();

            EXPECT_LE (compat::textWidth (font, drawn), nameBox) << drawn;

            // A shortened name must keep at least one character of its beginning and be followed
            // by the whole mark, so only the name may lose letters.
            if (const auto kept = drawn.upToFirstOccurrenceOf ("...", false, false); name == longName)
                EXPECT_TRUE (kept.isNotEmpty() && longName.startsWith (kept) && drawn == kept + "... (deleted)")
                    << drawn;
            else
                EXPECT_EQ (drawn, "Warm (deleted)");
        }
    }
}
} // namespace
} // namespace test
