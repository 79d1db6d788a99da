#include "platform/FileLock.h"
#include "processor/storage/MidiLearnMap.h"
#include "processor/storage/Settings.h"
#include "processor/storage/XmlGuard.h"
#include "tests/processor/storage/OtherProcess.h"
#include "tests/processor/storage/SmallProcessor.h"
#include "tests/support/FileHelpers.h"
#include "tests/support/Sandbox.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace
{
using test::putFile;

struct MidiLearn : test::SandboxTest
{
    MidiLearn() { map.rebuild(); }

    void learn (const char* id, int cc) { learn (map, id, cc); }

    static void learn (MidiLearnMap& instance, const char* id, int cc)
    {
        instance.arm (id);
        instance.handleController (cc, 0);
    }

    static juce::String describe (const MidiLearnMap& learnMap)
    {
        juce::String text;

        for (const auto& [cc, id] : learnMap.getMappings())
            text << cc << "=" << id << " ";

        return text.trim();
    }

    /** The file's text with every time written as T. */
    static std::string withoutTimes (const juce::File& file)
    {
        constexpr std::string_view attribute = "changed=\"";
        auto text = test::bytesOf (file);

        for (auto at = text.find (attribute); at != std::string::npos; at = text.find (attribute, at + 1))
        {
            const auto digits = at + attribute.size();
            const auto end = text.find_first_not_of ("0123456789", digits);

            if (end != digits && end != std::string::npos && text[end] == '"')
                text.replace (digits, end - digits, "T");
        }

        return text;
    }

    juce::String mappingsOfANewInstance()
    {
        MidiLearnMap other (processor.tree, "hidden");
        other.rebuild();
        EXPECT_FALSE (other.saveCurrentIfDirty());
        return describe (other);
    }

    const juce::File folder = test::ProcessSandbox::applicationData().getChildFile ("Korvane MIDI/T519 Dunmere");
    const juce::File current = folder.getChildFile ("Current.t519midi");
    SmallProcessor processor;
    MidiLearnMap map { processor.tree, "hidden" };
};

TEST_F (MidiLearn, TheArmedParameterTakesTheNextControllerAndGivesUpItsOldOne)
{
    learn ("drive", 0);
    learn ("bypass", 127);

    EXPECT_TRUE (map.arm ("mix") && map.arm ("drive"));
    map.handleController (128, 64);
    map.handleController (-1, 64);
    map.handleController (20, 0x80); // no data byte of MIDI is that large
    map.handleController (20, 0xff);
    EXPECT_TRUE (map.isArmed ("drive") && ! map.isArmed ("mix"));

    map.handleController (20, 64);
    EXPECT_FALSE (map.isArmed ("drive"));
    EXPECT_EQ (describe (map), "20=drive 127=bypass");

    map.handleController (0, 127);
    map.handleController (127, 127);
    map.handleController (20, 0xff);
    map.handleController (20, -1);
    EXPECT_NEAR (processor.valueOf ("drive"), -7.75f, 0.001f);
    EXPECT_EQ (processor.valueOf ("bypass"), 1.0f);
}

TEST_F (MidiLearn, NothingIsLearnedByWhatIsLeftOutOrNoLongerArmed)
{
    for (const auto* id : { "hidden", "manual", "Drive", "" })
        EXPECT_FALSE (map.arm (id) || map.isArmed (id)) << id;

    map.arm ("drive");
    map.disarm();
    map.handleController (1, 1);
    EXPECT_EQ (describe (map), "");
}

TEST_F (MidiLearn, EachChangeIsWrittenOnceAndExactlyInTheFormat)
{
    map.clearAll();
    map.forget ("mix");
    EXPECT_FALSE (map.saveCurrentIfDirty());

    learn ("drive", 74);
    learn ("mix", 7);
    EXPECT_TRUE (map.saveCurrentIfDirty());
    EXPECT_FALSE (map.saveCurrentIfDirty());
    EXPECT_EQ (withoutTimes (current), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<T519MIDIMAP>\r\n"
                                       "  <map cc=\"7\" param=\"mix\" changed=\"T\"/>\r\n"
                                       "  <map cc=\"74\" param=\"drive\" changed=\"T\"/>\r\n</T519MIDIMAP>\r\n");

    // What the user saves is for any version, which knows no times.
    const auto saved = scratch().getChildFile ("Mine.t519midi");
    ASSERT_TRUE (map.saveToFile (saved));
    EXPECT_EQ (test::bytesOf (saved), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<T519MIDIMAP>\r\n"
                                      "  <map cc=\"7\" param=\"mix\"/>\r\n  <map cc=\"74\" param=\"drive\"/>\r\n"
                                      "</T519MIDIMAP>\r\n");

    map.forget ("mix");
    EXPECT_TRUE (map.saveCurrentIfDirty());
    EXPECT_EQ (mappingsOfANewInstance(), "74=drive");
    EXPECT_NE (withoutTimes (current).find ("<map cc=\"7\" changed=\"T\"/>"), std::string::npos);

    map.clearAll();
    EXPECT_TRUE (map.saveCurrentIfDirty());
    EXPECT_EQ (mappingsOfANewInstance(), "");

    learn ("mix", 7);
    test::lockFile (current);
    EXPECT_FALSE (map.saveCurrentIfDirty());
    EXPECT_EQ (mappingsOfANewInstance(), "");
}

// Another instance holds the lock for a moment, or a process is stopped while it holds it.
TEST_F (MidiLearn, AWriteThatMetAHeldLockStaysDueAndIsRetriedLessAndLessOften)
{
    const auto callTimer = [this] (int times)
    {
        for (int i = 0; i < times; ++i)
            map.saveCurrentWhenDue();
    };

    const auto lockElsewhere = [this]
    {
        folder.createDirectory();
        return std::make_unique<platform::FileLock> (folder.getChildFile ("Current.lock"), 0);
    };

    learn ("drive", 74);

    {
        const auto elsewhere = lockElsewhere();
        ASSERT_TRUE (elsewhere->isHeld());
        EXPECT_FALSE (map.saveCurrentIfDirty());
        EXPECT_TRUE (map.takeUnreportedFailure());
    }

    EXPECT_TRUE (map.saveCurrentIfDirty());
    EXPECT_EQ (mappingsOfANewInstance(), "74=drive");

    learn ("mix", 7);

    {
        const auto elsewhere = lockElsewhere();
        callTimer (10);
        EXPECT_TRUE (map.takeUnreportedFailure());
        callTimer (10);
        EXPECT_FALSE (map.takeUnreportedFailure());
    }

    int calls = 0;

    for (; calls < 100 && mappingsOfANewInstance() != "7=mix 74=drive"; ++calls)
        callTimer (1);

    // Not at the first call after so many failures, but within about two seconds of a 30 ms timer.
    EXPECT_GT (calls, 1);
    EXPECT_LT (calls, 64);
    EXPECT_FALSE (map.saveCurrentIfDirty());
}

// A folder or a file that cannot be written is said once, and tried again only when something new happens: the timer
// does not try it again and again.
TEST_F (MidiLearn, AWriteThatCannotBeMadeIsTriedAgainOnlyAtTheNextChange)
{
    const auto callTimer = [] (MidiLearnMap& instance, int times)
    {
        for (int i = 0; i < times; ++i)
            instance.saveCurrentWhenDue();
    };

    folder.createDirectory();

    for (const auto folderIsReadOnly : { true, false })
    {
        current.deleteFile();
        MidiLearnMap instance (processor.tree, "hidden");
        instance.rebuild();

        {
            std::optional<test::ReadOnlyFolder> locked;

            if (folderIsReadOnly)
                locked.emplace (folder);
            else
                test::lockFile (current);

            learn (instance, "drive", 74);
            callTimer (instance, 10);
            EXPECT_TRUE (instance.takeUnreportedFailure());
        }

        current.setReadOnly (false);
        callTimer (instance, 200);

        EXPECT_FALSE (instance.takeUnreportedFailure());
        EXPECT_EQ (mappingsOfANewInstance(), "");

        learn (instance, "mix", 7);
        callTimer (instance, 1);
        EXPECT_EQ (mappingsOfANewInstance(), "7=mix 74=drive");
    }
}

// Each instance writes only its own changes over what the file holds, so no instance loses another's learn.
TEST_F (MidiLearn, TwoInstancesKeepEachOthersChangesAndTheLaterWriteWinsAController)
{
    putFile (current, R"(<T519MIDIMAP><map cc="20" param="drive"/></T519MIDIMAP>)");
    MidiLearnMap a { processor.tree, "hidden" }, b { processor.tree, "hidden" };
    a.rebuild();
    b.rebuild();

    {
        const test::ReadOnlyFolder locked (folder);
        learn (a, "mix", 7);
        EXPECT_FALSE (a.saveCurrentIfDirty());
    }

    learn (b, "depth", 9);
    EXPECT_TRUE (b.saveCurrentIfDirty());

    // A's next change, which its timer writes together with what is due.
    learn (a, "mix", 7);
    a.saveCurrentWhenDue();

    EXPECT_FALSE (a.saveCurrentIfDirty());
    EXPECT_EQ (mappingsOfANewInstance(), "7=mix 9=depth 20=drive");

    // B never saw CC 7, and A never saw CC 9.
    b.forget ("drive");
    EXPECT_TRUE (b.saveCurrentIfDirty());
    EXPECT_EQ (mappingsOfANewInstance(), "7=mix 9=depth");

    learn (a, "bypass", 9);
    EXPECT_TRUE (a.saveCurrentIfDirty());
    EXPECT_EQ (mappingsOfANewInstance(), "7=mix 9=bypass");

    // B never saw Mix on CC 7, but a learn moves a parameter, as it would have there.
    learn (b, "mix", 5);
    EXPECT_TRUE (b.saveCurrentIfDirty());
    EXPECT_EQ (mappingsOfANewInstance(), "5=mix 9=bypass");
}

// A's folder cannot take the file while A makes its change; B changes afterwards, and then A's retry runs.
TEST_F (MidiLearn, TheLaterChangeOfEachControllerWinsWhicheverIsWrittenLast)
{
    struct Case
    {
        std::function<void (MidiLearnMap&)> changeOfA, changeOfB;
        const char *stored, *shownByA;
    };

    const Case cases[] {
        { [] (auto& a) { learn (a, "drive", 7); }, [] (auto& b) { learn (b, "mix", 7); }, "7=mix 20=depth",
          "7=mix 20=depth" },
        { [] (auto& a) { learn (a, "mix", 7); }, [] (auto& b) { learn (b, "mix", 9); }, "9=mix 20=depth",
          "9=mix 20=depth" },
        { [] (auto& a) { a.clearAll(); }, [] (auto& b) { learn (b, "mix", 9); }, "9=mix", "9=mix" },
    };

    for (const auto& [changeOfA, changeOfB, stored, shownByA] : cases)
    {
        putFile (current, R"(<T519MIDIMAP><map cc="20" param="depth"/></T519MIDIMAP>)");
        MidiLearnMap a { processor.tree, "hidden" }, b { processor.tree, "hidden" };
        a.rebuild();
        b.rebuild();

        {
            const test::ReadOnlyFolder locked (folder);
            changeOfA (a);
            EXPECT_FALSE (a.saveCurrentIfDirty());
        }

        changeOfB (b);
        EXPECT_TRUE (b.saveCurrentIfDirty());

        EXPECT_TRUE (a.saveCurrentIfDirty());
        EXPECT_FALSE (a.saveCurrentIfDirty());
        EXPECT_EQ (mappingsOfANewInstance(), stored) << stored;
        EXPECT_EQ (describe (a), shownByA) << stored;
    }
}

// What a newer version wrote, or a user by hand, is neither lost nor stops an older file from loading.
TEST_F (MidiLearn, AnEntryThatThisVersionDoesNotKnowSurvivesAMerge)
{
    putFile (current, R"(<T519MIDIMAP><map cc="30" param="future" curve="log"/><map cc="20" param="depth"/>)"
                      R"(<learnt channel="3"/></T519MIDIMAP>)");
    map.rebuild();
    ASSERT_EQ (describe (map), "20=depth");

    learn ("mix", 7);
    ASSERT_TRUE (map.saveCurrentIfDirty());

    const auto text = current.loadFileAsString();
    EXPECT_TRUE (text.contains (R"(<map cc="30" param="future")")) << text;
    EXPECT_TRUE (text.contains (R"(<learnt channel="3"/>)")) << text;
    EXPECT_EQ (mappingsOfANewInstance(), "7=mix 20=depth");
}

// Clearing all removes what the user sees here, and no controller that only another instance learned. Loading asks
// for exactly that map, whatever other instances stored before.
TEST_F (MidiLearn, ClearingAllRemovesWhatThisInstanceHoldsAndLoadingAFileReplacesTheWholeStoredMap)
{
    const auto loaded =
        putFile (scratch().getChildFile ("Mine.t519midi"), R"(<T519MIDIMAP><map cc="3" param="depth"/></T519MIDIMAP>)");
    MidiLearnMap other { processor.tree, "hidden" };
    other.rebuild();
    learn ("drive", 20);
    ASSERT_TRUE (map.saveCurrentIfDirty());

    learn (other, "mix", 7);
    ASSERT_TRUE (other.saveCurrentIfDirty());
    ASSERT_EQ (mappingsOfANewInstance(), "7=mix 20=drive");

    map.clearAll();
    EXPECT_TRUE (map.saveCurrentIfDirty());
    EXPECT_EQ (mappingsOfANewInstance(), "7=mix");

    learn (other, "mix", 8);
    ASSERT_TRUE (other.saveCurrentIfDirty());
    ASSERT_TRUE (map.loadFromFile (loaded));
    EXPECT_TRUE (map.saveCurrentIfDirty());
    EXPECT_EQ (mappingsOfANewInstance(), "3=depth");

    learn (other, "bypass", 9);
    EXPECT_TRUE (other.saveCurrentIfDirty());
    EXPECT_EQ (mappingsOfANewInstance(), "3=depth 9=bypass");
}

// A slash left out by hand: the user's edit stays where the user finds it, and the mappings go on beside it.
TEST_F (MidiLearn, ACurrentFileThatCannotBeReadIsKeptBesideAFreshOne)
{
    learn ("depth", 20);
    ASSERT_TRUE (map.saveCurrentIfDirty());

    const std::string broken = R"(<T519MIDIMAP><map cc="20" param="depth"/><map cc="3" param="drive">)"
                               R"(<map cc="4" param="mix"/></T519MIDIMAP>)";

    for (const auto* name : { "Current.t519midi.unreadable", "Current.t519midi (2).unreadable" })
    {
        putFile (current, broken);
        learn ("mix", 7);

        // The first look cannot tell it from a file that another program is writing.
        EXPECT_FALSE (map.saveCurrentIfDirty());
        EXPECT_FALSE (map.takeUnreportedFailure());
        EXPECT_TRUE (map.saveCurrentIfDirty());

        EXPECT_EQ (test::bytesOf (folder.getChildFile (name)), broken) << name;
        EXPECT_EQ (mappingsOfANewInstance(), "7=mix 20=depth");
        EXPECT_EQ (SettingsFile::takeSetAsideNotice(),
                   juce::String ("MIDI - could not read the mappings file, so it was renamed \"") + name
                       + "\" and a new one begun.");
        EXPECT_EQ (SettingsFile::takeSetAsideNotice(), "");
        map.forget ("mix");
        ASSERT_TRUE (map.saveCurrentIfDirty());
    }

    // A crash leaves nothing worth keeping of a file that was being written, but the mappings that it held go on.
    MidiLearnMap other { processor.tree, "hidden" };
    other.rebuild();
    learn (other, "drive", 3);
    ASSERT_TRUE (other.saveCurrentIfDirty());
    learn ("bypass", 5);
    ASSERT_TRUE (map.saveCurrentIfDirty());

    putFile (current, std::string (4096, '\0'));
    learn ("mix", 7);
    EXPECT_FALSE (map.saveCurrentIfDirty());
    EXPECT_TRUE (map.saveCurrentIfDirty());
    EXPECT_EQ (mappingsOfANewInstance(), "3=drive 5=bypass 7=mix 20=depth");
    EXPECT_FALSE (folder.getChildFile ("Current.t519midi (3).unreadable").exists());
}

TEST_F (MidiLearn, AFileWrittenByHandReplacesTheMapAndBecomesTheCurrentOne)
{
    learn ("depth", 1);
    map.saveCurrentIfDirty();

    ASSERT_TRUE (map.loadFromFile (putFile (scratch().getChildFile ("Mine.t519midi"), R"(<t519midimap>
        <map cc="7" param="drive"/> <MAP cc="7" param="mix"/> <map cc="7" param="unknown"/> <map cc="3" param="mix"/>
        <map cc="128" param="drive"/> <map cc="-1" param="drive"/> <map param="drive"/> <map cc="9"/>
        <map cc="10" param="hidden"/> <other cc="11" param="drive"/> </t519midimap>)")));

    EXPECT_EQ (map.getControllerFor ("mix"), 3);
    EXPECT_EQ (map.getControllerFor ("depth"), -1);
    EXPECT_EQ (map.getEntriesLeftOut(), 8);
    EXPECT_TRUE (map.saveCurrentIfDirty());
    EXPECT_EQ (mappingsOfANewInstance(), "3=mix 7=mix");

    map.forget ("mix");
    EXPECT_EQ (describe (map), "");
}

TEST_F (MidiLearn, OnlyAWholeNumberFrom0To127NamesAController)
{
    const std::string text = R"(<T519MIDIMAP>
        <map cc="abc" param="drive"/> <map cc="4294967306" param="drive"/> <map cc="1e3" param="drive"/>
        <map cc="7.5" param="drive"/> <map cc="-0" param="drive"/> <map cc=" 9" param="drive"/>
        <map cc="+9" param="drive"/> <map cc="" param="drive"/> <map cc="0x7f" param="drive"/>
        <map cc="128" param="drive"/> <map cc="0" param="mix"/> <map cc="127" param="depth"/>
        <map cc="010" param="bypass"/> </T519MIDIMAP>)";
    const auto file = putFile (scratch().getChildFile ("Mine.t519midi"), text);

    ASSERT_TRUE (map.loadFromFile (file));
    EXPECT_EQ (describe (map), "0=mix 10=bypass 127=depth");
    EXPECT_EQ (map.getEntriesLeftOut(), 10);

    putFile (current, text);
    EXPECT_EQ (mappingsOfANewInstance(), "0=mix 10=bypass 127=depth");
}

// A later version's entries, or anything else that a file of 1 MiB can hold, must not make the file grow past what the
// next instance reads.
TEST_F (MidiLearn, AFewSmallEntriesOfUnknownTagsAreCarriedOnAndTheRestLeftOut)
{
    std::string text = R"(<T519MIDIMAP><map cc="20" param="depth"/><learnt channel="3"/>)";
    text += R"(<blob data=")" + std::string (100'000, 'x') + R"("/><map cc="21" param=")" + std::string (300, 'p')
            + R"("/>)";

    for (int entry = 0; text.size() < PresetFile::maxFileBytes - 100; ++entry)
        text += "<learnt channel=\"" + std::to_string (entry % 16) + "\"/>";

    const auto unknownEntries = std::count (text.begin(), text.end(), '<') - 3;
    putFile (current, text + R"(<map cc="30" param="mix"/></T519MIDIMAP>)");
    map.rebuild();
    ASSERT_EQ (describe (map), "20=depth 30=mix");
    EXPECT_EQ (map.getEntriesLeftOut(), unknownEntries + 1);

    learn ("drive", 7);
    ASSERT_TRUE (map.saveCurrentIfDirty());
    EXPECT_LT (current.getSize(), 16 * 1024);
    EXPECT_TRUE (current.loadFileAsString().contains (R"(<learnt channel="3"/>)"));
    EXPECT_EQ (mappingsOfANewInstance(), "7=drive 20=depth 30=mix");
}

