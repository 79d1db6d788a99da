/*
 * Follows settings through the ways they are kept: preset records, the two slots, the Default
 * preset on disk and the learned MIDI mappings. The preset and slot tests work on the fixture's
 * processor and look at its parameters, the slots and the calls that reach the host. The start-up
 * tests build their own instances, since what counts there is which files exist when one is
 * constructed and what it writes when it is destroyed. Several of them run two instances that
 * share one mapping file, where the order of learning, saving and closing decides the result.
 */
#include "processor/storage/PresetFile.h"
#include "tests/support/HandWritten.h"
#include "tests/support/HostLog.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/ProcessorTest.h"

namespace
{

using Presets = test::ProcessorTest;
using Slots = test::ProcessorTest;

class Startup : public test::SandboxTest
{
protected:
    static std::unique_ptr<PluginProcessor> makeInstance (juce::AudioProcessor::WrapperType type)
    {
        // JUCE hands this type to the next processor constructed, so it has to be set before.
        // Setting it back afterwards keeps it from reaching later instances.
        juce::AudioProcessor::setTypeOfNextNewPlugin (type);
        auto processor = std::make_unique<PluginProcessor>();
        juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);
        return processor;
    }

    const juce::File defaultFile = bank().getChildFile ("Default.T519Preset");
};

} // namespace

TEST_F (Presets, CaptureEverythingButDumpInfo)
{
    set (ParamIDs::sag, 30.0f);
    const auto record =
        processor.capturePreset (juce::String::fromUTF8 (" Warm \xe2\x80\x94 MID"), "Saved in L mode. Bright");

    // The dash with the mode after it goes from the name, and the sentence about the mode goes
    // from the note; both are trimmed.
    EXPECT_EQ (record.name, "Warm");
    EXPECT_EQ (record.note, "Bright");
    // The eight knobs and bypass.
    EXPECT_EQ (record.values.size(), 9u);
    EXPECT_EQ (record.values.at (ParamIDs::sag), 30.0f);
    EXPECT_FALSE (record.values.contains (ParamIDs::dumpInfo));
}

TEST_F (Presets, ResetTheKnobsTheyLackLeaveBypassAloneAndTellTheHostOfEachChange)
{
    set (ParamIDs::sag, 30.0f);
    set (ParamIDs::bypass, 1.0f);

    PresetRecord record;
    // Drive lies beyond its limit and has to end at 24. The second id belongs to no parameter and
    // is passed over. Sag isn't in the record, so it goes back to its default.
    record.values = { { ParamIDs::drive, 99.0f }, { "kv_t519_later_s", 1.0f } };

    test::HostLog host (processor);
    processor.applyPreset (record, "Loud");

    EXPECT_EQ (get (ParamIDs::drive), 24.0f);
    EXPECT_EQ (get (ParamIDs::sag), 0.0f);
    EXPECT_EQ (get (ParamIDs::bypass), 1.0f);
    // Parameters whose value stays the same cause no call to the host; the others get one complete
    // gesture each. That is why applying the current settings again leaves the log empty.
    EXPECT_EQ (host.take(), "begin Drive, set Drive, end Drive, begin Sag, set Sag, end Sag");

    processor.applyPreset (processor.capturePreset ({}, {}), "The same");
    EXPECT_EQ (host.take(), "");
}

TEST_F (Slots, EachKeepTheirSettingsAndNeverTouchBypass)
{
    auto& slots = processor.abSlots;
    set (ParamIDs::drive, 6.0f);
    set (ParamIDs::bypass, 1.0f);

    // Slot 0 is already active and slot 2 doesn't exist; neither request changes anything.
    EXPECT_EQ (slots.switchTo (0), ABSlotManager::SwitchResult::unchanged);
    EXPECT_EQ (slots.switchTo (2), ABSlotManager::SwitchResult::unchanged);

    EXPECT_EQ (slots.switchTo (1), ABSlotManager::SwitchResult::switched);
    EXPECT_EQ (get (ParamIDs::drive), 0.0f);
    EXPECT_EQ (get (ParamIDs::bypass), 1.0f);

    slots.switchTo (0);
    EXPECT_EQ (get (ParamIDs::drive), 6.0f);

    slots.nameShown ("Mine");
    slots.copyActiveToOther();
    // The copy takes the shown name along with the values.
    slots.switchTo (1);
    EXPECT_EQ (get (ParamIDs::drive), 6.0f);
    EXPECT_EQ (slots.getShown().label(), "Mine");
}

