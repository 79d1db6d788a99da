#include "tests/bundle/BundleTest.h"
#include "tests/support/FileHelpers.h"
#include "tests/support/Signals.h"

#include <gmock/gmock.h>

#include <set>

#if JUCE_LINUX
#include <sys/stat.h>
#endif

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
    ASSERT_TRUE (juce::File (path ("empty.wav")).create());

    const std::pair<juce::StringArray, juce::String> cases[] {
        { { path ("missing.wav"), out }, "There is no file" },
        { { path ("text.wav"), out }, "no WAV audio" },
        { { path ("three.wav"), out }, "has 3 channels" },
        { { in, out, "--set", "Warmth=3" }, "no parameter \"Warmth\"" },
        { { in, out, "--set", "Drive=abc" }, "\"abc\" is not a number" },
        { { in, out, "--set", "Drive=nan" }, "\"nan\" is not a number" },
        { { in, out, "--set" }, "needs a value" },
        { { in, path ("no such folder/out.wav") }, "its folder is not there" },
        { { path ("empty.wav"), out }, "\"" + path ("empty.wav") + "\" is empty" },
    };

    for (const auto& [arguments, words] : cases)
    {
        const auto outcome = run (arguments);
        const auto lastLine = outcome.output.trim().fromLastOccurrenceOf ("\n", false, false);

        EXPECT_EQ (outcome.exitCode, 1u) << words;
        EXPECT_THAT (lastLine.toStdString(), testing::HasSubstr (words.toStdString()));
        EXPECT_FALSE (juce::File (out).exists()) << words;
    }
}

TEST_F (HostProgram, WritesItsOutputThroughALinkAndOverNothingButAFileOfTheUsers)
{
    host::writeWav ({ test::makeNoise<float> (1, 100) }, in);
    const juce::File scratch = test::ProcessSandbox::scratch();
    test::putFile (scratch.getChildFile ("locked.wav"), "old");
    test::lockFile (scratch.getChildFile ("locked.wav"));
    scratch.getChildFile ("folder.wav").createDirectory();

#if JUCE_LINUX
    const auto madeLinks = juce::File::createSymbolicLink (path ("link.wav"), "kept/real.wav", false)
                           && juce::File::createSymbolicLink (path ("loop.wav"), "loop.wav", false);
    ASSERT_EQ (mkfifo (path ("pipe.wav").toRawUTF8(), 0600), 0);
#else
    // Wine makes links that lead nowhere, and Windows only with a privilege.
    const auto madeLinks = false;
#endif

    const std::pair<const char*, const char*> refusals[]
    {
        { "locked.wav", "is write-protected" }, { "folder.wav", "is a folder" }, { "loop.wav", "round in a circle" },
#if JUCE_LINUX
            { "pipe.wav", "no plain file" },
#endif
    };

    for (const auto& [name, words] : refusals)
    {
        if (! madeLinks && juce::String (name) == "loop.wav")
            continue;

        const auto outcome = run ({ in, path (name) });
        EXPECT_EQ (outcome.exitCode, 1u) << name;
        EXPECT_THAT (outcome.output.toStdString(), testing::HasSubstr (path (name).quoted().toStdString())) << name;
        EXPECT_THAT (outcome.output.toStdString(), testing::HasSubstr (words)) << name;
    }

    EXPECT_EQ (test::bytesOf (scratch.getChildFile ("locked.wav")), "old");
    EXPECT_TRUE (scratch.getChildFile ("folder.wav").isDirectory());
#if JUCE_LINUX
    struct stat status = {};
    EXPECT_TRUE (stat (path ("pipe.wav").toRawUTF8(), &status) == 0 && S_ISFIFO (status.st_mode));
#endif

    if (! madeLinks)
        GTEST_SKIP() << "making a link needs privileges on Windows";

    EXPECT_TRUE (juce::File (path ("loop.wav")).isSymbolicLink());
    scratch.getChildFile ("kept").createDirectory();
    const auto outcome = run ({ in, path ("link.wav") });
    ASSERT_EQ (outcome.exitCode, 0u) << outcome.output;
    EXPECT_TRUE (juce::File (path ("link.wav")).isSymbolicLink());
    EXPECT_EQ (host::readWav (scratch.getChildFile ("kept/real.wav")).samples.getNumSamples(), 100);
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
