/*
 * Checks how presets are stored on disk: the exact bytes written, what is read back or refused,
 * and which paths may serve as keys. Most tests put bytes into a file of the bank folder, call
 * PresetFile on it and then compare the record, the returned result or the bytes left behind. The
 * expected documents come from two small builders in the fixture, so a change to the format shows
 * up there first. Refused calls are also checked for side effects, since a failed read or write
 * must leave the record and the file as they were.
 */
#include "platform/Files.h"
#include "processor/storage/PresetFile.h"
#include "processor/storage/ValueText.h"
#include "tests/processor/storage/SmallProcessor.h"
#include "tests/support/FileHelpers.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace
{
using test::bytesOf;
using test::putFile;
using test::utf8;
using test::wrapped;
using testing::HasSubstr;

struct PresetFiles : test::SandboxTest
{
    static std::string document (const std::string& children)
    {
        return wrapped (R"(<?xml version="1.0" encoding="UTF-8"?> <T519 fmt="1">)" + children + "</T519>");
    }

    // The value goes in as it stands, so a caller has to escape it first, as in "Cr&#232;me".
    static std::string extra (const std::string& id, const std::string& value)
    {
        return "<EXTRA id=\"" + id + "\" value=\"" + value + "\"/>";
    }

    const juce::File file = bank().getChildFile ("Warm.T519Preset");
    const juce::File defaultFile = bank().getChildFile ("Default.T519Preset");
    PresetRecord record;
};

TEST_F (PresetFiles, LiveInTheMakersFolderOfTheCommonDocuments)
{
    EXPECT_EQ (PresetFile::getDefaultPresetFile(),
               test::ProcessSandbox::documents().getChildFile ("Korvane/T519 Dunmere/Presets/Default.T519Preset"));
}

TEST_F (PresetFiles, AreWrittenExactlyInTheFormat)
{
    const SmallProcessor processor;
    // Tags are trimmed, split at commas and emptied of blanks, giving "a, b, c". The version 7 is
    // not written back: the file says fmt="1". The same 0.95f is "0.9500" for "depth" but has all
    // its digits for "Other", and -0.001 loses its minus sign.
    record = {
        "Warm",
        utf8 ("Crème"),
        { " a", "", "b ,c" },
        7,
        { { "mix", 33.333f }, { "drive", -0.001f }, { "depth", 0.95f }, { "bypass", 1.0f }, { "Other", 0.95f } }
    };

    // New/Folder is not created here, so write has to make both levels itself.
    const auto nested = bank().getChildFile ("New/Folder/Warm.T519Preset");
    ASSERT_TRUE (PresetFile::write (nested, record, &processor));

    EXPECT_EQ (
        bytesOf (nested),
        document (R"(<PARAM id="Other" value="0.949999988079071"/><PARAM id="bypass" value="1"/>)"
                  R"(<PARAM id="depth" value="0.9500"/><PARAM id="drive" value="0.00"/><PARAM id="mix" value="33.3"/>)"
                  + extra ("t519_presetname", "Warm") + extra ("t519_presetnote", "Cr&#232;me")
                  + extra ("t519_presettags", "a, b, c")));
    // Nothing but the preset may remain, so a temporary file left by the write would fail here.
    EXPECT_EQ (test::listing (nested.getParentDirectory()), "Warm.T519Preset");
}

TEST (ValueText, HasTheDecimalsOfTheStepOrAsFewAsItNeeds)
{
    // Values snap to the step counted from the start of the range: 2.0 with start 0.25 and step 1
    // is 1.75 steps, rounded to 2, hence 2.25. 99 is clamped to 24 and takes two decimals from the
    // step 0.01. A tiny negative becomes "0", not "-0".
    const std::tuple<float, juce::NormalisableRange<float>, const char*> cases[] = {
        { 1.5f, { 0.0f, 200.0f }, "1.5" },
        { 100.0f, { 0.0f, 200.0f }, "100" },
        { -1.0e-8f, { -1.0f, 1.0f }, "0" },
        { 2.0f, { 0.25f, 10.0f, 1.0f }, "2.25" },
        { 0.3f, { 0.0f, 1.0f, 1.0f / 3.0f }, "0.333333" },
        { 99.0f, { -40.0f, 24.0f, 0.01f }, "24.00" },
    };

    for (const auto& [value, range, text] : cases)
        EXPECT_EQ (PresetFile::valueText (value, range), text);
}

TEST_F (PresetFiles, WrittenByHandAreRead)
{
    // Tag names match in either case but ids only exactly, so T519_PRESETNOTE is ignored. The last
    // "drive" wins, 1e300 is clamped to the largest float, and entries that are not finite or lack
    // an id or value are dropped. The name comes from the file name, not from the stored one.
    putFile (file, wrapped (R"(<t519 fmt='3'>
        <PARAM id="drive" value="1"/> <param id="drive" value="-3.5"/> <PARAM id="huge" value="1e300"/>
        <PARAM id="nan" value="nan"/> <PARAM id="inf" value="-inf"/> <PARAM id="bare"/> <PARAM value="1"/>
        <EXTRA id="t519_presetname" value="Another name"/> <extra id="t519_presetnote" value="Crème &amp; tea"/>
        <EXTRA id="T519_PRESETNOTE" value="no"/> <EXTRA id="t519_presettags" value=",a, ,b ,"/>
        <OTHER id="mix" value="1"/> text </t519>)"));

    // Must be gone after the read, which replaces the values instead of merging into them.
    record.values["stale"] = 1.0f;
    ASSERT_TRUE (PresetFile::read (file, record));

    EXPECT_EQ (record.name, "Warm");
    EXPECT_EQ (record.note, utf8 ("Crème & tea"));
    EXPECT_EQ (record.tags.joinIntoString ("|"), "a|b");
    EXPECT_EQ (record.formatVersion, 3);
    EXPECT_EQ (record.values,
               (decltype (record.values) { { "drive", -3.5f }, { "huge", std::numeric_limits<float>::max() } }));
}

TEST_F (PresetFiles, KeepADescriptionWhateverItHolds)
{
    auto everyCharacter = juce::String::repeatedString ("<a><!DOCTYPE &e; <!-- <? ]]> \r\n", 100);

    // Starts at 1 because a zero character would end the string.
    for (int character = 1; character < 0x300; ++character)
        everyCharacter += static_cast<juce::juce_wchar> (character);

    // A line separator, half a surrogate pair, a byte order mark, a noncharacter and two
    // characters beyond 16 bits.
    for (const auto character : { 0x2028, 0xd800, 0xfeff, 0xffff, 0x1f3b8, 0x10ffff })
        everyCharacter += static_cast<juce::juce_wchar> (character);

    record.note = everyCharacter;
    ASSERT_TRUE (PresetFile::write (file, record));

    PresetRecord back;
    ASSERT_TRUE (PresetFile::read (file, back));
    EXPECT_EQ (back.note, everyCharacter);
}

TEST_F (PresetFiles, ThatAreForeignOrDangerousAreNeitherReadNorRewritten)
{
    // This is about 150,000 bytes, far below the size limit tested further down, so its size is
    // not what gets it refused.
    const auto tooDeep = document (juce::String::repeatedString ("<_>", 50'000).toStdString());
    record.name = "untouched";

    for (const auto& bytes : { std::string(), std::string ("<T519 fmt='1'/>"), wrapped ("<Other/>"), tooDeep })
    {
        // The default preset is used because writeDefaultWidth takes no file and can only be tried
        // on that one.
        putFile (defaultFile, bytes);

        EXPECT_FALSE (PresetFile::read (defaultFile, record));
        EXPECT_FALSE (PresetFile::updateNoteAndTags (defaultFile, "note", {}));
        EXPECT_FALSE (PresetFile::writeDefaultWidth (1000));
        EXPECT_EQ (bytesOf (defaultFile), bytes);
    }

    // A file that does not exist, a folder and an empty path.
    for (const auto& noFile : { file, bank(), juce::File() })
        EXPECT_FALSE (PresetFile::read (noFile, record));

    EXPECT_EQ (record.name, "untouched");
}

TEST_F (PresetFiles, OverOneMebibyteAreNeitherReadNorWritten)
{
    constexpr size_t mebibyte = 1 << 20;
    auto bytes = document ("");

    // Growing the string pads it with zero bytes after the document. The limit is inclusive:
    // 1,048,576 bytes are read, one more is refused.
    bytes.resize (mebibyte + 1);
    EXPECT_FALSE (PresetFile::read (putFile (file, bytes), record));

    bytes.resize (mebibyte);
    EXPECT_TRUE (PresetFile::read (putFile (file, bytes), record));

    // The note alone fills the limit, so the markup around it takes the document over.
    record.note = std::string (mebibyte, 'x');
    EXPECT_FALSE (PresetFile::write (file, record));
    EXPECT_TRUE (bytesOf (file) == bytes);
}

TEST_F (PresetFiles, EditingTheNoteAndTagsKeepsEverythingElse)
{
    const std::string rest = R"(<PARAM id="drive" value="1.23456"/><FUTURE a="b"/>)";
    // The first note is replaced where it stands, the second is removed, and the missing tags are
    // added at the end. "1.23456" has to keep its digits, and the leading "Saved in L mode." is
    // dropped from the new note.
    putFile (file, document (extra ("t519_presetnote", "old") + rest + extra ("t519_presetnote", "older")));

    ASSERT_TRUE (PresetFile::updateNoteAndTags (file, "Saved in L mode. New ", { "a ", "b" }));
    EXPECT_EQ (bytesOf (file), document (extra ("t519_presetnote", "New") + rest + extra ("t519_presettags", "a, b")));
}

TEST_F (PresetFiles, WithStrayTextBeforeANestedElementCanStillBeEdited)
{
    putFile (file, document ("stray<FUTURE><a/></FUTURE>"));

    ASSERT_TRUE (PresetFile::updateNoteAndTags (file, "New", {}));
    ASSERT_TRUE (PresetFile::read (file, record));
    EXPECT_EQ (record.note, "New");
}

TEST_F (PresetFiles, TheDefaultAloneCarriesTheWindowWidth)
{
    EXPECT_EQ (PresetFile::readDefaultWidth(), 0);

    // With the folder gone too, storing a width has to create both the folder and a default preset
    // that holds no parameters.
    bank().deleteRecursively();
    ASSERT_TRUE (PresetFile::writeDefaultWidth (1365));
    EXPECT_EQ (
        bytesOf (defaultFile),
        document (extra ("t519_presetnote",
                         "Window size only - no startup sound is stored here yet. Save over this preset to set one.")
                  + extra ("kv_t519_wwidth", "1365")));

    record.values["drive"] = 6.0f;
    // The record carries no width, so the default keeps the one already in its file, while the
    // other preset gets none.
    ASSERT_TRUE (PresetFile::write (defaultFile, record) && PresetFile::write (file, record));
    EXPECT_EQ (PresetFile::readDefaultWidth(), 1365);
    EXPECT_THAT (bytesOf (file), testing::Not (HasSubstr ("wwidth")));

    ASSERT_TRUE (PresetFile::writeDefaultWidth (2000));
    EXPECT_EQ (PresetFile::readDefaultWidth(), 2000);
    EXPECT_THAT (bytesOf (defaultFile), HasSubstr (R"(<PARAM id="drive" value="6.0"/>)"));
}

TEST_F (PresetFiles, AStoredWidthIsRoundedToEvenAndMustBeInRange)
{
    // 910 and 2275 are the inclusive limits, and anything outside or not finite gives 0. Only
    // halves go to the even neighbour, so the odd 2275 stays as it is.
    const std::pair<const char*, int> cases[] = { { "910", 910 },     { "2275", 2275 },   { "909", 0 }, { "2276", 0 },
                                                  { "1365.5", 1366 }, { "1364.5", 1364 }, { "nan", 0 }, { "1e99", 0 } };

    for (const auto& [text, width] : cases)
    {
        // The first entry decides: a refused "909" gives 0 and does not fall back to the 1000
        // after it.
        putFile (defaultFile, document (extra ("kv_t519_wwidth", text) + extra ("kv_t519_wwidth", "1000")));
        EXPECT_EQ (PresetFile::readDefaultWidth(), width) << text;
    }
}

TEST_F (PresetFiles, ThatCannotBeWrittenSayWhy)
{
    EXPECT_EQ (PresetFile::checkWritable (file), "");
    EXPECT_EQ (PresetFile::checkWritable (putFile (file)), "");

    test::lockFile (file);
    EXPECT_EQ (PresetFile::checkWritable (file), "\"Warm\" is locked (read-only). Unlock it, then save again.");
    EXPECT_FALSE (PresetFile::write (file, record));

    // A folder now occupies the preset's own path.
    defaultFile.createDirectory();
    EXPECT_EQ (PresetFile::checkWritable (defaultFile),
               "\"Default.T519Preset\" is a folder on disk, not a preset. Move it or remove it, then try again.");
    EXPECT_FALSE (PresetFile::write (defaultFile, record));

    // A folder cannot be made below a regular file, so the result must be a message.
    EXPECT_NE (PresetFile::createFolder (file.getChildFile ("Below")), "");
    EXPECT_FALSE (PresetFile::write ({}, record));
}

TEST_F (PresetFiles, AChangeOnDiskIsNoticedEvenWithinTheSameSecond)
{
    const auto loadedAt = platform::modificationTime (putFile (file));
    EXPECT_FALSE (PresetFile::changedOnDisk (file, loadedAt));

    // Only the case of the name differs. Where the file system ignores case, the old path still
    // opens the file, so the name on disk has to be compared as well.
    ASSERT_TRUE (PresetFile::renameFile (file, bank().getChildFile ("WARM.T519Preset")));
    EXPECT_TRUE (PresetFile::changedOnDisk (file, loadedAt));
    // A load time of 0 means none is known, so no change is reported even now.
    EXPECT_FALSE (PresetFile::changedOnDisk (file, 0));

    // Renaming keeps the modification time, so with its old name back the file counts as
    // unchanged.
    ASSERT_TRUE (PresetFile::renameFile (bank().getChildFile ("WARM.T519Preset"), file));
    EXPECT_FALSE (PresetFile::changedOnDisk (file, loadedAt));

#if JUCE_LINUX
    // JUCE cannot set a fraction of a second here.
    const auto path = file.getFullPathName().toStdString();
    std::filesystem::last_write_time (path, std::filesystem::last_write_time (path) + std::chrono::milliseconds (1));
#else
    file.setLastModificationTime (juce::Time (loadedAt + 1));
#endif
    EXPECT_TRUE (PresetFile::changedOnDisk (file, loadedAt));
}

TEST_F (PresetFiles, KeysNameWhatIsInTheBankAndNothingElse)
{
    for (const auto* key : { "Drums/Kick.T519Preset", "Wait... what.T519Preset", "~/~root.T519Preset", "..a/é" })
    {
        const auto preset = PresetFile::fileForKey (utf8 (key));
        // Without the "./", JUCE would take a key that starts with "~" for an absolute path and
        // leave the bank.
        EXPECT_EQ (preset, bank().getChildFile ("./" + utf8 (key))) << key;
        EXPECT_EQ (PresetFile::keyForFile (preset), utf8 (key));
    }

    // Refused are empty keys and parts, steps to the same or a parent folder, absolute paths,
    // backslashes, drive letters and line breaks.
    for (const auto* key : { "", "..", "Drums/../../x", "Drums/.. /x", "./x", "/etc/passwd", "\\x", "a\\..\\..\\x",
                             "C:x", "a//b", "a/", "a\nb" })
        EXPECT_EQ (PresetFile::fileForKey (key), juce::File()) << key;

    // "Presets2" begins with the bank folder's own name, so comparing the paths as plain text
    // prefixes would wrongly let it in.
    for (const auto& keyless :
         { juce::File(), bank(), bank().getSiblingFile ("Presets2/x"), bank().getChildFile ("a\nb") })
        EXPECT_EQ (PresetFile::keyForFile (keyless), "") << keyless.getFullPathName();
}
} // namespace
