// These leave the sandbox, to test what the plug-in does for a real user. Each first makes sure that the folders it
// will reach are throw-away ones all the same.

#include "platform/Desktop.h"
#include "platform/SandboxLayout.h"
#include "platform/Trash.h"
#include "platform/UserFolders.h"
#include "tests/support/FileHelpers.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Sandbox.h"

namespace
{
using test::bytesOf;
using test::putFile;
using test::ScopedEnvironment;

struct System : test::SandboxTest
{
    // As a member of the derived fixture, this is set after the base has built the sandbox and
    // undone before the base takes it down, so it covers the whole test body.
    const ScopedEnvironment noSandbox { platform::sandbox::variable, {} };
};

#if JUCE_WINDOWS
TEST_F (System, UsesThePublicDocumentsAndTheRoamingFolder)
{
    const auto folderIn = [] (const char* variable)
    { return juce::File (juce::SystemStats::getEnvironmentVariable (variable, {})); };

    EXPECT_EQ (platform::commonDocumentsFolder(), folderIn ("PUBLIC").getChildFile ("Documents"));
    EXPECT_EQ (platform::applicationDataFolder(), folderIn ("APPDATA"));
}

TEST_F (System, DeletedFilesAndFoldersAreInTheRecycleBin)
{
    // scripts/with-wine sets this to the folder in which its Wine keeps the Recycle Bin.
    const auto path = juce::SystemStats::getEnvironmentVariable ("T519_THROWAWAY_RECYCLE_BIN", {});

    if (path.isEmpty())
        GTEST_SKIP() << "The Recycle Bin here may be a person's own.";

    const juce::File bin (path);
    // A fresh name for each run, so that something left in the bin by an earlier run can't satisfy
    // the checks below.
    const auto name = juce::Uuid().toString();
    const auto file = putFile (scratch().getChildFile (name + ".T519Preset"), "preset");
    // putFile gives back the inner file; its parent is the folder that goes to the bin, contents
    // included.
    const auto folder = putFile (scratch().getChildFile (name + "/inside"), "inside").getParentDirectory();

    EXPECT_TRUE (platform::moveToTrash (file));
    EXPECT_TRUE (platform::moveToTrash (folder));

    EXPECT_EQ (test::listing (scratch()), "");
    EXPECT_EQ (bytesOf (bin.getChildFile (file.getFileName())), "preset");
    EXPECT_EQ (bytesOf (bin.getChildFile (name + "/inside")), "inside");
}
#else
TEST_F (System, FollowsTheXdgVariablesAndFallsBackToTheHomeFolder)
{
    const ScopedEnvironment home ("HOME", "/home/someone");

    {
        // The inner block ends these two before the same variables are set again below.
        const ScopedEnvironment data ("XDG_DATA_HOME", "/data"), config ("XDG_CONFIG_HOME", "/config");
        EXPECT_EQ (platform::commonDocumentsFolder().getFullPathName(), "/data");
        EXPECT_EQ (platform::applicationDataFolder().getFullPathName(), "/config");
    }

    // A variable without a value and one with a relative path both lead to the fallback below
    // HOME.
    const ScopedEnvironment data ("XDG_DATA_HOME", {}), config ("XDG_CONFIG_HOME", "not/absolute");
    EXPECT_EQ (platform::commonDocumentsFolder().getFullPathName(), "/home/someone/.local/share");
    EXPECT_EQ (platform::applicationDataFolder().getFullPathName(), "/home/someone/.config");
}

TEST_F (System, CreatesTheTrashWhenItIsMissing)
{
    // Nothing creates this folder beforehand, so moveToTrash has to make the whole chain down to
    // Trash/files and Trash/info.
    const auto data = scratch().getChildFile ("data");
    const ScopedEnvironment dataHome ("XDG_DATA_HOME", data.getFullPathName());

    EXPECT_TRUE (platform::moveToTrash (putFile (scratch().getChildFile ("Kick"), "preset")));
    EXPECT_EQ (bytesOf (data.getChildFile ("Trash/files/Kick")), "preset");
    EXPECT_EQ (test::listing (data.getChildFile ("Trash/info")), "Kick.trashinfo");
}

TEST_F (System, ANameReachesTheOpenerAsOneUntouchedArgument)
{
    const auto opener = putFile (scratch().getChildFile ("xdg-open"), "#!/bin/sh\necho \"$#:$1\" > \"$0.log\"\n");
    opener.setExecutePermission (true);
    const ScopedEnvironment onlyThatOpener ("PATH", scratch().getFullPathName());

    // A shell that saw this name unquoted would split it, run the two echo commands and end the
    // command at the semicolon.
    const auto folder = scratch().getChildFile ("a \"b\" $(echo c) `echo d`; e");
    platform::revealFile (putFile (folder.getChildFile ("preset")));

    const auto log = scratch().getChildFile ("xdg-open.log");
    // The opener is another process, so its log has to be waited for. The redirection creates the
    // log empty before echo fills it, hence the test for size and not for existence.
    ASSERT_TRUE (test::pumpUntil ([&] { return log.getSize() > 0; }));
    EXPECT_EQ (log.loadFileAsString(), "1:" + folder.getFullPathName() + "\n");
}
#endif
} // namespace
