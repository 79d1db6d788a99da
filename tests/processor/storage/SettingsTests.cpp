#include "processor/storage/Settings.h"
#include "tests/support/FileHelpers.h"
#include "tests/support/Sandbox.h"

#include <juce_data_structures/juce_data_structures.h>

#include <filesystem>

namespace
{
struct Settings : test::SandboxTest
{
    static std::pair<int, int> read()
    {
        readGlobalSettings();
        return { tooltipsOn, defaultScopeStyle };
    }

    static std::string stored (const std::string& tooltips, const std::string& scope)
    {
        return "<PROPERTIES><VALUE name='tooltip_on' val='" + tooltips + "'/><VALUE name='scope_style' val='" + scope
               + "'/></PROPERTIES>";
    }

    const juce::File file = test::ProcessSandbox::applicationData().getChildFile (
        "Korvane/T519 Dunmere/Settings/T519 Dunmere_Globals.settings");
};

TEST_F (Settings, ThatAreMissingInvalidOrDangerousGiveTheDefaults)
{
    EXPECT_EQ (read(), std::pair (0, 2));

    const auto tooDeep = "<PROPERTIES>" + juce::String::repeatedString ("<a>", 200'000).toStdString();

    const std::pair<std::string, bool> cases[] {
        { stored ("2", "1"), true }, { stored ("-1", "3"), true }, { "rubbish", false },
        { tooDeep, false },          { "<OTHER/>", false },        { stored ("1", "0\xe9"), false },
    };

    for (const auto& [text, readable] : cases)
    {
        test::putFile (file, stored ("1", "0"));
        EXPECT_EQ (read(), std::pair (1, 0));

        test::putFile (file, text);
        EXPECT_EQ (read(), std::pair (0, 2));
        EXPECT_EQ (setTooltipsOn (true), readable) << text.substr (0, 40);
    }
}

// What it cannot read may still hold every star; the next change must not replace it with that change alone.
TEST_F (Settings, AFileThatCannotBeParsedIsNeverWrittenOver)
{
    const auto text = "<PROPERTIES><VALUE name='favourites' val='Drums/Kick.T519Preset&#10;Caf\xe9/Pad.T519Preset'/>"
                      "<VALUE name='scope_style' val='0'/></PROPERTIES>";
    test::putFile (file, text);

    EXPECT_EQ (SettingsFile::getValue ("favourites"), "");
    EXPECT_FALSE (setTooltipsOn (true));
    EXPECT_FALSE (SettingsFile::setValue ("favourites", "Drums/Kick.T519Preset"));
    EXPECT_EQ (test::bytesOf (file), text);
}

TEST_F (Settings, AreSharedWithAnyoneWhoUsesJucesPropertiesFile)
{
    const auto keys = test::utf8 ("Été/a & b\nc");

    {
        juce::PropertiesFile other (file, {});
        other.setValue ("favourites", keys);
    }

    EXPECT_EQ (SettingsFile::getValue ("favourites"), keys);
    EXPECT_TRUE (setTooltipsOn (true) && setDefaultScopeStyle (0));
    EXPECT_TRUE (tooltipsOn == 1 && defaultScopeStyle == 0);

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

    fs::permissions (path, fs::perms::owner_write);
    EXPECT_FALSE (SettingsFile::setValue ("favourites", "Kick"));

    fs::permissions (path, fs::perms::owner_all);
    EXPECT_EQ (read(), std::pair (1, 0));
#endif
}
} // namespace
