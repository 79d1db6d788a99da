#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Trash.h"
#include "tests/support/FileHelpers.h"
#include "tests/support/Sandbox.h"

#if JUCE_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

namespace
{
using test::bytesOf;
using test::listing;
using test::putFile;

struct Files : test::SandboxTest
{
    static juce::File at (const char* path) { return scratch().getChildFile (test::utf8 (path)); }

    const juce::MemoryBlock newBytes { "new", 3 };
};

TEST_F (Files, AMoveNeverReplacesAnything)
{
    putFile (at ("a"), "first");
    putFile (at ("b"), "second");
    putFile (at ("full/c"));
    at ("empty").createDirectory();

    const std::pair<const char*, const char*> moves[] = { { "a", "b" },          { "a", "empty" },
                                                          { "full", "empty" },   { "full", "b" },
                                                          { "full", "full/in" }, { "gone", "a" },
                                                          { "gone", "gone" },    { "a", "nowhere/a" } };

    for (const auto& [from, to] : moves)
        EXPECT_FALSE (platform::moveWithoutReplacing (at (from), at (to))) << from << " to " << to;

    EXPECT_EQ (listing (scratch()), "a|b|empty|full");
    EXPECT_EQ (bytesOf (at ("a")) + bytesOf (at ("b")), "firstsecond");

    EXPECT_TRUE (platform::moveWithoutReplacing (at ("a"), at ("a")));
    EXPECT_TRUE (platform::moveWithoutReplacing (at ("a"), at ("full/moved")));
    EXPECT_EQ (bytesOf (at ("full/moved")), "first");
}

TEST_F (Files, AChangeOfLetterCaseReachesTheDisk)
{
    putFile (at ("kick.T519Preset"));
    putFile (at ("été/inside"));

    EXPECT_TRUE (platform::moveWithoutReplacing (at ("kick.T519Preset"), at ("Kick.T519Preset")));
    EXPECT_TRUE (platform::moveWithoutReplacing (at ("été"), at ("Été")));
    EXPECT_EQ (listing (scratch()), test::utf8 ("Kick.T519Preset|Été"));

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

    EXPECT_FALSE (platform::moveWithoutReplacing (at ("kick"), at ("Kick")));
    EXPECT_EQ (bytesOf (at ("kick")) + bytesOf (at ("Kick")), "smallcapital");
}

TEST_F (Files, AFailedWriteLeavesTheOldFileAndNothingElse)
{
    test::lockFile (putFile (at ("locked"), "old"));
    putFile (at ("folder/file"), "old");

    EXPECT_FALSE (platform::writeFileSafely (at ("locked"), newBytes));
    EXPECT_FALSE (platform::writeFileSafely (at ("folder"), newBytes));
    EXPECT_FALSE (platform::writeFileSafely ({}, newBytes));

    {
        const test::ReadOnlyFolder locked (at ("folder"));
        EXPECT_FALSE (platform::writeFileSafely (at ("folder/file"), newBytes));
    }

    EXPECT_EQ (bytesOf (at ("locked")) + bytesOf (at ("folder/file")), "oldold");
    EXPECT_EQ (listing (scratch()), "folder|locked");

    EXPECT_TRUE (platform::writeFileSafely (at ("folder/file"), newBytes));
    EXPECT_EQ (bytesOf (at ("folder/file")), "new");
    EXPECT_EQ (listing (at ("folder")), "file");
}

TEST_F (Files, AWriteCutShortByAFullDiskLeavesTheOldFile)
{
#if JUCE_LINUX
    putFile (at ("file"), "old");

    rlimit usual {};
    getrlimit (RLIMIT_FSIZE, &usual);
    const rlimit twoBytes { 2, usual.rlim_max };
    const auto usualHandler = std::signal (SIGXFSZ, SIG_IGN);

    setrlimit (RLIMIT_FSIZE, &twoBytes);
    const auto written = platform::writeFileSafely (at ("file"), newBytes);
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
    ASSERT_TRUE (platform::moveToTrash (at ("Two")));

    const auto items = trashContents();
    ASSERT_EQ (items.size(), 3);
    EXPECT_EQ (bytesOf (items[0]) + bytesOf (items[1]), "firstsecond");
    EXPECT_EQ (listing (scratch()) + listing (at ("One")), "One");

    const auto info = test::ProcessSandbox::trash().getChildFile ("info/" + items[1].getFileName() + ".trashinfo");
    const auto text = info.loadFileAsString();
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
        EXPECT_EQ (listing (trash.getChildFile ("info")), "");
    }

    breakTrash();
    EXPECT_FALSE (platform::moveToTrash (file));
    EXPECT_TRUE (file.existsAsFile());
}
} // namespace
