/*
 * Checks the block of settings that a processor hands to its host: how it is written, what a
 * restore brings back, and what becomes of odd, damaged or oversized input. Tests either save one
 * PluginProcessor and restore the block into a second, or restore hand-written XML into the
 * fixture's own processor, then look at parameters, settings, loaded preset and A/B slots. Many
 * hand-written states carry Drive at 5 as a marker, so finding 5 afterwards means that the block
 * was read. The fixture's processor lives through a whole test, so a case in a loop begins with
 * what the one before it left.
 */
#include "processor/storage/PresetFile.h"
#include "processor/storage/Settings.h"
#include "tests/support/HandWritten.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/ProcessorTest.h"

#include <thread>

namespace
{

class State : public test::ProcessorTest
{
protected:
    static juce::MemoryBlock save (PluginProcessor& from)
    {
        juce::MemoryBlock block;
        from.getStateInformation (block);
        return block;
    }

    static void restore (PluginProcessor& into, const juce::MemoryBlock& block)
    {
        into.setStateInformation (block.getData(), (int) block.getSize());
    }

    void restore (const juce::String& xml) { restore (processor, test::wrapXml (xml)); }

    juce::String savedXml()
    {
        const auto block = save (processor);
        // JUCE puts eight bytes before the XML, a marker and the length of the text, and a zero
        // byte after it. Reading from byte 8 without giving a length therefore ends at that zero.
        return juce::String::fromUTF8 (static_cast<const char*> (block.getData()) + 8);
    }

    static juce::String withDrive (const juce::String& rest)
    {
        return R"(<T519><PARAM id="kv_t519_drive_s" value="5"/>)" + rest + "</T519>";
    }

    /** A state whose block has exactly this many bytes. */
    static juce::String paddedTo (int numBytes)
    {
        // The 9 stands for the eight bytes before the text and the zero after it. With an empty
        // pad attribute the text has 63 characters, so a block of 65537 bytes takes 65537 - 9 - 63
        // = 65465 times x. The text is plain ASCII, so characters and bytes count alike.
        const int padding = numBytes - 9 - withDrive (R"(<pad a=""/>)").length();
        return withDrive (R"(<pad a=")" + juce::String::repeatedString ("x", padding) + R"("/>)");
    }

    static juce::String nested (const char* tag, int levels)
    {
        // Opens the tag as often as asked, then closes it as often. Inside withDrive the root is a
        // level too, so 63 here makes a state 64 levels deep.
        return juce::String::repeatedString (juce::String ("<") + tag + ">", levels)
               + juce::String::repeatedString (juce::String ("</") + tag + ">", levels);
    }
};

} // namespace

TEST_F (State, IsWrittenAsStoredProjectsHaveIt)
{
    set (ParamIDs::drive, -3.5f);
    processor.storeWindowWidth (1200);

    const auto xml = savedXml();
    // The text is compared character by character, so the order of the attributes and the way
    // numbers are written, "-18.0" and not "-18", are part of what must stay the same.
    EXPECT_TRUE (xml.contains (R"(<T519 kv_t519_wwidth="1200" kv_t519_version="1.1.0" negWarn="95.0" vuCal="-18.0" )"
                               R"(scopeView="2" t519_loadedname="Default" t519_loadedpath="" t519_loadedmtime="0" )"
                               R"(t519fmt="1">)"))
        << xml;
    EXPECT_TRUE (xml.contains (R"(<PARAM id="kv_t519_drive_s" value="-3.5"/>)")) << xml;
}

