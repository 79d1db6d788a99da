/*
 * Tries the file operations on real files in a scratch folder: moving without replacing, writing
 * safely and moving to the trash. Most tests set up files, call one operation several times and
 * then compare both the contents and the folder listing, since a listing also shows temporaries
 * left behind. Failure is brought about for real, with locked files, read-only folders, looping
 * links, a limit on file size and a broken trash. Where a system lacks what a test needs, that
 * test or its cases are skipped.
 */
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Trash.h"
#include "tests/support/FileHelpers.h"
#include "tests/support/Sandbox.h"

#if JUCE_LINUX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace
{
using test::bytesOf;
using test::listing;
using test::putFile;

struct Files : test::SandboxTest
{
    static juce::File at (const char* path) { return scratch().getChildFile (test::utf8 (path)); }

    /** A link at `path` to `target`, which is written with "/" and relative to the link's folder unless absolute. */
    static bool link (const char* path, const juce::String& target)
    {
        return juce::File::createSymbolicLink (at (path), target.replace ("/", juce::File::getSeparatorString()),
                                               false);
    }

    /** Wine makes links that lead nowhere, and Windows only with a privilege. */
    static bool linksWork()
    {
        putFile (at ("linked"), "linked");
        // Making the link is not enough: the text must also be readable through it. Both files are
        // deleted again so that they do not turn up in a test's listing.
        const auto works = link ("probe", "linked") && bytesOf (at ("probe")) == "linked";
        at ("probe").deleteFile();
        at ("linked").deleteFile();
        return works;
    }

    // Three bytes, one more than the file size limit in the full disk test lets through.
    const juce::MemoryBlock newBytes { "new", 3 };
};

TEST_F (Files, AMoveNeverReplacesAnything)
{
    putFile (at ("a"), "first");
    putFile (at ("b"), "second");
    putFile (at ("full/c"));
    at ("empty").createDirectory();

    // The target is taken by a file or a folder, even an empty one, or lies inside the source, or
    // its folder is missing, or the source itself is missing.
    const std::pair<const char*, const char*> moves[] = { { "a", "b" },          { "a", "empty" },
                                                          { "full", "empty" },   { "full", "b" },
                                                          { "full", "full/in" }, { "gone", "a" },
                                                          { "gone", "gone" },    { "a", "nowhere/a" } };

    for (const auto& [from, to] : moves)
        EXPECT_FALSE (platform::moveWithoutReplacing (at (from), at (to))) << from << " to " << to;

    EXPECT_EQ (listing (scratch()), "a|b|empty|full");
    EXPECT_EQ (bytesOf (at ("a")) + bytesOf (at ("b")), "firstsecond");

    // Moving something onto itself succeeds, as it is already there, but "gone" to "gone" above
    // fails because nothing is there.
    EXPECT_TRUE (platform::moveWithoutReplacing (at ("a"), at ("a")));
    EXPECT_TRUE (platform::moveWithoutReplacing (at ("a"), at ("full/moved")));
    EXPECT_EQ (bytesOf (at ("full/moved")), "first");
}

TEST_F (Files, AChangeOfLetterCaseReachesTheDisk)
{
    putFile (at ("kick.T519Preset"));
    // A folder with an accented letter, to cover folders and letter case beyond ASCII.
    putFile (at ("été/inside"));

    EXPECT_TRUE (platform::moveWithoutReplacing (at ("kick.T519Preset"), at ("Kick.T519Preset")));
    EXPECT_TRUE (platform::moveWithoutReplacing (at ("été"), at ("Été")));
    EXPECT_EQ (listing (scratch()), test::utf8 ("Kick.T519Preset|Été"));

    // The rename needs a writable folder, so here it must fail and leave the old spelling.
    const test::ReadOnlyFolder locked (scratch());
    EXPECT_FALSE (platform::moveWithoutReplacing (at ("Kick.T519Preset"), at ("KICK.T519Preset")));
    EXPECT_EQ (listing (scratch()), test::utf8 ("Kick.T519Preset|Été"));
}

TEST_F (Files, NamesThatDifferOnlyInLetterCaseAreTwoFiles)
{
    if (platform::namesIgnoreCase())
        GTEST_SKIP() << "This system has one file for both names.";

    putFile (at ("kick"), "small");
    putFile (at ("Kick"), "capital");

    // The exception for a change of letter case must not apply here, where the other spelling is a
    // file of its own and would be lost.
    EXPECT_FALSE (platform::moveWithoutReplacing (at ("kick"), at ("Kick")));
    EXPECT_EQ (bytesOf (at ("kick")) + bytesOf (at ("Kick")), "smallcapital");
}

TEST_F (Files, AFailedWriteLeavesTheOldFileAndNothingElse)
{
    test::lockFile (putFile (at ("locked"), "old"));
    putFile (at ("folder/file"), "old");

    EXPECT_FALSE (platform::writeFileSafely (at ("locked"), newBytes));
    EXPECT_FALSE (platform::writeFileSafely (at ("folder"), newBytes));
    // An empty path has to fail as well.
    EXPECT_FALSE (platform::writeFileSafely ({}, newBytes));

    {
        const test::ReadOnlyFolder locked (at ("folder"));
        EXPECT_FALSE (platform::writeFileSafely (at ("folder/file"), newBytes));
    }

    EXPECT_EQ (bytesOf (at ("locked")) + bytesOf (at ("folder/file")), "oldold");
    // The listing shows that the failed writes left no temporary beside the files.
    EXPECT_EQ (listing (scratch()), "folder|locked");

    // The same write works once the folder can be written again, so it was the lock that stopped
    // it.
    EXPECT_TRUE (platform::writeFileSafely (at ("folder/file"), newBytes));
    EXPECT_EQ (bytesOf (at ("folder/file")), "new");
    EXPECT_EQ (listing (at ("folder")), "file");
}

TEST_F (Files, AWriteGoesThroughLinksToTheFileTheyLeadTo)
{
    if (! linksWork())
        GTEST_SKIP() << "this system makes no links that lead anywhere";

    putFile (at ("kept/settings"), "old");
    // A relative target counts from the link's own folder, so "kept/link" names just "settings".
    // "chain" leads to that link by an absolute path, which makes two links to follow.
    ASSERT_TRUE (link ("link", "kept/settings") && link ("kept/link", "settings")
                 && link ("chain", at ("kept/link").getFullPathName()));

    EXPECT_TRUE (platform::writeFileSafely (at ("link"), newBytes));
    EXPECT_EQ (bytesOf (at ("kept/settings")), "new");

    EXPECT_TRUE (platform::writeFileSafely (at ("chain"), { "newer", 5 }));
    EXPECT_EQ (bytesOf (at ("kept/settings")), "newer");

    // The links must still be links. Writing a new file over the link's own name would have turned
    // it into a plain file and left the target old.
    EXPECT_TRUE (at ("link").isSymbolicLink() && at ("chain").isSymbolicLink() && at ("kept/link").isSymbolicLink());
    EXPECT_EQ (listing (scratch()) + "/" + listing (at ("kept")), "chain|kept|link/link|settings");
}

TEST_F (Files, AWriteRefusesWhatIsNoFileOfTheUsersWithASentence)
{
    at ("folder").createDirectory();
    test::lockFile (putFile (at ("locked"), "old"));
    // "loop" leads to itself, "there" and "back" to each other, and "nowhere" into a folder that
    // does not exist. If links do not work, none of these is made.
    const auto madeLinks = linksWork() && link ("loop", "loop") && link ("there", "back") && link ("back", "there")
                           && link ("nowhere", "gone/file");
#if JUCE_LINUX
    // Opening a pipe for writing can wait forever for a reader, so it has to be refused by its
    // kind.
    ASSERT_EQ (mkfifo (at ("pipe").getFullPathName().toRawUTF8(), 0600), 0);
#endif

#if JUCE_LINUX
    const auto* danglingLinkWords = "folder is not there";
#else
    const auto* danglingLinkWords = "nowhere";
#endif

    const std::pair<const char*, const char*> cases[] = {
        { "folder", "is a folder" },
        { "locked", "is write-protected" },
        { "loop", "round in a circle" },
        { "there", "round in a circle" },
        { "nowhere", danglingLinkWords },
        { "gone/file", "folder is not there" },
#if JUCE_LINUX
        { "pipe", "no plain file" },
#endif
    };

    for (const auto& [name, words] : cases)
    {
        // Without links these names would just be missing files, with other words in the message.
        if (! madeLinks && juce::StringArray { "loop", "there", "nowhere" }.contains (name))
            continue;

        const auto result = platform::writeFileSafely (at (name), newBytes);
        EXPECT_FALSE (result) << name;
        // The message names the path that was asked for, also where that is a link.
        EXPECT_TRUE (result.getErrorMessage().contains (at (name).getFullPathName().quoted())) << name;
        EXPECT_TRUE (result.getErrorMessage().contains (words)) << name << ": " << result.getErrorMessage();
    }

    EXPECT_EQ (bytesOf (at ("locked")), "old");
    EXPECT_TRUE (at ("folder").isDirectory());
#if JUCE_LINUX
    struct stat status = {};
    // The refused pipe must still be a pipe and not have been replaced by a plain file.
    EXPECT_TRUE (stat (at ("pipe").getFullPathName().toRawUTF8(), &status) == 0 && S_ISFIFO (status.st_mode));
    EXPECT_EQ (listing (scratch()), madeLinks ? "back|folder|locked|loop|nowhere|pipe|there" : "folder|locked|pipe");
    EXPECT_TRUE (at ("loop").isSymbolicLink() && at ("there").isSymbolicLink());
#endif
}

TEST_F (Files, AWriterTemporaryIsHiddenAndGoneOnceAnHourOld)
{
    const auto leftover = [] (const char* name, int minutesOld)
    {
        return putFile (at (name)).setLastModificationTime (juce::Time::getCurrentTime()
                                                            - juce::RelativeTime::minutes (minutesOld));
    };

    // A temporary has a leading dot, the target's name, eight lowercase hex digits and the ending
    // "partial".
    for (const auto* name : { ".Big.T519Preset.0a1b2c3d.partial", ".Current.t519midi.ffffffff.partial" })
        EXPECT_TRUE (platform::isWriterTemporary (at (name))) << name;

    // Each of these misses the pattern in some way: another form of name, no digits, seven digits,
    // capital letters or no leading dot.
    for (const auto* name : { "Big_temp1a2b.T519Preset", "Big.partial", ".Big.0a1b2c3.partial", ".Big.0A1B2C3D.partial",
                              "Big.T519Preset.0a1b2c3d.partial" })
        EXPECT_FALSE (platform::isWriterTemporary (at (name))) << name;

    // At 61 minutes a temporary goes, even one left by the writing of another file, and at 50 it
    // stays, as its writer may still be at work. "Mine.partial" is old but does not fit the
    // pattern, and subfolders are not searched.
    leftover (".Big.T519Preset.0a1b2c3d.partial", 61);
    leftover (".Other.T519Preset.00000001.partial", 61);
    leftover (".Big.T519Preset.0a1b2c3e.partial", 50);
    leftover ("Mine.partial", 120);
    leftover ("sub/.Deep.T519Preset.0a1b2c3d.partial", 120);

    // The write itself does the clearing, in the folder of the file it writes.
    EXPECT_TRUE (platform::writeFileSafely (at ("Big.T519Preset"), newBytes));
    EXPECT_EQ (listing (scratch()), ".Big.T519Preset.0a1b2c3e.partial|Big.T519Preset|Mine.partial|sub");
    EXPECT_EQ (listing (at ("sub")), ".Deep.T519Preset.0a1b2c3d.partial");
}

TEST_F (Files, AWriteCutShortByAFullDiskLeavesTheOldFile)
{
#if JUCE_LINUX
    putFile (at ("file"), "old");

    rlimit usual {};
    getrlimit (RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard limit stays, so that the process may raise the soft
    // one again.
    const rlimit twoBytes { 2, usual.rlim_max };
    // Going over the limit sends SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error instead.
    const auto usualHandler = std::signal (SIGXFSZ, SIG_IGN);

    setrlimit (RLIMIT_FSIZE, &twoBytes);
    const auto written = platform::writeFileSafely (at ("file"), newBytes);
    // Limit and handler are put back before the checks, since the limit holds for the whole
    // process and would also cut short a test report.
    setrlimit (RLIMIT_FSIZE, &usual);
    std::signal (SIGXFSZ, usualHandler);

    EXPECT_FALSE (written);
    EXPECT_EQ (bytesOf (at ("file")), "old");
    EXPECT_EQ (listing (scratch()), "file");
#else
    GTEST_SKIP() << "Only Linux lets a process limit the size of its files.";
#endif
}

TEST_F (Files, TheTrashKeepsNamesakesApartAndNotesWhereEachCameFrom)
{
    ASSERT_TRUE (platform::moveToTrash (putFile (at ("One/100% é"), "first")));
    ASSERT_TRUE (platform::moveToTrash (putFile (at ("Two/100% é"), "second")));
    // "Two" is empty by now and goes to the trash as a third item.
    ASSERT_TRUE (platform::moveToTrash (at ("Two")));

    const auto items = trashContents();
    ASSERT_EQ (items.size(), 3);
    EXPECT_EQ (bytesOf (items[0]) + bytesOf (items[1]), "firstsecond");
    EXPECT_EQ (listing (scratch()) + listing (at ("One")), "One");

    // The note bears the item's name in the trash, which can differ from its old name when there
    // are namesakes. The old name is in its path.
    const auto info = test::ProcessSandbox::trash().getChildFile ("info/" + items[1].getFileName() + ".trashinfo");
    const auto text = info.loadFileAsString();
    // The path is percent-encoded as UTF-8: the percent sign becomes %25, the space %20 and é the
    // two bytes %C3%A9. Wildcards stand for the scratch folder and the time.
    EXPECT_TRUE (text.matchesWildcard ("[Trash Info]\nPath=*Two*100%25%20%C3%A9\nDeletionDate=2*-*-*T*:*:*\n", false))
        << text;
}

TEST_F (Files, WhatCannotBeTrashedStaysWhereItIs)
{
    const auto file = putFile (at ("file"));
    const auto trash = test::ProcessSandbox::trash();
    EXPECT_FALSE (platform::moveToTrash (at ("gone")));

    {
        trash.getChildFile ("files").createDirectory();
        const test::ReadOnlyFolder locked (trash.getChildFile ("files"));
        EXPECT_FALSE (platform::moveToTrash (file));
        // A move that fails must also take back its note, or the trash would list an item it does
        // not hold.
        EXPECT_EQ (listing (trash.getChildFile ("info")), "");
    }

    breakTrash();
    EXPECT_FALSE (platform::moveToTrash (file));
    EXPECT_TRUE (file.existsAsFile());
}
} // namespace