TEST_F (MidiLearn, ABadCurrentFileChangesNothingAndNewInstancesUseTheDefault)
{
    learn ("drive", 20);
    ASSERT_TRUE (map.saveAsDefault());
    EXPECT_EQ (test::listing (folder), "Default.t519midi");

    const auto tooDeep = "<T519MIDIMAP>" + juce::String::repeatedString ("<_>", 200'000).toStdString();
    const auto tooLarge = "<T519MIDIMAP/>" + std::string (1 << 20, ' ');

    for (const auto& text : { std::string(), std::string ("<OTHER/>"), tooDeep, tooLarge })
    {
        EXPECT_FALSE (map.loadFromFile (putFile (current, text)));
        EXPECT_EQ (describe (map), "20=drive");
        EXPECT_EQ (mappingsOfANewInstance(), "20=drive");
    }
}
// Two hosts on one set of user folders, each learning its own controllers at the same moment.
TEST_F (MidiLearn, TwoProcessesThatLearnAtOnceKeepEveryController)
{
    // Time enough for both programs to be started and waiting.
    constexpr int startDelayMs = 1500;
    constexpr int secondHalf = 64;

    for (const auto learnsEach : { 1, 32 })
    {
        current.deleteFile();
        const auto beginAt = juce::String (juce::Time::currentTimeMillis() + startDelayMs);
        juce::ChildProcess first, second;

        ASSERT_TRUE (first.start (test::otherProcess ({ "learn", "0", juce::String (learnsEach), beginAt })));
        ASSERT_TRUE (second.start (
            test::otherProcess ({ "learn", juce::String (secondHalf), juce::String (learnsEach), beginAt })));
        ASSERT_TRUE (first.waitForProcessToFinish (60'000) && second.waitForProcessToFinish (60'000));
        EXPECT_EQ (first.getExitCode() + second.getExitCode(), 0u);

        const auto text = current.loadFileAsString();
        int learned = 0;

        for (int cc = 0; cc < learnsEach; ++cc)
            for (const auto offset : { 0, secondHalf })
                if (text.contains ("cc=\"" + juce::String (cc + offset) + "\" param=\"p" + juce::String (cc + offset)))
                    ++learned;

        EXPECT_EQ (learned, 2 * learnsEach) << text;
    }
}
// Another process holds the lock, or is stopped while it holds it.
TEST_F (MidiLearn, AHeldLockNeitherStopsTheCallerNorLosesTheLearn)
{
    folder.createDirectory();

    {
        const platform::FileLock elsewhere (folder.getChildFile ("Current.lock"), 0);
        ASSERT_TRUE (elsewhere.isHeld());
        learn ("mix", 7);

        const auto started = juce::Time::getMillisecondCounterHiRes();
        EXPECT_FALSE (map.saveCurrentIfDirty());
        EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - started, 250.0);

        // The instance closes meanwhile.
        map.keepDueForLater();
    }

    MidiLearnMap next (processor.tree, "hidden");
    next.rebuild();
    EXPECT_EQ (describe (next), "7=mix");
    EXPECT_TRUE (next.saveCurrentIfDirty());
    EXPECT_EQ (mappingsOfANewInstance(), "7=mix");
    EXPECT_EQ (test::listing (folder), "Current.lock|Current.t519midi");
}