TEST_F (State, BringsEverythingToASecondInstance)
{
    const auto name = juce::String::fromUTF8 ("Wait... cr\xc3\xa8me");
    // The extension is added as plain text. The name has dots of its own, and
    // File::withFileExtension would cut it at the last of them.
    const auto file = bank().getChildFile ("Drums").getChildFile (name + kPresetExtension);
    ASSERT_TRUE (PresetFile::write (file, processor.capturePreset (name, {})));

    // The values climb with the index, 0.6, 0.63, 0.66 and so on, instead of being one value for
    // all, so that parameters restored into each other's places would show up in the comparison.
    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (0.6f + 0.03f * (float) parameter->getParameterIndex());

    processor.setLoadedPreset (file, name);
    processor.storeWindowWidth (1365);
    processor.negWarnPercent = 83.0f;
    processor.vuCalDb = -10.0f;
    processor.scopeView = ScopeView::transfer;

    PluginProcessor second;
    EXPECT_TRUE (second.isFreshInstance());
    restore (second, save (processor));

    EXPECT_EQ (second.getParameterValues(), processor.getParameterValues());
    EXPECT_FALSE (second.isFreshInstance());
    EXPECT_EQ (second.windowWidth, 1365);
    EXPECT_EQ (second.negWarnPercent, 83.0f);
    EXPECT_EQ (second.vuCalDb, -10.0f);
    EXPECT_EQ (second.scopeView, ScopeView::transfer);
    EXPECT_EQ (second.getLoadedPresetName(), name);
    EXPECT_EQ (second.getLoadedPresetFile(), file);
    EXPECT_EQ (second.getLoadedPresetMtime(), processor.getLoadedPresetMtime());
    EXPECT_EQ (second.abSlots.get (1).name, name);
    EXPECT_EQ (second.stateLoadCounter, 1);

    // The same state once more, now that its preset is gone: the path moves from the loaded file
    // to the missing one, while the name stays for display.
    ASSERT_TRUE (file.deleteFile());
    restore (second, save (processor));

    EXPECT_EQ (second.getLoadedPresetFile(), juce::File());
    EXPECT_EQ (second.getMissingPresetFile(), file);
    EXPECT_EQ (second.getLoadedPresetName(), name);
}

// Under AAX the first editor loads the startup Default only into a fresh instance.
TEST_F (State, LeavesAnInstanceFreshOnlyWhenItBringsWhatAFreshInstanceHolds)
{
    // The wrapper type is a setting that JUCE's AudioProcessor constructor reads, not an argument.
    // It must be set before the instance is made and put back straight afterwards, or the next
    // processor made on this thread would take itself for AAX too.
    const auto newAaxInstance = []
    {
        juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_AAX);
        auto instance = std::make_unique<PluginProcessor>();
        juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);
        return instance;
    };

    // Freshness depends on values, not on text: "-18" is as good as "-18.0", the order is free,
    // and what is left out counts as the default. A state with another root brings nothing, so
    // even its Sag of 5 leaves the instance fresh.
    const struct
    {
        const char* what;
        juce::MemoryBlock block;
        bool staysFresh;
    } cases[] {
        { "its own state", save (*newAaxInstance()), true },
        { "the same, reordered and rewritten",
          test::wrapXml (R"(<T519 t519fmt="1" scopeView="2" vuCal="-18" negWarn="95" t519_loadedname="">)"
                         R"(<PARAM id="kv_t519_depth_s" value="0.95"/><PARAM id="kv_t519_sag_s" value="0"/></T519>)"),
          true },
        { "an older version's, without settings or parameters", test::wrapXml ("<T519/>"), true },
        { "another root", test::wrapXml (R"(<T520><PARAM id="kv_t519_sag_s" value="5"/></T520>)"), true },
        { "a turned knob", test::wrapXml (R"(<T519><PARAM id="kv_t519_sag_s" value="5"/></T519>)"), false },
        { "Bypass on", test::wrapXml (R"(<T519><PARAM id="kv_t519_bypass_b" value="1"/></T519>)"), false },
        { "a width", test::wrapXml (R"(<T519 kv_t519_wwidth="910"/>)"), false },
        { "an older version's width", test::wrapXml (R"(<T519 uiWidth="910"/>)"), false },
        { "a warning threshold", test::wrapXml (R"(<T519 negWarn="85"/>)"), false },
        { "a calibration", test::wrapXml (R"(<T519 vuCal="-10"/>)"), false },
        { "a scope view", test::wrapXml (R"(<T519 scopeView="1"/>)"), false },
        { "a loaded preset", test::wrapXml (R"(<T519 t519_loadedname="Bass"/>)"), false },
    };

    for (const auto& [what, block, staysFresh] : cases)
    {
        // Each case needs an instance of its own, because a used one does not become fresh again,
        // as the second restore below confirms.
        const auto instance = newAaxInstance();
        restore (*instance, block);
        EXPECT_EQ (instance->isFreshInstance(), staysFresh) << what;

        // Once used, always used.
        restore (*instance, cases[0].block);
        EXPECT_EQ (instance->isFreshInstance(), staysFresh) << what << ", then a fresh state";
    }

    // Another instance's window may change the scope view that new instances start with.
    const auto instance = newAaxInstance();
    const auto own = save (*instance);
    // The saved state still names the view that the instance started with, while new instances
    // would now start with dots. The state must be compared with the instance's own start. The
    // default is shared by the whole program, so it is put back for the tests that follow.
    const auto startingView = defaultScopeStyle.exchange (ScopeView::dots);
    restore (*instance, own);
    defaultScopeStyle = startingView;
    EXPECT_TRUE (instance->isFreshInstance());
}

