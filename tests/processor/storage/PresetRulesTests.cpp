/*
 * Pins down the rules for preset names, tags, search words, saving and folder counts, down to the
 * exact sentences the user reads. The checks of plain text walk tables that pair an input with its
 * expected answer; for the validators an empty answer means the input is accepted. The save tests
 * share the state of SaveRules: load() writes a preset and remembers its time, and check() hands
 * both to checkSave and folds the result into one string. Steps inside a save test build on the
 * same files, so their order matters.
 */
#include "platform/Files.h"
#include "platform/Paths.h"
#include "processor/storage/PresetFile.h"
#include "processor/storage/PresetRules.h"
#include "tests/support/FileHelpers.h"
#include "tests/support/Sandbox.h"

namespace
{
using test::putFile;
using test::utf8;
using Case = std::pair<juce::String, juce::String>;

// The text is decoded before it is repeated, so count means characters: 116 times é is 116
// characters, but 232 bytes in UTF-8.
juce::String times (int count, const char* text)
{
    return juce::String::repeatedString (utf8 (text), count);
}

TEST (PresetRules, ANameMustBeOneThatEverySystemCanStore)
{
    const auto* tooLong =
        "that name is too long (the limit is 231 bytes - accented or emoji characters cost 2-4 bytes each).";
    // A raw string, because the message itself holds a quote and a backslash; the last | belongs
    // to the message.
    const auto* illegal = R"(names cannot contain  / \ : * ? " < > |)";
    const auto* reserved = "that name is reserved on Windows.";

    // Some rows break two rules and so fix which message wins: "../up" also starts with a dot, yet
    // the forbidden characters are reported. The limit counts bytes, so 231 x just fit, while 116
    // é at two bytes each make 232 and fail. Outer spaces are ignored before the dots are checked,
    // as " .a" and "a. " show. Reserved names match in any case and with an extension, but CON1,
    // COM0 and LPT10 are ordinary names.
    const Case cases[] = { { " Wait... what ", "" },
                           { times (231, "x"), "" },
                           { "CON1", "" },
                           { "COM0", "" },
                           { "LPT10", "" },
                           { " \t", "the name is empty." },
                           { "../up", illegal },
                           { "a|b", illegal },
                           { times (232, "x"), tooLong },
                           { times (116, "é"), tooLong },
                           { "a\tb", "names cannot contain control characters." },
                           { " .a", "a leading dot makes a hidden file the browser cannot show." },
                           { "a. ", "names cannot end with a dot." },
                           { "con", reserved },
                           { "Com1 .txt", reserved },
                           { "LPT9", reserved } };

    for (const auto& [name, message] : cases)
        EXPECT_EQ (PresetRules::validateName (name), message) << name;
}

TEST (PresetRules, TagsAreFewShortDistinctAndSearchable)
{
    // The second row is exactly at both limits: eleven letters, a blank entry that does not count,
    // and one tag of 24 é make 12 tags. That last tag is 48 bytes long, so tags are measured in
    // characters, unlike names. For a duplicate, the message quotes the later spelling first.
    const Case cases[] = {
        { "", "" },
        { "a,b,c,d,e,f,g,h,i,j,k, ," + times (24, "é"), "" },
        { "a,b,c,d,e,f,g,h,i,j,k,l,m", "that is 13 tags; the limit is 12." },
        { times (25, "x"), "that tag is 1 character too long (the limit is 24)." },
        { "a," + times (30, "x"), "that tag is 6 characters too long (the limit is 24)." },
        { "a\tb", "a tag cannot contain control characters." },
        { " #a", "a tag cannot start with # - typing #warm in the search box means \"the tag warm\", so a tag that "
                 "started with one could never be searched for." },
        { utf8 ("Été, b, été"), utf8 ("\"été\" and \"Été\" are the same tag (case does not make two). Remove one.") },
    };

    for (const auto& [tags, message] : cases)
        EXPECT_EQ (PresetRules::validateTagList (tags), message) << tags;

    // These two go to validateTag directly, because a list never gets there with them: it skips
    // blank entries and splits at each comma.
    EXPECT_EQ (PresetRules::validateTag (" "), "a tag cannot be empty.");
    EXPECT_EQ (PresetRules::validateTag ("a,b"),
               "a tag cannot contain a comma - the comma is what separates one tag from the next.");
}

TEST (PresetRules, ALongDescriptionGetsAHint)
{
    // The 200 é pass with a space on either side, so the hint ignores outer spaces and counts
    // characters, not bytes.
    EXPECT_EQ (PresetFile::noteLengthHint (" " + times (200, "é") + " "), "");
    EXPECT_EQ (PresetFile::noteLengthHint (times (201, "x")), "description is 1 character over; the strip shows 200.");
}

