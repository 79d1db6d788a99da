/*
 * Checks the list of starred presets, kept as one settings value with a line per preset, each
 * named by its path below the bank. The first tests use FavouritesStore on its own: toggling,
 * renaming, removing, pruning, and saves that fail. The later ones add other processes, held locks
 * and programs that write the settings file at the same time. There a change may count at once in
 * this process and reach the file later through SettingsFile::writeDue, so those tests also read
 * the file directly with juce::PropertiesFile.
 */
#include "platform/FileLock.h"
#include "platform/Paths.h"
#include "processor/storage/FavouritesStore.h"
#include "processor/storage/SetAside.h"
#include "processor/storage/Settings.h"
#include "tests/processor/storage/OtherProcess.h"
#include "tests/support/FileHelpers.h"
#include "tests/support/Sandbox.h"

#include <juce_data_structures/juce_data_structures.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

namespace
{
struct Favourites : test::SandboxTest
{
    static juce::File at (const juce::String& key) { return bank().getChildFile (key); }
    // Writes the raw value past FavouritesStore, so that a test can begin with a list which the
    // store itself would not write, with empty lines, repeats or paths outside the bank.
    static void star (const juce::String& keys) { SettingsFile::setValue ("favourites", keys.replace ("|", "\n")); }
    static juce::String stars() { return SettingsFile::getValue ("favourites").replace ("\n", "|"); }

