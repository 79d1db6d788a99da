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
        return std::exchange (calls, {});
    };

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

    processor.setStateInformation (state.getData(), (int) state.getSize());
    EXPECT_EQ (shownAfterCheck(), "Warm (deleted)");

    putPreset ("Warm");
    EXPECT_EQ (shownAfterCheck(), "Warm");
}
} // namespace
} // namespace test