TEST (PresetRules, RoleMarksAreStrippedFromTheirEndOnly)
{
    // Marks come off the end one after another, SIDE, then MID, then L, until the name is bare. In
    // the next line LOW is no role mark, so it ends the stripping and protects the L before it.
    EXPECT_EQ (PresetFile::nameWithRole (utf8 (" Warm — L — MID  — SIDE ")), "Warm");
    EXPECT_EQ (PresetFile::nameWithRole (utf8 ("Warm — L — LOW")), utf8 ("Warm — L — LOW"));
    // The note works from the other end: both opening sentences go, and "Bright." stops the search
    // before the last one.
    EXPECT_EQ (PresetFile::noteWithRole ("Saved in R mode. Saved in MID mode. Bright. Saved in L mode."),
               "Bright. Saved in L mode.");
}

TEST (PresetRules, LeftoversOfASaveAreRecognised)
{
    // What counts is something before the last "_temp" and one to eight lower-case hex digits
    // after it. The rejected stems each miss one part: no digits, a letter beyond f, capitals,
    // nothing in front, or nine digits.
    for (const auto* stem : { "Bass_temp1a2b3c", "a_temp_temp0", "a_tempffffffff" })
        EXPECT_TRUE (PresetRules::isTempLeftover (stem)) << stem;

    for (const auto* stem : { "Bass", "Bass_temp", "Bass_tempo", "Bass_tempAB", "_temp12", "a_temp123456789" })
        EXPECT_FALSE (PresetRules::isTempLeftover (stem)) << stem;
}

TEST (PresetRules, SearchIgnoresCaseAccentsAndTypography)
{
    // The right side is the list of words joined with |. Letters fold to plain lower case,
    // sometimes to two (ß to ss, æ to ae) and sometimes to just one (Þ to t). The signs × and ÷
    // and the low quote ‚ must survive, although their neighbours in Unicode are folded. No-break
    // spaces separate words too, and quotes do not hold a phrase together.
    const std::pair<const char*, const char*> cases[] = {
        { " Crème\tbrûlée\r\n#Warm", "creme|brulee|#warm" },
        { "Straße ÆæŒœ", "strasse|aeaeoeoe" },
        { "ÀÐØÞÿİıĲĸŁŉŊŦŸſ", "adotyiijklnntys" },
        { "×÷‚ 🎸", "×÷‚|🎸" },
        { "‘’‛ “”„ ‐—―−", "'''|\"\"\"|----" },
        { "a\xc2\xa0x\xe2\x80\xafy", "a|x|y" },
        { "БАС Ωmega", "бас|ωmega" },
        { "\"two words\"", "\"two|words\"" },
    };

    for (const auto& [query, words] : cases)
        EXPECT_EQ (PresetRules::searchTokens (utf8 (query)).joinIntoString ("|"), utf8 (words));
}

TEST (PresetRules, AWordWithAHashLooksInTheTagsAlone)
{
    const juce::StringArray tags { "bright", "warm" };

    // An empty word matches everything, and parts of words are enough: kic is found in kick, and
    // #arm in the tag warm.
    for (const auto* word : { "", "kic", "#", "#arm" })
        EXPECT_TRUE (PresetRules::tokenMatches (word, "big kick", tags)) << word;

    for (const auto* word : { "snare", "#kick" })
        EXPECT_FALSE (PresetRules::tokenMatches (word, "big kick", tags)) << word;

    // A bare # asks for presets that have a tag at all, so a # in the searched text does not help
    // one without tags.
    EXPECT_FALSE (PresetRules::tokenMatches ("#", "#1 kick", {}));
}

struct SaveRules : test::SandboxTest
{
    // JUCE takes a path that starts with ~ as absolute on macOS and Linux; the leading ./ keeps
    // such a name inside the bank.
    static juce::File preset (const juce::String& path) { return bank().getChildFile ("./" + path + ".T519Preset"); }

    /** The error, or "target" or "replaced > target" as paths in the bank. */
    juce::String check (bool saveAs, const juce::String& name) const
    {
        const auto result = PresetRules::checkSave (loaded, loadedAt, bank(), saveAs, name);
        const auto path = [] (const auto& file) { return PresetFile::keyForFile (file).replace (".T519Preset", ""); };

        // Error and paths are joined rather than chosen between, so an error that still carried a
        // target would fail the comparison.
        return result.error + (result.replaced != juce::File() ? path (result.replaced) + " > " : "")
               + path (result.target);
    }

    void load (const juce::String& path)
    {
        loaded = putFile (preset (path));
        // Read back from the disk after the write, since this is the time checkSave compares with
        // the file later.
        loadedAt = platform::modificationTime (loaded);
    }

    juce::File loaded;
    juce::int64 loadedAt = 0;
};