    // Begins with text, so that a call which succeeds is seen to clear it.
    juce::String message = "stale";
};

TEST_F (Favourites, AreToggledAndKeptInTheOrderTheyWereStarred)
{
    for (const auto* key : { "Wait... what", "Drums/Kick", "Bass" })
        EXPECT_TRUE (FavouritesStore::toggle (at (key), message));

    // The result is whether the preset is starred after the call, not whether the call succeeded.
    // False comes back both for a star taken away and for the refused file below; the message
    // tells them apart.
    EXPECT_FALSE (FavouritesStore::toggle (at ("Bass"), message));
    EXPECT_EQ (message, "");
    EXPECT_EQ (stars(), "Wait... what|Drums/Kick");
    EXPECT_TRUE (FavouritesStore::isStarred (at ("Drums/Kick")));
    EXPECT_FALSE (FavouritesStore::isStarred (at ("Drums")));

    EXPECT_FALSE (FavouritesStore::toggle (scratch().getChildFile ("Outside"), message));
    EXPECT_TRUE (message.startsWith ("That preset cannot be starred:"));
}

TEST_F (Favourites, FollowTheSystemsRuleForLetterCase)
{
    const auto oneFile = platform::namesIgnoreCase();

    // Mixes line endings, empty lines and repeats. The first spelling of an entry stays: one entry
    // where letter case does not count, two where it does.
    star ("|Drums/Kick\r\n\rdrums/kick|Drums/Kick|");
    EXPECT_EQ (FavouritesStore::load().joinIntoString ("|"), oneFile ? "Drums/Kick" : "Drums/Kick|drums/kick");
    EXPECT_EQ (FavouritesStore::isStarred (at ("DRUMS/KICK")), oneFile);

    // One entry changes on either kind of system, but not the same one: where case counts, only
    // drums/kick lies in the folder "drums", and Drums/Kick is left alone.
    EXPECT_EQ (FavouritesStore::rename (at ("drums"), at ("DRUMS"), message), 1);
    EXPECT_EQ (stars(), oneFile ? "DRUMS/Kick" : "Drums/Kick|DRUMS/kick");
}

TEST_F (Favourites, ListTheFilesThatExistInNaturalOrder)
{
    for (const auto* key : { "Pad 10", "Pad 9", "Folder/Unstarred", "../Outside" })
        test::putFile (at (key));

    // Four reasons to be left out or moved: Gone has no file, Folder is a folder, ../Outside
    // exists but not in the bank, and Pad 9 comes before Pad 10 although it was starred later.
    star ("Pad 10|Gone|Folder|../Outside|Pad 9");
    EXPECT_EQ (FavouritesStore::getStarredFiles(), (juce::Array<juce::File> { at ("Pad 9"), at ("Pad 10") }));
}

TEST_F (Favourites, FollowAFolderAndGoWithItButLeaveItsNamesakes)
{
    star ("Drums/Kick|Drums2/Snare|Drums/Sub/Hat|Perc/Kick");

    // The negative result counts the two stars that cannot follow their folder out of the bank.
    // They stay in the list, as the rename to Perc below still finds both.
    EXPECT_EQ (FavouritesStore::rename (at ("Drums"), scratch(), message), -2);
    EXPECT_EQ (FavouritesStore::rename (scratch(), at ("Perc"), message), 0);
    EXPECT_EQ (FavouritesStore::removeUnder (bank(), message), 0);

    // Drums/Kick turns into Perc/Kick, which is already in the list, so the two become one at the
    // earlier place. Drums2 merely begins with the same letters and is no part of the folder.
    EXPECT_EQ (FavouritesStore::rename (at ("Drums"), at ("Perc"), message), 2);
    EXPECT_EQ (stars(), "Perc/Kick|Drums2/Snare|Perc/Sub/Hat");

    EXPECT_EQ (FavouritesStore::removeUnder (at ("Perc"), message), 2);
    EXPECT_EQ (stars(), "Drums2/Snare");
    EXPECT_EQ (message, "");
}

TEST_F (Favourites, ArePrunedOnlyWhileFewAreMissing)
{
    const struct
    {
        int entries, missing;
        bool bankExists;
        // Missing entries go while they are fewer than half: 4 of 10 are pruned, 5 of 10 are not.
        // A single entry is the exception and goes although all of the list is missing. Without
        // the bank nothing is pruned, however few are missing.
        int pruned;
    } cases[] = { { 10, 4, true, 4 }, { 10, 5, true, 0 }, { 1, 1, true, 1 }, { 2, 2, true, 0 }, { 10, 1, false, 0 } };

    for (const auto& [entries, missing, bankExists, pruned] : cases)
    {
        juce::StringArray keys;

        // The missing entries come first, so taking the first "pruned" keys away below gives
        // exactly the list that should be left.
        for (int i = 0; i < entries; ++i)
            keys.add (i < missing ? "Gone" + juce::String (i) : test::putFile (at (juce::String (i))).getFileName());

        FavouritesStore::save (keys);
        EXPECT_EQ (FavouritesStore::prune (bankExists), pruned) << missing << " of " << entries;

        keys.removeRange (0, pruned);
        EXPECT_EQ (stars(), keys.joinIntoString ("|"));
    }
}

TEST_F (Favourites, StayAsTheyWereAndSaySoWhenTheyCannotBeSaved)
{
    const auto reportedFailure = [this] { return message.startsWith ("The favorites list could not be saved"); };
    star ("Kick");
    lockSettings();

    // When the save fails, toggle returns the state that still holds: Kick stays starred, Snare
    // stays unstarred. rename and removeUnder still return how many stars they concern, so the
    // message is what tells of the failure.
    EXPECT_TRUE (FavouritesStore::toggle (at ("Kick"), message) && reportedFailure());
    EXPECT_TRUE (! FavouritesStore::toggle (at ("Snare"), message) && reportedFailure());
    EXPECT_TRUE (FavouritesStore::rename (at ("Kick"), at ("Tom"), message) == 1 && reportedFailure());
    EXPECT_TRUE (FavouritesStore::removeUnder (at ("Kick"), message) == 1 && reportedFailure());
    EXPECT_EQ (FavouritesStore::prune (true), 0);

    EXPECT_EQ (stars(), "Kick");
    // Succeeds although the settings are locked, because this is the list that is already stored.
    EXPECT_TRUE (FavouritesStore::save ({ "Kick" }));
}

// Every instance would then start without a star, and the next change would set the whole file aside.
TEST_F (Favourites, AListLongerThanTheSettingsAreReadWithIsRefusedAndTheStarsStay)
{
    star ("Kick");
    juce::StringArray keys;

    // Keys of up to 43 characters, so the whole list comes to about 4 million. That is too long,
    // while the first half, saved below, still fits.
    for (int number = 0; number < 100'000; ++number)
        keys.add ("Set " + juce::String (number / 100) + "/A warm old transmitter, voice " + juce::String (number));

    EXPECT_FALSE (FavouritesStore::save (keys));
    EXPECT_EQ (stars(), "Kick");

    keys.removeRange (50'000, 50'000);
    EXPECT_TRUE (FavouritesStore::save (keys));
    EXPECT_EQ (FavouritesStore::load().size(), 50'000);
}

TEST_F (Favourites, StartAgainBesideAFileThatCannotBeRead)
{
    const auto file = SettingsFile::getFile();
    // The byte e9 followed by a slash is not valid UTF-8, which makes the whole file unreadable.
    // It must be kept byte for byte under the new name, as the old stars can be found nowhere
    // else.
    const auto text = "<PROPERTIES><VALUE name='favourites' val='Caf\xe9/Pad'/></PROPERTIES>";
    test::putFile (file, text);

    EXPECT_TRUE (FavouritesStore::toggle (at ("Kick"), message));
    EXPECT_EQ (message, "");
    EXPECT_EQ (stars(), "Kick");
    EXPECT_EQ (test::bytesOf (file.getSiblingFile (file.getFileName() + ".unreadable")), text);
}
// Each star is one step under the lock of the file, so no process writes a list that misses another's star.
TEST_F (Favourites, ThreeProcessesThatStarAtOnceKeepEveryStar)
{
    constexpr int each = 30;

    // Time enough for all three programs to be started and waiting.
    const auto beginAt = juce::String (juce::Time::currentTimeMillis() + 1500);
    juce::OwnedArray<juce::ChildProcess> others;

    // The processes get separate ranges, from 0, 30 and 60, so 90 different stars are due and a
    // lost one shows in the count. They are all started before the first is waited for, or they
    // would run one after another.
    for (int first : { 0, each, 2 * each })
        ASSERT_TRUE (others.add (new juce::ChildProcess())
                         ->start (test::otherProcess ({ "star", juce::String (first), juce::String (each), beginAt })));

    for (auto* other : others)
    {
        // Read before waiting: a child whose output nobody takes could stop at a full pipe and
        // never finish.
        const auto output = other->readAllProcessOutput();
        ASSERT_TRUE (other->waitForProcessToFinish (60'000) && other->getExitCode() == 0)
            << output << " exit " << other->getExitCode();
    }

    EXPECT_EQ (FavouritesStore::load().size(), 3 * each) << stars();
}

// Another process holds the settings, or is stopped while it holds them.
TEST_F (Favourites, AHeldLockNeitherStopsAStarNorLosesIt)
{
    const auto file = SettingsFile::getFile();
    star ("Kick");

    {
        const platform::FileLock elsewhere (file.getSiblingFile (file.getFileName() + ".lock"), 0);
        ASSERT_TRUE (elsewhere.isHeld());

        const auto started = juce::Time::getMillisecondCounterHiRes();
        EXPECT_TRUE (FavouritesStore::toggle (at ("Snare"), message));
        EXPECT_FALSE (FavouritesStore::toggle (at ("Kick"), message));
        EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - started, 500.0);
        EXPECT_EQ (message, "");
        // This is the list as this instance sees it, with both changes in it, although neither
        // could be written while the lock is held.
        EXPECT_EQ (stars(), "Snare");

        // This instance closes meanwhile.
        SettingsFile::keepDueForLater();
    }

    // Another process's next star takes in what this one could not write.
    juce::ChildProcess other;
    ASSERT_TRUE (other.start (test::otherProcess ({ "star", "1", "1", "0" })));
    ASSERT_TRUE (other.waitForProcessToFinish (60'000) && other.getExitCode() == 0);
    EXPECT_EQ (juce::PropertiesFile (file, {}).getValue ("favourites").replace ("\n", "|"), "Snare|P1.T519Preset");

    // The change is still due here as well, though the other process has already written it.
    // Writing it now must neither undo it nor drop the star that the other process added.
    EXPECT_TRUE (SettingsFile::writeDue());
    EXPECT_EQ (stars(), "Snare|P1.T519Preset");
}

// The lock is held, and then another program writes the file for a while: the star waits for both.
TEST_F (Favourites, AStarThatMetAHeldLockWaitsWhileAnotherProgramWritesTheFile)
{
    const auto file = SettingsFile::getFile();
    star ("Kick");

    {
        const platform::FileLock elsewhere (file.getSiblingFile (file.getFileName() + ".lock"), 0);
        EXPECT_TRUE (FavouritesStore::toggle (at ("Snare"), message));
    }

    const auto whole = test::bytesOf (file);

    // Two different lengths, as a look at a file in the middle of being written would find.
    // Neither may be taken for the whole list, so the star stays due.
    for (const size_t written : { 40u, 80u })
    {
        test::putFile (file, whole.substr (0, written));
        EXPECT_FALSE (SettingsFile::writeDue());
    }

    EXPECT_TRUE (FavouritesStore::isStarred (at ("Snare")));

    test::putFile (file, whole);
    EXPECT_TRUE (SettingsFile::writeDue());
    EXPECT_EQ (stars(), "Kick|Snare");
}

// A program that rewrites the file in place empties it first, and may then stall for longer than a reader waits.
TEST_F (Favourites, AStarNeverBeginsTheListAgainFromAFileThatWasEmptiedMeanwhile)
{
    const auto file = SettingsFile::getFile();
    star ("P01|P02|P03");
    EXPECT_TRUE (FavouritesStore::toggle (at ("P05"), message));

    test::putFile (file, "");
    EXPECT_TRUE (FavouritesStore::toggle (at ("P04"), message));
    EXPECT_TRUE (FavouritesStore::isStarred (at ("P04")));
    // P05 was starred before the file was emptied and P04 after, and both follow the three old
    // stars. The list goes on from what this process knew, not from the empty file.
    EXPECT_EQ (juce::PropertiesFile (file, {}).getValue ("favourites").replace ("\n", "|"), "P01|P02|P03|P05|P04");
}
// Another program rewrites the file in place, 40 bytes every 80 ms, while the user stars presets: no star and no tick
// of the timer keeps the editor waiting, and every star ends up in the file.
TEST_F (Favourites, AStarNeverWaitsWhileAnotherProgramWritesTheFileInPlace)
{
    const auto file = SettingsFile::getFile();
    star ("P01|P02|P03");
    // Makes the file longer by 1200 characters. At 40 bytes every 80 ms the writer then needs at
    // least 2.4 seconds, which leaves time for many stars and timer calls.
    SettingsFile::setValue ("notes", juce::String::repeatedString ("A warm old transmitter. ", 50));
    const auto whole = test::bytesOf (file);

    // The writer sleeps in real time, so SetAside has to measure by the real clock too.
    SetAside::millisecondsNow = [] { return juce::Time::getMillisecondCounterHiRes(); };

    // First it empties the file.
    std::filesystem::resize_file (file.getFullPathName().toStdString(), 0);
    std::atomic<bool> writing { true };
    std::thread writer (
        [&]
        {
            for (size_t at = 0; at < whole.size(); at += 40)
            {
                juce::Thread::sleep (80);
                // Opened anew for each piece: JUCE places the stream at the end of an existing
                // file, and closing it puts the piece on disk, where the other thread can see it
                // grow.
                juce::FileOutputStream appending (file);
                appending.write (whole.data() + at, std::min<size_t> (40, whole.size() - at));
            }

            writing = false;
        });

    std::vector<double> callMs;
    const auto timed = [&] (const std::function<void()>& call)
    {
        const auto started = juce::Time::getMillisecondCounterHiRes();
        call();
        callMs.push_back (juce::Time::getMillisecondCounterHiRes() - started);
    };

    juce::StringArray starred { "P01", "P02", "P03" };

    // Plays the editor's part until the writer is done: a timer call about every 30 ms and a new
    // star at each third one, named S0, S3, S6 and so on.
    for (int tick = 0; writing; ++tick)
    {
        if (tick % 3 == 0)
        {
            starred.add ("S" + juce::String (tick));
            timed ([&] { EXPECT_TRUE (FavouritesStore::toggle (at (starred[starred.size() - 1]), message)); });
        }

        timed ([] { SettingsFile::writeDue(); });
        juce::Thread::sleep (30);
    }

    writer.join();

    // The last stars may still be due when the writer ends. Up to 100 tries 30 ms apart give them
    // about three seconds to reach the file.
    for (int tick = 0; tick < 100 && ! SettingsFile::writeDue(); ++tick)
        juce::Thread::sleep (30);

    // A call that waited would wait for as long as the file is being written. Most calls, not the longest: on a busy
    // machine one of them may take a while for reasons of the machine's own.
    std::nth_element (callMs.begin(), callMs.begin() + (std::ptrdiff_t) callMs.size() / 2, callMs.end());
    EXPECT_LT (callMs[callMs.size() / 2], 50.0);
    EXPECT_EQ (juce::PropertiesFile (file, {}).getValue ("favourites").replace ("\n", "|"),
               starred.joinIntoString ("|"));
    // Nothing but the file and its lock may remain: an ".unreadable" copy here would mean that the
    // half-written file had been taken for a damaged one.
    EXPECT_EQ (test::listing (file.getParentDirectory()), file.getFileName() + "|" + file.getFileName() + ".lock");
}
} // namespace