// The clock was ahead when the file was written, or the file holds a time that no change can have.
TEST_F (MidiLearn, ANewLearnIsOrderedAfterEveryTimeSeenInTheFile)
{
    const auto hourAhead = juce::Time::currentTimeMillis() + 60 * 60 * 1000;

    for (const auto& time : { juce::String (hourAhead), juce::String ("999999999999999999") })
    {
        putFile (
            current,
            ("<T519MIDIMAP><map cc=\"10\" param=\"depth\" changed=\"" + time + "\"/></T519MIDIMAP>").toStdString());
        MidiLearnMap instance (processor.tree, "hidden");
        instance.rebuild();

        learn (instance, "drive", 10);
        EXPECT_TRUE (instance.saveCurrentIfDirty());
        learn (instance, "mix", 11);
        EXPECT_TRUE (instance.saveCurrentIfDirty());
        EXPECT_EQ (mappingsOfANewInstance(), "10=drive 11=mix") << time;
    }
}

// Two instances that change one controller at the same millisecond end up agreeing, whichever wrote first.
TEST_F (MidiLearn, ATieIsDecidedAlikeByTheFileAndByEveryInstance)
{
    MidiMapFile::Contents drive, mix;
    drive.controllers[7] = { "drive", 1000 };
    mix.controllers[7] = { "mix", 1000 };

    EXPECT_EQ (MidiMapFile::merge (drive, mix.controllers).controllers[7],
               MidiMapFile::merge (mix, drive.controllers).controllers[7]);

    // A wrote Drive on CC 7 first, and B's Mix at the same time won; A's next write shows it.
    putFile (current, R"(<T519MIDIMAP><map cc="7" param="drive" changed="1000"/></T519MIDIMAP>)");
    map.rebuild();
    putFile (current, R"(<T519MIDIMAP><map cc="7" param="mix" changed="1000"/></T519MIDIMAP>)");
    learn ("depth", 20);
    EXPECT_TRUE (map.saveCurrentIfDirty());
    EXPECT_EQ (describe (map), "7=mix 20=depth");
    EXPECT_EQ (mappingsOfANewInstance(), "7=mix 20=depth");
}

