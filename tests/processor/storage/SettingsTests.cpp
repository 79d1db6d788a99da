/*
 * Checks how the shared settings file is read, changed and, when it cannot be understood, renamed
 * out of the way without losing a byte. The tests write raw bytes to the file, go through the
 * public functions, and then look at values, file names and contents. Damage of different kinds
 * has to end differently: bad numbers give defaults, blanks count as empty, unreadable text is set
 * aside with a notice, and a file without read permission stays untouched. The lock file beside
 * the settings and the notice are shared between processes, which some tests prove with a second
 * process or a second holder of the lock.
 */
#include "platform/FileLock.h"
#include "processor/storage/SetAside.h"
#include "processor/storage/Settings.h"
#include "tests/processor/storage/OtherProcess.h"
#include "tests/support/FileHelpers.h"
#include "tests/support/Sandbox.h"

#include <juce_data_structures/juce_data_structures.h>

#include <filesystem>
#include <thread>

namespace
{
struct Settings : test::SandboxTest
{
    // Loads the file again each time, so the pair (tooltips, scope style) reflects what is on disk
    // now and not what a setter left in memory.
    static std::pair<int, int> read()
    {
        readGlobalSettings();
        return { tooltipsOn, defaultScopeStyle };
    }

    // Takes text instead of numbers so that a test can store values no setter would write, such as
    // "-1" or a broken byte.
    static std::string stored (const std::string& tooltips, const std::string& scope)
    {
        return "<PROPERTIES><VALUE name='tooltip_on' val='" + tooltips + "'/><VALUE name='scope_style' val='" + scope
               + "'/></PROPERTIES>";
    }

    // Held by whoever changes the file, for every process.
    static constexpr auto lockName = "T519 Dunmere_Globals.settings.lock";

    // The name the first unreadable file gets; while it is taken, later ones are numbered (2), (3)
    // and so on.
    juce::File aside() const { return file.getSiblingFile (file.getFileName() + ".unreadable"); }

