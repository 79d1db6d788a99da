/*
 * Runs the built host program as a child process and judges it by its exit code, its printed text
 * and the files it leaves. The tests write their input into the sandbox's scratch folder, pass
 * paths and settings through run, and read the result back. Where sound matters, it is compared
 * exactly, either with the input or with a render made in this process by HostedPlugin. Refusals
 * must exit with 1 and name the reason.
 */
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

    // Takes the arguments by value because it puts the program's path in front of them. The checks
    // here are EXPECT and not ASSERT, which cannot be used in a function that returns a value.
    static Outcome run (juce::StringArray arguments)
    {
        arguments.insert (0, hostProgram().getFullPathName());

#if defined(__SANITIZE_ADDRESS__)
        // The leak check at exit trips over the thread-local storage of the bundle that the program has unloaded, and
        // ends the program with an error of its own after its last sentence.
        const test::ScopedEnvironment noLeakCheck ("ASAN_OPTIONS", "detect_leaks=0");
#endif

        juce::ChildProcess process;
        EXPECT_TRUE (process.start (arguments));

        // Read to the end before waiting: a child that fills the pipe would otherwise stop and
        // wait for a reader while this side waits for its exit.
        const auto output = process.readAllProcessOutput();
        EXPECT_TRUE (process.waitForProcessToFinish (-1));
        // A JUCE assertion prints a line and need not end the program, so without this check a run
        // could hit one and still pass.
        EXPECT_FALSE (output.contains ("JUCE Assertion")) << output;
        return { process.getExitCode(), output };
    }

    static juce::String path (const char* name)
    {
        return test::ProcessSandbox::scratch().getChildFile (name).getFullPathName();
    }

    // The base class is constructed first, so the sandbox is already cleared when these paths are
    // made.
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
    // Noise has no repeating pattern, so a shift of a single sample would show. A difference of
    // exactly 0 therefore needs mix=100 to be in force and the latency to be removed.
    EXPECT_EQ (test::largestDifference (output.samples, input.samples), 0.0);
}

TEST_F (HostProgram, TakesEachSettingAsItsReadOutWouldInTheReadOutsUnits)
{
    const host::Clip input { test::makeSine<float> (2, 4800, -6.0), 48000.0 };
    host::writeWav (input, in);

    // The text as a user would type it into the read-out, and the plain value, as a preset holds it, that it sets.
    const struct
    {
        const char* setting;
        const char* parameter;
        // For Bias it runs against the read-out and not in a straight line: 8 is 0 and -12 is 100,
        // but 4 is 12.5, where a straight line would give 20.
        double plain;
    } cases[] {
        { "Bias=-12", "Bias", 100.0 },
        { "Bias=+4 V", "Bias", 12.5 },
        { "Bias=-0.8", "Bias", 30.0 },
        { "Bias=8", "Bias", 0.0 },
        { "Drive=12,5", "Drive", 12.5 },
        { "Drive=5 dB", "Drive", 5.0 },
        { "Mix=50%", "Mix", 50.0 },
        { "mix=30% D", "Mix", 30.0 },
        { "Depth=0.5", "Depth", 0.5 },
        { "Sag=100", "Sag", 100.0 },
        { "Tube Mismatch=25", "Tube Mismatch", 25.0 },
        { "Output Trim=-12", "Output Trim", -12.0 },
        { "Bypass=1", "Bypass", 1.0 },
    };

    for (const auto& [setting, parameter, plain] : cases)
    {
        SCOPED_TRACE (setting);

        const auto outcome = run ({ in, out, "--set", setting });
        ASSERT_EQ (outcome.exitCode, 0u) << outcome.output;

        // The expected sound comes from a fresh instance in this process that is given the plain
        // value, so text and value must lead to exactly the same samples.
        host::HostedPlugin plugin (bundle());
        plugin.set (parameter, plain);
        const auto expected = plugin.render (input);

        EXPECT_EQ (test::largestDifference (host::readWav (out).samples, expected.samples), 0.0);
    }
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
        { { in, out, "--set", "Drive=100" }, "100 is outside the range of Drive, -40.00 to 24.00." },
        { { in, out, "--set", "Sag=-5" }, "-5 is outside the range of Sag, 0.0 to 100.0." },
        { { in, out, "--set", "Depth=2" }, "2 is outside the range of Depth, 0.50 to 0.95." },
        { { in, out, "--set", "mix=150%" }, "150% is outside the range of Mix, 0% D to 100% D." },
        { { in, out, "--set", "Bias=-12.5 V" }, "-12.5 V is outside the range of Bias, +8.0 V to -12.0 V." },
        { { in, out, "--set", "Bias=100" }, "100 is outside the range of Bias, +8.0 V to -12.0 V." },
        { { in, out, "--set", "Bypass=2" }, "Bypass takes 0 or 1, not 2." },
        { { in, out, "--set", "Bypass=0.5" }, "Bypass takes 0 or 1, not 0.5." },
        { { in, out, "--set" }, "needs a value" },
        { { in, path ("no such folder/out.wav") }, "its folder is not there" },
        { { path ("empty.wav"), out }, "\"" + path ("empty.wav") + "\" is empty" },
    };

    for (const auto& [arguments, words] : cases)
    {
        const auto outcome = run (arguments);
        // Trimmed first, or the final line break would leave an empty last line. Output of a
        // single line has no break left and is returned whole.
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
    // link.wav leads to a file in a folder that does not exist yet, and loop.wav leads to itself.
    const auto madeLinks = juce::File::createSymbolicLink (path ("link.wav"), "kept/real.wav", false)
                           && juce::File::createSymbolicLink (path ("loop.wav"), "loop.wav", false);
    // Opening a pipe for writing waits for a reader, and none comes here, so a program that merely
    // opened its output would hang the test.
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

    // Placed after the refusals, so that these are checked even where no link can be made.
    if (! madeLinks)
        GTEST_SKIP() << "making a link needs privileges on Windows";

    EXPECT_TRUE (juce::File (path ("loop.wav")).isSymbolicLink());
    // The program refuses an output whose folder is missing, so the folder of the link's target
    // has to be made first.
    scratch.getChildFile ("kept").createDirectory();
    const auto outcome = run ({ in, path ("link.wav") });
    ASSERT_EQ (outcome.exitCode, 0u) << outcome.output;
    // The link has to survive with the audio behind it, and not be replaced by a plain file.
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

    // One pixel in 16 is looked at, every fourth in each direction. A blank or flat window would
    // yield only a handful of colours, far below the 1000 asked for.
    for (int y = 0; y < picture.getHeight(); y += 4)
        for (int x = 0; x < picture.getWidth(); x += 4)
            colours.insert (picture.getPixelAt (x, y).getARGB());

    EXPECT_GT (colours.size(), 1000u);
}
