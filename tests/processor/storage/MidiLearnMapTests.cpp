#include "processor/storage/MidiLearnMap.h"
#include "tests/processor/storage/SmallProcessor.h"
#include "tests/support/FileHelpers.h"
#include "tests/support/Sandbox.h"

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
    EXPECT_EQ (test::bytesOf (current), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<T519MIDIMAP>\r\n"
                                        "  <map cc=\"7\" param=\"mix\"/>\r\n  <map cc=\"74\" param=\"drive\"/>\r\n"
                                        "</T519MIDIMAP>\r\n");

    map.forget ("mix");
    EXPECT_TRUE (map.saveCurrentIfDirty());
    EXPECT_EQ (mappingsOfANewInstance(), "74=drive");

    map.clearAll();
    EXPECT_TRUE (map.saveCurrentIfDirty());
    EXPECT_EQ (mappingsOfANewInstance(), "");

    learn ("mix", 7);
    test::lockFile (current);
    EXPECT_FALSE (map.saveCurrentIfDirty());
    EXPECT_EQ (mappingsOfANewInstance(), "");
}

// Another program may hold the file for a moment.
TEST_F (MidiLearn, AFailedWriteStaysDueAndIsRetriedLessAndLessOften)
{
    const auto callTimer = [this] (int times)
    {
        for (int i = 0; i < times; ++i)
            map.saveCurrentWhenDue();
    };

    learn ("drive", 74);
    test::lockFile (current);
    EXPECT_FALSE (map.saveCurrentIfDirty());
    EXPECT_TRUE (map.takeUnreportedFailure());

    current.setReadOnly (false);
    EXPECT_TRUE (map.saveCurrentIfDirty());
    EXPECT_EQ (mappingsOfANewInstance(), "74=drive");

    learn ("mix", 7);
    test::lockFile (current);
    callTimer (10);
    EXPECT_TRUE (map.takeUnreportedFailure());
    callTimer (10);
    EXPECT_FALSE (map.takeUnreportedFailure());

    current.setReadOnly (false);
    int calls = 0;

    for (; calls < 100 && mappingsOfANewInstance() != "7=mix 74=drive"; ++calls)
        callTimer (1);

    // Not at the first call after so many failures, but within about two seconds of a 30 ms timer.
    EXPECT_GT (calls, 1);
    EXPECT_LT (calls, 64);
    EXPECT_FALSE (map.saveCurrentIfDirty());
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

    // A's retry, as its timer makes it.
    for (int calls = 0; calls < 100 && mappingsOfANewInstance() != "7=mix 9=depth 20=drive"; ++calls)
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

// The user asked for exactly that map, whatever other instances stored meanwhile.
TEST_F (MidiLearn, ClearingAllOrLoadingAFileReplacesTheWholeStoredMap)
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
    EXPECT_EQ (mappingsOfANewInstance(), "");

    learn (other, "mix", 8);
    ASSERT_TRUE (other.saveCurrentIfDirty());
    ASSERT_TRUE (map.loadFromFile (loaded));
    EXPECT_TRUE (map.saveCurrentIfDirty());
    EXPECT_EQ (mappingsOfANewInstance(), "3=depth");

    learn (other, "bypass", 9);
    EXPECT_TRUE (other.saveCurrentIfDirty());
    EXPECT_EQ (mappingsOfANewInstance(), "3=depth 9=bypass");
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
    EXPECT_TRUE (map.saveCurrentIfDirty());
    EXPECT_EQ (mappingsOfANewInstance(), "3=mix 7=mix");

    map.forget ("mix");
    EXPECT_EQ (describe (map), "");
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
} // namespace