    const juce::File file = test::ProcessSandbox::applicationData().getChildFile (
        "Korvane/T519 Dunmere/Settings/T519 Dunmere_Globals.settings");
};

TEST_F (Settings, ThatAreMissingInvalidOrDangerousGiveTheDefaults)
{
    // No file exists yet, so these are the defaults: tooltips off and scope style 2.
    EXPECT_EQ (read(), std::pair (0, 2));

    const auto tooDeep = "<PROPERTIES>" + juce::String::repeatedString ("<a>", 200'000).toStdString();

    // The flag says whether the text can be read as settings at all. Numbers out of range only
    // give defaults and the file stays, whereas the other four are set aside on the next change.
    // The last row has a good tooltip value, but one byte that is not UTF-8 spoils the whole file.
    const std::pair<std::string, bool> cases[] {
        { stored ("2", "1"), true }, { stored ("-1", "3"), true }, { "rubbish", false },
        { tooDeep, false },          { "<OTHER/>", false },        { stored ("1", "0\xe9"), false },
    };

    for (const auto& [text, readable] : cases)
    {
        test::putFile (file, stored ("1", "0"));
        // Brings both values away from their defaults first; without it, the defaults expected
        // below might just be left over from the round before.
        EXPECT_EQ (read(), std::pair (1, 0));

        test::putFile (file, text);
        EXPECT_EQ (read(), std::pair (0, 2));
        EXPECT_TRUE (setTooltipsOn (true)) << text.substr (0, 40);
        EXPECT_EQ (aside().existsAsFile(), ! readable) << text.substr (0, 40);
        // Frees the name, or the next unreadable file would be numbered and aside() would miss it.
        aside().deleteFile();
    }
}

// A crash or a power cut can leave zeros or blanks where the text was.
TEST_F (Settings, ThatHoldOnlyZerosAndBlanksAreAnEmptyFile)
{
    // The lengths are given because a zero byte would otherwise end the literal; the last text is
    // six bytes, with zeros at both ends.
    for (const auto& text : { std::string (4096, '\0'), std::string ("\r\n"), std::string ("\0 \t\r\n\0", 6) })
    {
        test::putFile (file, text);
        EXPECT_EQ (read(), std::pair (0, 2));
        EXPECT_TRUE (SettingsFile::setValue ("favourites", "Kick"));
        EXPECT_EQ (SettingsFile::getValue ("favourites"), "Kick");
        // Only the settings and the lock are there, so nothing was set aside for a file that held
        // nothing.
        EXPECT_EQ (test::listing (file.getParentDirectory()), file.getFileName() + "|" + lockName);
    }
}

// It may hold every star, so it stays where the user can find it, and the settings start again beside it.
TEST_F (Settings, AFileThatCannotBeReadIsKeptBesideAFreshOne)
{
    const std::string favourites = "<VALUE name='favourites' val='Drums/Kick.T519Preset'/>";
    // Each text fails for its own reason: cut off in the middle, a DOCTYPE, and an encoding other
    // than UTF-8. The names count up because the files of earlier rounds are kept.
    const std::pair<std::string, const char*> cases[] {
        { "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<PROPERTIES>\r\n  " + favourites + "\r\n  <VALUE na",
          "T519 Dunmere_Globals.settings.unreadable" },
        { "<!DOCTYPE PROPERTIES><PROPERTIES>" + favourites + "</PROPERTIES>",
          "T519 Dunmere_Globals.settings (2).unreadable" },
        { "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><PROPERTIES><VALUE name='favourites' "
          "val='Caf\xe9/Pad.T519Preset'/></PROPERTIES>",
          "T519 Dunmere_Globals.settings (3).unreadable" },
    };

    const auto folder = file.getParentDirectory();

    for (const auto& [text, name] : cases)
    {
        test::putFile (file, text);

        // The first look cannot tell it from a file that another program is writing.
        for (int look = 0; look < 2; ++look)
            EXPECT_EQ (SettingsFile::getValue ("favourites"), "");

        EXPECT_EQ (SettingsFile::takeSetAsideNotice(),
                   juce::String ("SETTINGS - could not read them, so the old file was "
                                 "renamed \"")
                       + name + "\". The favorites start again.");
        // The fresh file is already there, as valid empty settings, before anything new is stored.
        EXPECT_EQ (test::bytesOf (file), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<PROPERTIES/>\r\n");
        EXPECT_TRUE (setTooltipsOn (true) && SettingsFile::setValue ("favourites", "Bass"));
        EXPECT_EQ (read(), std::pair (1, 2));
        EXPECT_EQ (SettingsFile::getValue ("favourites"), "Bass");
    }

    // Looked at after all rounds, so this also shows that a later file did not overwrite an
    // earlier one.
    for (const auto& [text, name] : cases)
        EXPECT_EQ (test::bytesOf (folder.getChildFile (name)), text) << name;

    EXPECT_EQ (test::listing (folder), "T519 Dunmere_Globals.settings|T519 Dunmere_Globals.settings (2).unreadable|"
                                       "T519 Dunmere_Globals.settings (3).unreadable|"
                                       "T519 Dunmere_Globals.settings.lock|T519 Dunmere_Globals.settings.unreadable");
}

// Another program rewrites the file in place, a little at a time, while the user stars presets.
TEST_F (Settings, AFileThatIsBeingWrittenIsNeverSetAside)
{
    constexpr size_t bytesAtATime = 40;
    const auto whole = stored ("1", "0");
    double now = 0;
    // Time moves only where the loop adds 40, so the result does not depend on how fast the
    // machine is.
    SetAside::millisecondsNow = [&] { return now; };

    // First it empties the file, and then it writes more every 80 ms, while the timer tries every 40 ms.
    test::putFile (file, "");
    EXPECT_TRUE (SettingsFile::setValue ("favourites", "P05"));

    // The text is 94 bytes, so the file holds 40, then 80, then all 94. Each unfinished piece is
    // looked at twice, 40 ms apart, and neither look may write to the file or move it.
    for (size_t written = 0; written < whole.size();)
    {
        for (int tick = 0; tick < 2; ++tick, now += 40)
            EXPECT_FALSE (SettingsFile::writeDue()) << written;

        // Caps the last piece, where 80 + 40 would run past the end.
        written = std::min (written + bytesAtATime, whole.size());
        test::putFile (file, whole.substr (0, written));
    }

    EXPECT_TRUE (SettingsFile::writeDue());
    EXPECT_EQ (read(), std::pair (1, 0));
    // The other program's text has no favourites, so P05 was added to it by writeDue, and the
    // values from that text were kept.
    EXPECT_EQ (SettingsFile::getValue ("favourites"), "P05");
    EXPECT_EQ (test::listing (file.getParentDirectory()), file.getFileName() + "|" + lockName);
}

// Something has filled it that no star would, and it must not refuse every star for ever.
TEST_F (Settings, AFileTooLargeToBeSettingsIsSetAsideToo)
{
    // One byte more than 64 MiB. Growing the file fills it with zeros after valid settings, so its
    // size is what rules it out.
    constexpr std::uintmax_t tooLarge = 64 * 1024 * 1024 + 1;
    std::filesystem::resize_file (test::putFile (file, stored ("1", "0")).getFullPathName().toStdString(), tooLarge);

    EXPECT_TRUE (SettingsFile::setValue ("favourites", "P05"));
    EXPECT_EQ (SettingsFile::getValue ("favourites"), "P05");
    EXPECT_EQ (aside().getSize(), static_cast<juce::int64> (tooLarge));
}

// A host may make an instance on a thread of its own, where the timer of none looks again.
TEST_F (Settings, OffTheMessageThreadAFileThatCannotBeReadIsSetAsideAtTheFirstLook)
{
    test::putFile (file, "rubbish");
    // A single look on a plain thread is enough here, where the message thread needs two.
    std::thread (readGlobalSettings).join();
    EXPECT_EQ (test::bytesOf (aside()), "rubbish");
}

// A render or a scan may find the file, and never open an editor.
TEST_F (Settings, TheNoticeOfAFileSetAsideWaitsForTheFirstEditorOfAnyProcess)
{
    test::putFile (file, "rubbish");
    // Two calls, as the first look leaves the file alone and the second sets it aside and stores
    // the notice.
    readGlobalSettings();
    readGlobalSettings();

    // The first process to ask gets the notice and uses it up, so the second gets nothing, nor
    // does this one afterwards.
    for (const auto* expected : { "SETTINGS - could not read them, so the old file was renamed "
                                  "\"T519 Dunmere_Globals.settings.unreadable\". The favorites start again.",
                                  "" })
    {
        juce::ChildProcess editorElsewhere;
        ASSERT_TRUE (editorElsewhere.start (test::otherProcess ({ "take-notice" }), juce::ChildProcess::wantStdOut));
        EXPECT_EQ (editorElsewhere.readAllProcessOutput(), expected);
    }

    EXPECT_EQ (SettingsFile::takeSetAsideNotice(), "");
}

TEST_F (Settings, AreSharedWithAnyoneWhoUsesJucesPropertiesFile)
{
    // An accent, a slash, an ampersand and a line break, which all have to survive the escaping in
    // XML.
    const auto keys = test::utf8 ("Été/a & b\nc");

    {
        // PropertiesFile saves when it is destroyed, so the block has to end before the value is
        // read below.
        juce::PropertiesFile other (file, {});
        other.setValue ("favourites", keys);
    }

    EXPECT_EQ (SettingsFile::getValue ("favourites"), keys);
    EXPECT_TRUE (setTooltipsOn (true) && setDefaultScopeStyle (0));
    EXPECT_TRUE (tooltipsOn == 1 && defaultScopeStyle == 0);

    // Opened only now, so that it loads what the setters wrote; the favourites must have outlived
    // both changes.
    const juce::PropertiesFile other (file, {});
    EXPECT_EQ (other.getValue ("tooltip_on") + other.getValue ("scope_style") + other.getValue ("favourites"),
               "10" + keys);
}

TEST_F (Settings, AreNotWipedWhileTheFileCannotBeRead)
{
#if JUCE_WINDOWS
    GTEST_SKIP() << "Takes away the permission to read, which Windows does not keep in a file's mode.";
#else
    namespace fs = std::filesystem;
    const auto path = test::putFile (file, stored ("1", "0")).getFullPathName().toStdString();

    // Writing is still allowed. A change that skipped the reading would succeed and wipe the other
    // values, so setValue has to fail instead.
    fs::permissions (path, fs::perms::owner_write);
    EXPECT_FALSE (SettingsFile::setValue ("favourites", "Kick"));
    EXPECT_EQ (test::listing (file.getParentDirectory()), file.getFileName() + "|" + lockName);

    fs::permissions (path, fs::perms::owner_all);
    EXPECT_EQ (read(), std::pair (1, 0));
#endif
}
// The editor's tick never waits for another process, and a notice that met its lock is given once it is free.
TEST_F (Settings, ANoticeThatMetAHeldLockIsGivenOnceTheLockIsFree)
{
    SettingsFile::keepNotice ("SETTINGS - a notice.");

    {
        // Takes the same lock as a second process would; the end of the block releases it for the
        // calls below.
        const platform::FileLock elsewhere (file.getSiblingFile (lockName), 0);
        ASSERT_TRUE (elsewhere.isHeld());

        const auto started = juce::Time::getMillisecondCounterHiRes();
        EXPECT_EQ (SettingsFile::takeSetAsideNotice(), "");
        EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - started, 500.0);
    }

    EXPECT_EQ (SettingsFile::takeSetAsideNotice(), "SETTINGS - a notice.");
    EXPECT_EQ (SettingsFile::takeSetAsideNotice(), "");
}
} // namespace
