#include "tests/support/XErrors.h"
#include "tests/ui/editor/EditorTest.h"

#if JUCE_LINUX

#include <cstdlib>

namespace test
{
namespace
{
using namespace xerrors;
using WindowErrors = EditorTest;

TEST_F (WindowErrors, AnErrorOfJucesOwnConnectionNeverReachesAHostThatWouldEndTheProcess)
{
    GTEST_FLAG_SET (death_test_style, "threadsafe");

    EXPECT_EXIT (
        {
            // The host's handler is in place long before any editor opens.
            close();
            setHandler (endTheProcess());
            reopen();

            letJuceAskAboutAGoneWindow();
            close();
            std::_Exit (0);
        },
        testing::ExitedWithCode (0), "");
}

TEST_F (WindowErrors, AnErrorFromTheEditorsOwnWindowGoingNeverReachesAHostThatWouldEndTheProcess)
{
    GTEST_FLAG_SET (death_test_style, "threadsafe");

    EXPECT_EXIT (
        {
            close();
            setHandler (endTheProcess());

            // The editor's own window goes last of all that the editor takes down, and the host has destroyed it
            // already.
            PluginProcessor instance;
            auto editor = std::make_unique<PluginEditor> (instance);
            editor->addToDesktop (0);
            destroyBehindJucesBack (editor->getWindowHandle());
            editor.reset();
            std::_Exit (0);
        },
        testing::ExitedWithCode (0), "");
}

TEST_F (WindowErrors, TheHostsOwnErrorsStillReachItsHandlerWhichIsBackWhenTheLastEditorCloses)
{
    close();
    std::vector<Connection> noted;
    const auto hosts = noteTheConnection (noted);
    const auto before = setHandler (hosts);
    const auto hostsConnection = openConnection();
    ASSERT_NE (hostsConnection, nullptr);

    reopen();
    PluginProcessor secondInstance;
    auto secondEditor = std::make_unique<PluginEditor> (secondInstance);

    askAboutAGoneWindow (hostsConnection);
    letJuceAskAboutAGoneWindow();
    close();
    letJuceAskAboutAGoneWindow();
    EXPECT_EQ (noted, std::vector<Connection> { hostsConnection });

    secondEditor.reset();
    EXPECT_EQ (setHandler (hosts), hosts);

    // A handler that the host puts over the editor's stays where it is when the editor closes.
    reopen();
    const auto editors = setHandler (endTheProcess());
    close();
    EXPECT_EQ (setHandler (editors), endTheProcess());

    // When the host takes that one away again, the next editor finds the chain as it was.
    reopen();
    close();
    EXPECT_EQ (setHandler (before), hosts);

    closeConnection (hostsConnection);
}
} // namespace
} // namespace test

#endif
