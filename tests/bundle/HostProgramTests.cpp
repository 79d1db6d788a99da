#include "tests/bundle/BundleTest.h"
#include "tests/support/Signals.h"

#include <gmock/gmock.h>

#include <set>

namespace
{

class HostProgram : public test::BundleTest
{
protected:
    struct Outcome
    {
        juce::uint32 exitCode;
        juce::String output;
    };

    static Outcome run (juce::StringArray arguments)
    {
        arguments.insert (0, hostProgram().getFullPathName());

        juce::ChildProcess process;
        EXPECT_TRUE (process.start (arguments));

        const auto output = process.readAllProcessOutput();
        EXPECT_TRUE (process.waitForProcessToFinish (-1));
        EXPECT_FALSE (output.contains ("JUCE Assertion")) << output;
        return { process.getExitCode(), output };
    }

    static juce::String path (const char* name)
    {
        return test::ProcessSandbox::scratch().getChildFile (name).getFullPathName();
    }

    const juce::String in = path ("in.wav"), out = path ("out.wav");
};

} // namespace

TEST_F (HostProgram, RendersAFileWithItsSettingsInForceAndTheLatencyTakenOut)
{
    const host::Clip input { test::makeNoise<float> (1, 3000), 96000.0 };
    host::writeWav (input, in);

    const auto outcome = run ({ in, out, "--set", "Drive=12", "--set", "mix=100" });
    ASSERT_EQ (outcome.exitCode, 0u) << outcome.output;

    const auto output = host::readWav (out);
    EXPECT_EQ (output.sampleRate, 96000.0);
    ASSERT_EQ (output.samples.getNumChannels(), 1);
    ASSERT_EQ (output.samples.getNumSamples(), 3000);
    EXPECT_EQ (test::largestDifference (output.samples, input.samples), 0.0);
}

TEST_F (HostProgram, RefusesBadInputInOneSentenceAndWritesNothing)
{
    host::writeWav ({ test::makeNoise<float> (2, 100) }, in);
    host::writeWav ({ test::makeNoise<float> (3, 100) }, path ("three.wav"));
    ASSERT_TRUE (juce::File (path ("text.wav")).replaceWithText ("no audio"));

    const std::pair<juce::StringArray, const char*> cases[] {
        { { path ("missing.wav"), out }, "There is no file" },
        { { path ("text.wav"), out }, "no WAV audio" },
        { { path ("three.wav"), out }, "has 3 channels" },
        { { in, out, "--set", "Warmth=3" }, "no parameter \"Warmth\"" },
        { { in, out, "--set", "Drive=abc" }, "\"abc\" is not a number" },
        { { in, out, "--set", "Drive=nan" }, "\"nan\" is not a number" },
        { { in, out, "--set" }, "needs a value" },
        { { in, path ("no such folder/out.wav") }, "could not be written" },
    };

    for (const auto& [arguments, words] : cases)
    {
        const auto outcome = run (arguments);
        const auto lastLine = outcome.output.trim().fromLastOccurrenceOf ("\n", false, false);

        EXPECT_EQ (outcome.exitCode, 1u) << words;
        EXPECT_THAT (lastLine.toStdString(), testing::HasSubstr (words));
        EXPECT_FALSE (juce::File (out).exists()) << words;
    }
}

TEST_F (HostProgram, ShowsThePanelOfTheBuiltPlugIn)
{
    const auto outcome = run ({ "--screenshot", path ("window.png"), "--width", "1092" });
    ASSERT_EQ (outcome.exitCode, 0u) << outcome.output;

    const auto picture = juce::ImageFileFormat::loadFrom (juce::File (path ("window.png")));
    ASSERT_TRUE (picture.isValid());

    // A window with a frame is a little larger than its editor.
    EXPECT_NEAR (picture.getWidth(), 1092, 20);

    std::set<juce::uint32> colours;

    for (int y = 0; y < picture.getHeight(); y += 4)
        for (int x = 0; x < picture.getWidth(); x += 4)
            colours.insert (picture.getPixelAt (x, y).getARGB());

    EXPECT_GT (colours.size(), 1000u);
}
