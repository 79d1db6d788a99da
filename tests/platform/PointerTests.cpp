/*
 * Checks on Linux that the double-click time follows the desktop's GTK settings file, and is 400
 * ms while that file is missing or has no usable value.
 */
#include "platform/Pointer.h"
#include "platform/UserFolders.h"
#include "tests/support/Sandbox.h"

namespace
{
struct Pointer : test::SandboxTest
{
};

#if JUCE_LINUX
TEST_F (Pointer, TheDoubleClickTimeIsTheDesktopsAndElseJucesOwn)
{
    const auto desktopSettings = platform::applicationDataFolder().getChildFile ("gtk-3.0/settings.ini");
    EXPECT_EQ (platform::doubleClickTimeMs(), 400);
    ASSERT_TRUE (desktopSettings.getParentDirectory().createDirectory());

    // Spaces around the equals sign and CRLF line ends are accepted. Zero, a word, and a longer
    // key that merely begins with the right name fall back to 400.
    const std::pair<const char*, int> cases[] {
        { "[Settings]\ngtk-theme-name=Adwaita\ngtk-double-click-time=800\n", 800 },
        { "[Settings]\r\ngtk-double-click-time = 650\r\n", 650 },
        { "[Settings]\ngtk-double-click-time=0\n", 400 },
        { "[Settings]\ngtk-double-click-time=slow\n", 400 },
        { "[Settings]\ngtk-double-click-time-ms=900\n", 400 },
    };

    for (const auto& [text, ms] : cases)
    {
        ASSERT_TRUE (desktopSettings.replaceWithText (text));
        EXPECT_EQ (platform::doubleClickTimeMs(), ms) << text;
    }
}
#endif
} // namespace