// A Clear All frees only what the instance showed: B's later learn on CC 7, which A never showed, stays.
TEST_F (MidiLearn, ClearingAllLeavesAChangeThatThisInstanceNeverShowed)
{
    putFile (current, R"(<T519MIDIMAP><map cc="7" param="drive" changed="1000"/></T519MIDIMAP>)");
    MidiLearnMap a { processor.tree, "hidden" }, b { processor.tree, "hidden" };
    a.rebuild();
    b.rebuild();

    learn (b, "mix", 7);
    EXPECT_TRUE (b.saveCurrentIfDirty());
    EXPECT_EQ (describe (a), "7=drive");

    a.clearAll();
    EXPECT_TRUE (a.saveCurrentIfDirty());
    EXPECT_EQ (mappingsOfANewInstance(), "7=mix");
    EXPECT_EQ (describe (a), "7=mix");
}

// A's folder cannot take the file; B learns the same controller later; A's next try finds B's learn and gives way.
TEST_F (MidiLearn, AChangeThatALaterOneOvertookGivesWayEvenBeforeItCanBeWritten)
{
    putFile (current, R"(<T519MIDIMAP><map cc="20" param="depth"/></T519MIDIMAP>)");
    MidiLearnMap a { processor.tree, "hidden" }, b { processor.tree, "hidden" };
    a.rebuild();
    b.rebuild();

    {
        const test::ReadOnlyFolder locked (folder);
        learn (a, "drive", 7);
        EXPECT_FALSE (a.saveCurrentIfDirty());
    }

    learn (b, "mix", 7);
    EXPECT_TRUE (b.saveCurrentIfDirty());

    {
        const test::ReadOnlyFolder locked (folder);
        EXPECT_FALSE (a.saveCurrentIfDirty());
        EXPECT_EQ (describe (a), "7=mix 20=depth");
    }

    a.saveCurrentIfDirty();
    EXPECT_EQ (mappingsOfANewInstance(), "7=mix 20=depth");
    EXPECT_EQ (describe (a), "7=mix 20=depth");
}