TEST_F (Slots, AWrittenPresetBecomesTheReferenceOfTheSlotsThatNameItAlone)
{
    auto& slots = processor.abSlots;
    const auto alpha = bank().getChildFile ("Alpha.T519Preset"), zed = bank().getChildFile ("Zed.T519Preset");
    // The stored values of a slot, which stay as they were when a knob moves and change when its
    // preset is written.
    const auto referenceDrive = [&] (size_t slot) { return slots.valueMaps[slot].at (ParamIDs::drive); };

    processor.applyPreset ({}, "Alpha", alpha);
    EXPECT_EQ (slots.get (0).file, alpha);
    EXPECT_EQ (slots.get (1).file, alpha);

    // As a SAVE AS on B leaves them.
    slots.switchTo (1);
    // Slot 1 now names Zed while slot 0 still names Alpha, so writing Zed may renew the reference
    // of slot 1 alone. Drive is moved in between to make the two references differ: 0 and 6.
    processor.setLoadedPreset (zed, "Zed");
    set (ParamIDs::drive, 6.0f);
    slots.presetWritten (zed);
    EXPECT_EQ (referenceDrive (0), 0.0f);
    EXPECT_EQ (referenceDrive (1), 6.0f);
    EXPECT_EQ (slots.get (0).name, "Alpha");

    slots.copyActiveToOther();
    EXPECT_EQ (slots.get (0).file, zed);
}

TEST_F (Startup, WritesTheDefaultPresetWhenItIsMissing)
{
    PluginProcessor processor;
    PresetRecord record;

    // The constructor alone must have written the file, since nothing else in the test does.
    ASSERT_TRUE (PresetFile::read (defaultFile, record));
    EXPECT_EQ (record.note, "Loaded on every new instance of T519. Save over it to make your own starting point.");
    EXPECT_EQ (record.values.size(), 9u);
    EXPECT_EQ (record.values[ParamIDs::depth], 0.95f);
    EXPECT_EQ (processor.takeStartupMessage(), "");
}

TEST_F (Startup, LoadsTheUsersDefaultOnceAndUnderAaxOnlyWhenAsked)
{
    // The bypass value in the file must not take effect: a new instance starts with bypass off,
    // whatever the preset says.
    const auto bytes = test::wrapXml (R"(<T519><PARAM id="kv_t519_drive_s" value="7"/>)"
                                      R"(<PARAM id="kv_t519_bypass_b" value="1"/></T519>)");
    ASSERT_TRUE (defaultFile.replaceWithData (bytes.getData(), bytes.getSize()));

    const auto vst3 = makeInstance (juce::AudioProcessor::wrapperType_VST3);
    EXPECT_EQ (vst3->getParameterValue (ParamIDs::drive), 7.0f);
    EXPECT_EQ (vst3->getParameterValue (ParamIDs::bypass), 0.0f);
    EXPECT_EQ (vst3->getLoadedPresetName(), "Default");
    // The name is shown, but no file is attached to it.
    EXPECT_EQ (vst3->getLoadedPresetFile(), juce::File());

    const auto aax = makeInstance (juce::AudioProcessor::wrapperType_AAX);
    EXPECT_EQ (aax->getParameterValue (ParamIDs::drive), 0.0f);
    // The second slot has no settings of its own yet here, so it takes over the current ones;
    // hence a different result from a plain switch.
    EXPECT_EQ (aax->abSlots.switchTo (1), ABSlotManager::SwitchResult::startedFromCurrent);

    aax->loadStartupDefaultOnce();
    EXPECT_EQ (aax->getParameterValue (ParamIDs::drive), 7.0f);

    test::set (*aax, ParamIDs::drive, 1.0f);
    // The second call must do nothing, or it would put drive back to 7 over the user's own change.
    aax->loadStartupDefaultOnce();
    EXPECT_EQ (aax->getParameterValue (ParamIDs::drive), 1.0f);

    juce::MemoryBlock onDisk;
    // Loading must leave the user's file as it was, byte for byte.
    EXPECT_TRUE (defaultFile.loadFileAsData (onDisk) && onDisk == bytes);
}

