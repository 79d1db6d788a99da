/*
 * Tests how the bank is scanned, indexed, searched and listed. Each pass scans the bank's
 * directory and hands the previous index to the builder, which lets unchanged files keep their
 * entries. Searches run on the index held by the fixture, so a change on disk shows in them only
 * after another pass. Fingerprints and folder listings are read from the disk directly.
 */
#include "platform/Paths.h"
#include "tests/support/Sandbox.h"
#include "tests/ui/bank/BankFiles.h"
#include "ui/bank/BankSearch.h"

namespace test
{
namespace
{
class BankScan : public SandboxTest
{
protected:
    // Returns the object that the shared pointer holds. A test can compare addresses to see
    // whether the builder gave the old index back.
    const BankIndex& pass()
    {
        index = bank::buildIndex (bank(), bank::scanDirectory (bank()), index);
        return *index;
    }

    juce::String find (const juce::String& query) const { return names (bank::search (*index, query).rows); }
    static juce::uint64 fingerprint() { return bank::scanDirectory (bank()).fingerprint; }

    std::shared_ptr<const BankIndex> index;
};

TEST_F (BankScan, IndexesPresetsInNaturalOrderAndNothingElse)
{
    for (const auto* path : { "P 10", "p 9", "Sub/Deep/A", "B_temp", "B_tempXYZ", "B_temp1a2b", ".hidden", ".git/C" })
        putPreset (path);

    putFile (folder ("Upper.T519PRESET"));
    putFile (folder ("notes.txt"));
    folder ("Folder.T519Preset").createDirectory();
    pass();

    // The order is that of the paths, without regard to case and with 9 before 10: A lies in
    // Sub/Deep and so comes between P 10 and Upper. B_temp1a2b is taken for a writer's leftover,
    // while B_tempXYZ is an ordinary name.
    EXPECT_EQ (find (""), "B_temp|B_tempXYZ|p 9|P 10|A|Upper");
    // The last entry is Upper, whose extension counts in capitals too. It has been parsed,
    // although its contents are no preset.
    EXPECT_TRUE (index->entries.back().parsed);
    EXPECT_FALSE (index->entries.back().readable);
}

TEST_F (BankScan, DoesNotFollowALinkToItsOwnParent)
{
    putPreset ("Sub/A");

    if (platform::namesIgnoreCase() || ! folder ("Sub").createSymbolicLink (folder ("Sub/Loop"), false))
        GTEST_SKIP() << "making a link needs privileges on Windows";

    pass();
    EXPECT_EQ (find (""), "A");
    EXPECT_EQ (bank::scanDirectory (bank()).folders.size(), 1);
}

TEST_F (BankScan, TheFingerprintFollowsEveryVisibleFile)
{
    putPreset ("A");
    auto last = fingerprint();
    // Moves last on to the present fingerprint, so the next call reports only what has changed
    // since this one.
    const auto changed = [&] { return std::exchange (last, fingerprint()) != fingerprint(); };

    putFile (folder (".hidden"));
    EXPECT_FALSE (changed());
    putFile (folder ("notes.txt"));
    EXPECT_TRUE (changed());
    // The contents are the same as before, but putPreset dates the file a minute later, and that
    // alone must change the fingerprint.
    putPreset ("A");
    EXPECT_TRUE (changed());
    preset ("A").moveFileTo (preset ("B"));
    EXPECT_TRUE (changed());
}

TEST_F (BankScan, ReadsAFileAgainOnlyWhenItsTimeHasChanged)
{
    const auto time = putPreset ("A", { .note = "first" }).getLastModificationTime();
    const auto* first = &pass();

    // With the old time put back, the new contents go unnoticed and the very same index object
    // comes back.
    putPreset ("A", { .note = "second" }).setLastModificationTime (time);
    EXPECT_EQ (&pass(), first);

    putPreset ("B");
    pass();
    // B forces a new index, yet A keeps the entry read earlier, so its old note is still the one
    // found.
    EXPECT_EQ (find ("first"), "A");

    putPreset ("A", { .note = "third" });
    preset ("B").deleteFile();
    pass();
    EXPECT_EQ (find ("third"), "A");
    EXPECT_EQ (find (""), "A");
}

TEST_F (BankScan, ReadsALargeBankOverSeveralPassesAndSaysSo)
{
    // One preset more than a single pass reads, so the first pass leaves exactly one unread.
    for (int number = 0; number < 2001; ++number)
        putPreset ("Voice " + juce::String (number), { .note = "gravel" });

    const auto status = [this] (const char* query)
    { return bank::searchStatusText (index.get(), query, bank::search (*index, query).matchCount, false); };

    // A callback that answers true stops the build, which then yields no index.
    EXPECT_EQ (bank::buildIndex (bank(), bank::scanDirectory (bank()), {}, [] { return true; }), nullptr);
    EXPECT_EQ (bank::searchStatusText (nullptr, " x ", 0, false),
               "still reading the bank - \"x\" will be answered as soon as the first pass finishes.");

    pass();
    // Names are known from the scan, so all 2001 match at once. The note is known for just the
    // 2000 files read so far.
    EXPECT_EQ (status ("voice"), "showing the first 500 of 2001 matches - type another word.");
    EXPECT_EQ (status ("gravel"), "showing the first 500 of 2000 matches - type another word.");
    EXPECT_EQ (status ("silk"), "no match yet for \"silk\" - still reading 1 of 2001 presets.");
    EXPECT_EQ (status ("2000"),
               "1 match for \"2000\" - the folder each one lives in is on the right. Still reading 1 presets.");

    pass();
    EXPECT_EQ (status ("gravel"), "showing the first 500 of 2001 matches - type another word.");
    EXPECT_EQ (bank::search (*index, "gravel").rows.size(), 500);
}

TEST_F (BankScan, SearchNeedsEveryWordInNameFolderDescriptionOrTags)
{
    putPreset (utf8 ("Crème"), { .note = "not warm at all" });
    putPreset ("Drums/Kick", { .tags = "Warm, Dark" });
    putPreset ("Drums 2/Snare", { .tags = utf8 ("Écho") });
    pass();

    // Accents and case are ignored, and several words must all match. A leading # looks in tags
    // alone, so "#war" misses the note of Crème, and a bare # finds whatever has a tag.
    const std::pair<const char*, const char*> cases[] = {
        { "CREME", "Crème" },       { "warm", "Crème|Kick" }, { "#war", "Kick" }, { "#", "Snare|Kick" },
        { "drums #echo", "Snare" }, { "kick snare", "" },     { "dunmere", "" },  { "t519preset", "" },
    };

    for (const auto& [query, expected] : cases)
        EXPECT_EQ (find (query), utf8 (expected)) << query;

    // The extra argument leaves paths out. Leaving out the folder Drums must not take Drums 2 with
    // it, though the names begin alike.
    EXPECT_EQ (names (bank::search (*index, "drums", { folder ("Drums") }).rows), "Snare");
    EXPECT_EQ (names (bank::search (*index, "drums", { preset ("Drums 2/Snare") }).rows), "Kick");
}

TEST_F (BankScan, AFolderListsDefaultFirstAndNoAttributeFiles)
{
    for (const auto* path : { "B 10", "B 2", "default", "._B 2", "Sub/C" })
        putPreset (path);

    EXPECT_EQ (names (bank::listFolder (bank())), "default|B 2|B 10");
}

TEST_F (BankScan, NoListingShowsWhatAWriterKilledHalfWayLeft)
{
    putPreset ("Big");

    // Of this version's writer, and of earlier ones.
    for (const auto* name : { ".Big.T519Preset.0a1b2c3d.partial", "Big_temp1a2b3c4d.T519Preset" })
        putFile (folder (name), wrapped ("<T519 fmt=\"1\"/>"));

    pass();
    EXPECT_EQ (names (bank::listFolder (bank())), "Big");
    EXPECT_EQ (find (""), "Big");
}
} // namespace
} // namespace test
