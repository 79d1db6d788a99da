#include "tests/support/Sandbox.h"

#include "processor/storage/PresetFile.h"
#include "processor/storage/SetAside.h"
#include "processor/storage/Settings.h"

namespace test
{
SandboxTest::SandboxTest()
{
    ProcessSandbox::clear();
    bank().createDirectory();

    // Nothing else writes the files meanwhile, unless a case says so: each look at the clock finds a while gone by,
    // so a file that cannot be read is taken for what it is at the second look.
    SetAside::millisecondsNow = []
    {
        static double now = 0;
        return now += 1000.0;
    };

    // The one-time read is used up here, so that a case does not depend on being the first in its process.
    readGlobalSettingsOnce();
    readGlobalSettings();
    SettingsFile::takeSetAsideNotice();
}

juce::File SandboxTest::bank()
{
    return PresetFile::getPresetRoot();
}

void SandboxTest::lockSettings()
{
    lockFile (SettingsFile::getFile());
}
} // namespace test