TEST_F (Startup, SaysOnceWhyTheDefaultCouldNotBeWritten)
{
    // A folder under the preset's name makes the write fail for a reason that the message can
    // state.
    ASSERT_TRUE (defaultFile.createDirectory());
    PluginProcessor processor;

    EXPECT_EQ (processor.takeStartupMessage(),
               "The startup Default could not be written: \"Default.T519Preset\" is a folder on disk, not a preset. "
               "Move it or remove it, then try again.");
    EXPECT_EQ (processor.takeStartupMessage(), "");

    test::blockFolder (bank());
    EXPECT_EQ (PluginProcessor().takeStartupMessage(),
               "The startup Default could not be written: the preset bank could not be written to. "
               "Check the folder exists and that you can write to it.");
}

TEST_F (Startup, FindsAMappingThatAnotherInstanceLearnedWhetherItStillRunsOrNot)
{
    PluginProcessor running;
    running.midiLearnMap.arm (ParamIDs::drive);
    running.midiLearnMap.handleController (20, 0);
    // Learning doesn't write the file by itself; that happens later from the message loop, so the
    // loop has to run for a while.
    ASSERT_TRUE (test::pumpUntil ([] { return MidiLearnMap::getCurrentFile().existsAsFile(); }));

    {
        // Reads the mapping while the first instance still runs, then learns its own and ends
        // before the message loop runs again, so its destructor has to do the writing.
        PluginProcessor closedAtOnce;
        EXPECT_EQ (closedAtOnce.midiLearnMap.getControllerFor (ParamIDs::drive), 20);

        closedAtOnce.midiLearnMap.arm (ParamIDs::sag);
        closedAtOnce.midiLearnMap.handleController (21, 0);
    }

    EXPECT_EQ (PluginProcessor().midiLearnMap.getControllerFor (ParamIDs::sag), 21);
}

TEST_F (Startup, AMappingWhoseWriteFailedIsWrittenWhenTheInstanceCloses)
{
    {
        PluginProcessor running;
        test::lockFile (MidiLearnMap::getCurrentFile());
        running.midiLearnMap.arm (ParamIDs::drive);
        running.midiLearnMap.handleController (20, 0);

        // As the timer does, while another program holds the file.
        EXPECT_FALSE (running.midiLearnMap.saveCurrentIfDirty());
        // Must come before the end of the block, as the destructor makes the second attempt there.
        MidiLearnMap::getCurrentFile().setReadOnly (false);
    }

    EXPECT_EQ (PluginProcessor().midiLearnMap.getControllerFor (ParamIDs::drive), 20);
}

TEST_F (Startup, AnInstanceThatClosesKeepsWhatAnotherLearnedMeanwhile)
{
    const auto learn = [] (PluginProcessor& instance, const char* id, int cc)
    {
        instance.midiLearnMap.arm (id);
        instance.midiLearnMap.handleController (cc, 0);
    };

    // Held by pointer, so that it can be closed at a chosen moment while the second instance is
    // still alive.
    auto first = std::make_unique<PluginProcessor>();
    PluginProcessor second;
    ASSERT_TRUE (MidiLearnMap::getMapFolder().createDirectory());

    {
        // Makes the first save fail, which leaves controller 7 known to this instance alone.
        const test::ReadOnlyFolder locked (MidiLearnMap::getMapFolder());
        learn (*first, ParamIDs::inputTrim, 7);
        EXPECT_FALSE (first->midiLearnMap.saveCurrentIfDirty());
    }

    learn (second, ParamIDs::mix, 9);
    ASSERT_TRUE (second.midiLearnMap.saveCurrentIfDirty());
    // Closes after the second instance has written controller 9. The pending controller 7 has to
    // be added to what is on disk by then; writing the first instance's whole map would lose the
    // other entry.
    first.reset();

    const PluginProcessor next;
    EXPECT_EQ (next.midiLearnMap.getControllerFor (ParamIDs::inputTrim), 7);
    EXPECT_EQ (next.midiLearnMap.getControllerFor (ParamIDs::mix), 9);
}