TEST_F (State, BringsSettingsIntoTheirRanges)
{
    // The order of the cases matters, as they share one processor: the second has no attributes
    // and must leave what the first brought. Where both widths are given, uiWidth is passed over.
    // A width or threshold out of range goes to the nearest end, 5000 to 2275 and 79 to 80. The
    // calibration has no such range: -12 lies between the accepted -14 and -6 and still becomes
    // -18, the default, not the -6 held before.
    const struct
    {
        const char* attributes;
        int width;
        float negWarn, vuCal;
        int scopeView;
    } cases[] {
        { R"(kv_t519_wwidth="5000" uiWidth="1200" negWarn="79" vuCal="-6" scopeView="1")", 2275, 80.0f, -6.0f, 1 },
        { "", 2275, 80.0f, -6.0f, 1 },
        { R"(kv_t519_wwidth="100" negWarn="nan" vuCal="-12" scopeView="3")", 910, 95.0f, -18.0f, 0 },
        { R"(uiWidth="1200" negWarn="96" vuCal="-14.0" scopeView="-1")", 1200, 95.0f, -14.0f, 0 },
    };

    for (const auto& [attributes, width, negWarn, vuCal, scopeView] : cases)
    {
        SCOPED_TRACE (attributes);
        restore (juce::String ("<t519 ") + attributes + "/>");

        EXPECT_EQ (processor.windowWidth, width);
        EXPECT_EQ (processor.negWarnPercent, negWarn);
        EXPECT_EQ (processor.vuCalDb, vuCal);
        EXPECT_EQ (processor.scopeView, scopeView);
    }
}

TEST_F (State, KeepsWhatIsSoundInADamagedBlock)
{
    // Moved away from their defaults first, so that a parameter which the block lacks, or gives as
    // "nan", is seen to go back to 0 rather than merely to stay. Bias has a value only in an
    // element of another name, which does not count, and Mismatch has none.
    for (const auto* id : { ParamIDs::sag, ParamIDs::bias, ParamIDs::mix, ParamIDs::mismatch })
        set (id, 40.0f);

    restore (
        R"(<T519 t519_loadedname=" Two&#9;words " t519_loadedpath="../outside" base64:blob="-1.AAAA" later="kept">)"
        R"(<PARAM id="kv_t519_drive_s" value="5"/> stray text <PARAM id="kv_t519_sag_s" value="nan"/>)"
        R"(<OTHER id="kv_t519_bias_s" value="nan"/><PARAM id="kv_t519_mix_s" value="1e300"/>)"
        R"(<abslots/><T519MIDIMAP><map cc="1" param="kv_t519_drive_s"/></T519MIDIMAP></T519>)");

    EXPECT_EQ (get (ParamIDs::drive), 5.0f);
    EXPECT_EQ (get (ParamIDs::sag), 0.0f);
    EXPECT_EQ (get (ParamIDs::bias), 0.0f);
    EXPECT_EQ (get (ParamIDs::mismatch), 0.0f);
    EXPECT_EQ (get (ParamIDs::mix), 100.0f);
    // The tab inside the name is dropped and the spaces around it are trimmed. The relative path
    // is not taken up at all, not even as a missing file.
    EXPECT_EQ (processor.getLoadedPresetName(), "Twowords");
    EXPECT_EQ (processor.getMissingPresetFile(), juce::File());

    const auto xml = savedXml();
    EXPECT_TRUE (xml.contains (R"(later="kept")")) << xml;
    EXPECT_FALSE (xml.containsIgnoreCase ("ABSlots") || xml.contains ("T519MIDIMAP")) << xml;
}