TEST_F (SaveRules, SaveAsNeverOverwrites)
{
    load ("Kick");
    putFile (preset ("Snare"));

    EXPECT_EQ (check (true, "~New"), "~New");
    EXPECT_EQ (check (true, ""), "The name is empty.");
    EXPECT_EQ (check (true, "Kick"), "That IS the loaded preset. Use SAVE.");
    // Whether "kick" is the loaded file or a new one depends on the file system, so the expected
    // answer does too.
    EXPECT_EQ (check (true, "kick"), platform::namesIgnoreCase() ? "That IS the loaded preset. Use SAVE." : "kick");
    EXPECT_EQ (check (true, "Snare"), "\"Snare\" is taken here. Pick another name, or rename the other one first.");
}

TEST_F (SaveRules, SaveOverwritesOrRenamesTheLoadedPresetInItsOwnFolder)
{
    // Runs before load(), while loaded is still the empty file that stands for no preset.
    EXPECT_EQ (check (false, "Kick"), "Nothing loaded to overwrite. Use SAVE AS (or load a preset first).");

    load ("Drums/Kick");
    putFile (preset ("Drums/Snare"));

    EXPECT_EQ (check (false, "Kick"), "Drums/Kick");
    // A change of case alone is a rename, even where the file system finds the old file under the
    // new name and could take it for a clash.
    EXPECT_EQ (check (false, "KICK"), "Drums/Kick > Drums/KICK");
    EXPECT_EQ (check (false, "Tom"), "Drums/Kick > Drums/Tom");
    EXPECT_EQ (check (false, "Snare"),
               "Renaming to \"Snare\" would overwrite an existing preset. Rename or delete it first.");

    // No replaced file is reported here: saving Default under another name leaves Default where it
    // is.
    load ("Default");
    EXPECT_EQ (check (false, "Mine"), "Mine");
}

TEST_F (SaveRules, SaveStopsWhenTheLoadedFileIsNotAsItWas)
{
    load ("Drums/Kick");

    // The time moves five seconds back, so a file that looks older counts as changed just like a
    // newer one.
    loaded.setLastModificationTime (juce::Time (loadedAt - 5000));
    EXPECT_EQ (check (false, "Kick"),
               "Changed on disk since you loaded it (another instance, or the Finder). Reload it, or use SAVE AS.");

    loaded.deleteFile();
    EXPECT_EQ (check (false, "Kick"), "The loaded preset's file is gone (moved or deleted outside T519). Use SAVE AS.");

    // The folder takes the very path of the file deleted above, so a check for mere existence
    // would be fooled.
    loaded.createDirectory();
    EXPECT_EQ (check (false, "Kick"),
               "A folder now has the loaded preset's name. The preset file is gone. Use SAVE AS.");

    loaded.getParentDirectory().deleteRecursively();
    EXPECT_TRUE (
        check (false, "Kick").startsWith ("The folder that held the loaded preset was renamed, moved or deleted"));
}

struct FolderCount : test::SandboxTest
{
    static std::pair<int, int> count (const juce::File& folder)
    {
        // Starts at -1 so that a count left unset cannot pass for zero.
        std::pair counts { -1, -1 };
        PresetRules::countFolder (folder, counts.first, counts.second);
        return counts;
    }
};

TEST_F (FolderCount, TellsPresetsFromOtherFilesAtAnyDepth)
{
    for (const auto* path : { "a.T519Preset", "Sub/Sub/b.t519PRESET", "Sub/notes.txt", "Odd.T519Preset/c.T519Preset" })
        putFile (bank().getChildFile (path));

    // The three presets include one with its extension in another case and one inside a folder
    // named like a preset. That folder is not counted itself; notes.txt is the one other file.
    EXPECT_EQ (count (bank()), std::pair (3, 1));
    // A path to a file instead of a folder gives zero for both.
    EXPECT_EQ (count (bank().getChildFile ("a.T519Preset")), std::pair (0, 0));
}

TEST_F (FolderCount, CountsHiddenEntriesButLeavesOutLinks)
{
#if JUCE_WINDOWS
    GTEST_SKIP() << "Windows lets only administrators make links, and Wine nobody.";
#else
    const auto preset = putFile (bank().getChildFile ("Sub/a.T519Preset"));
    putFile (bank().getChildFile (".hidden/b.T519Preset"));
    putFile (bank().getChildFile ("Sub/.c.T519Preset"));
    // This link points back at the bank, so a count that followed it would go round in circles.
    ASSERT_TRUE (bank().createSymbolicLink (bank().getChildFile ("Sub/cycle"), false));
    ASSERT_TRUE (preset.createSymbolicLink (bank().getChildFile ("link.T519Preset"), false));

    // The three are a, the one in the hidden folder and the hidden .c; neither link appears in
    // either number.
    EXPECT_EQ (count (bank()), std::pair (3, 0));
#endif
}
} // namespace