// Said when the first editor opens, rather than nothing until the next learn.
TEST_F (MidiLearn, AMappingFileThatCannotBeReadIsSaid)
{
    putFile (current, "rubbish");
    map.rebuild();
    EXPECT_EQ (SettingsFile::takeSetAsideNotice(), "MIDI - could not read the mappings file \"Current.t519midi\". This "
                                                   "instance starts without it; the next change keeps it aside.");
}
} // namespace

namespace
{
/** Calls of the processor's timer, enough for a look at the current file. */
void letTheTimerLook (MidiLearnMap& instance)
{
    for (int call = 0; call < 100; ++call)
        instance.followCurrentFileWhenDue();
}

// A wrote Drive on CC 7 and made no change since; B's later learn overtook it. A's timer finds it without a write.
TEST_F (MidiLearn, AnInstanceWithoutAChangeOfItsOwnFollowsWhatAnotherWrote)
{
    MidiLearnMap a { processor.tree, "hidden" }, b { processor.tree, "hidden" };
    a.rebuild();
    b.rebuild();

    learn (a, "drive", 7);
    learn (a, "depth", 20);
    EXPECT_TRUE (a.saveCurrentIfDirty());
    learn (b, "mix", 7);
    EXPECT_TRUE (b.saveCurrentIfDirty());

    letTheTimerLook (a);
    letTheTimerLook (b);
    EXPECT_EQ (describe (a), "7=mix 20=depth");
    EXPECT_EQ (describe (b), "7=mix 20=depth");
}

// What A changed and could not write gives way at the timer's look to B's later learn of the same controller, which
// A then shows as the file holds it; A's next write keeps it, and a Clear All made after the look frees what A shows.
TEST_F (MidiLearn, AChangeNotWrittenYetGivesWayAtTheLookToALaterOneInTheFile)
{
    for (const auto clearAfterTheLook : { false, true })
    {
        putFile (current, R"(<T519MIDIMAP><map cc="20" param="depth" changed="1000"/></T519MIDIMAP>)");
        MidiLearnMap a { processor.tree, "hidden" }, b { processor.tree, "hidden" };
        a.rebuild();
        b.rebuild();

        {
            const test::ReadOnlyFolder locked (folder);
            learn (a, "drive", 20);
            EXPECT_FALSE (a.saveCurrentIfDirty());
        }

        learn (b, "mix", 20);
        EXPECT_TRUE (b.saveCurrentIfDirty());
        letTheTimerLook (a);
        EXPECT_EQ (describe (a), "20=mix") << clearAfterTheLook;

        if (clearAfterTheLook)
            a.clearAll();

        const auto expected = clearAfterTheLook ? "" : "20=mix";
        EXPECT_TRUE (a.saveCurrentIfDirty());
        EXPECT_EQ (describe (a), expected) << clearAfterTheLook;
        EXPECT_EQ (mappingsOfANewInstance(), expected) << clearAfterTheLook;
    }
}

// Another process, its clock an hour ahead, wrote Depth on CC 10 after this instance started; a learn made after
// the timer's look is ordered after it.
TEST_F (MidiLearn, ALearnAfterTheLookIsOrderedAfterAFileTimeAheadOfTheClock)
{
    constexpr juce::int64 hour = 60 * 60 * 1000;
    const auto ahead = juce::String (MidiMapFile::nextChangeTime() + hour);

    putFile (current,
             ("<T519MIDIMAP><map cc=\"10\" param=\"depth\" changed=\"" + ahead + "\"/></T519MIDIMAP>").toStdString());
    letTheTimerLook (map);
    EXPECT_EQ (describe (map), "10=depth");

    learn ("drive", 10);
    EXPECT_TRUE (map.saveCurrentIfDirty());
    EXPECT_EQ (describe (map), "10=drive");
    EXPECT_EQ (mappingsOfANewInstance(), "10=drive");
}
} // namespace