// Of the blocks that are ignored, the strip tells of those that no host or version would make damaged: JUCE's own
// reader ignores a damaged block without a word too.
TEST_F (State, IsIgnoredBeyondItsLimitsAndReadUpToThem)
{
    constexpr auto tooLarge = "STATE - the host handed this instance more than 16 MB of settings, which no state of "
                              "T519 comes near, so none of them were used: the controls are as they were.";
    constexpr auto refused = "STATE - the host handed this instance settings built in a way that no state of T519 is "
                             "(too deeply nested, too many parts, or with a DOCTYPE), so none of them were used: the "
                             "controls are as they were.";
    // Being read and being counted are different things: a block with another root, or with no
    // XML, changes no parameter but still raises stateLoadCounter, while a refused one does
    // neither. The refused shapes are far below the size limit, so size cannot be the reason:
    // 300,000 elements of four characters make about 1.2 million bytes.
    const struct
    {
        const char* what;
        juce::String xml;
        bool isRead, isCounted;
        const char* said;
    } cases[] {
        { "65537 bytes", paddedTo (65537), true, true, "" },
        { "16 MiB", paddedTo (16 << 20), true, true, "" },
        { "a byte more than 16 MiB", paddedTo ((16 << 20) + 1), false, false, tooLarge },
        { "64 levels", withDrive (nested ("a", 63)), true, true, "" },
        { "65 levels", withDrive (nested ("a", 64)), false, false, refused },
        { "9000 levels of an odd tag", withDrive (nested ("_", 9000)), false, false, refused },
        { "an entity that names itself", R"(<!DOCTYPE T519 [<!ENTITY a "&a;">]>)" + withDrive ("&a;"), false, false,
          refused },
        { "300,000 elements", withDrive (juce::String::repeatedString ("<a/>", 300'000)), false, false, refused },
        { "another root", withDrive ("").replace ("T519", "T520"), false, true, "" },
        { "no XML", "Drive 5", false, true, "" },
    };

    for (const auto& [what, xml, isRead, isCounted, said] : cases)
    {
        // Set anew for each case, since a case that was read leaves Drive at 5, and the next would
        // then seem to have been read as well.
        set (ParamIDs::drive, 1.0f);
        const int counter = processor.stateLoadCounter;
        restore (xml);

        EXPECT_EQ (get (ParamIDs::drive), isRead ? 5.0f : 1.0f) << what;
        EXPECT_EQ (processor.stateLoadCounter - counter, isCounted ? 1 : 0) << what;
        EXPECT_EQ (processor.takeStartupMessage(), said) << what;
    }
}

TEST_F (State, CanBeReadBackWhateverWasRestoredBefore)
{
    const juce::String twoValues = R"(<T519><PARAM id="kv_t519_drive_s" value="1" value="2"/></T519>)";

    for (const auto& xml : { paddedTo (1 << 20), twoValues })
    {
        restore (xml);
        // 9 appears in neither block, so finding it in the second instance proves that the new
        // state was read, and not some remainder of the one restored before.
        set (ParamIDs::drive, 9.0f);

        PluginProcessor second;
        restore (second, save (processor));
        EXPECT_EQ (second.getParameterValue (ParamIDs::drive), 9.0f) << xml.substring (0, 80);
    }
}

TEST_F (State, RestoredOnTheHostsThreadSeedsTheSlotsOnTheMessageThread)
{
    // The join makes sure that the restore has ended before anything is checked. What is still
    // open then is the part left to the message thread, which runs when the messages are pumped:
    // the parameters are already new, the slots still hold the old 0.
    std::thread ([this] { restore (withDrive ("")); }).join();

    EXPECT_EQ (get (ParamIDs::drive), 5.0f);
    EXPECT_EQ (processor.abSlots.getShown().label(), "INIT");
    EXPECT_EQ (processor.abSlots.valueMaps[0].at (ParamIDs::drive), 0.0f);

    test::pumpMessages();
    EXPECT_EQ (processor.abSlots.valueMaps[0].at (ParamIDs::drive), 5.0f);

    // Drive would change here if the other slot had been left unseeded, so both slots must have
    // taken the restored values.
    processor.abSlots.switchTo (1);
    EXPECT_EQ (get (ParamIDs::drive), 5.0f);
}
