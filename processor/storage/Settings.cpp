#include "processor/storage/Settings.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/UserFolders.h"
#include "processor/storage/Identity.h"
#include "processor/storage/XmlGuard.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>

namespace
{
constexpr auto rootTag = "PROPERTIES";
constexpr auto tooltipsKey = "tooltip_on";
constexpr auto scopeStyleKey = "scope_style";

constexpr int dotsStyle = 0;
constexpr int lineStyle = 2;

// Far more than the stars of any bank take.
constexpr juce::int64 maxSettingsBytes = 64 * 1024 * 1024;

constexpr auto setAsideSuffix = ".unreadable";

std::mutex noticeLock;
juce::String setAsideNotice;

/** What a crash or a power cut leaves of a file that was being written: nothing but zeros or blanks. */
bool holdsNothing (const juce::MemoryBlock& bytes)
{
    return std::all_of (bytes.begin(), bytes.end(),
                        [] (char byte) { return byte == 0 || juce::CharacterFunctions::isWhitespace (byte); });
}

// juce::PropertiesFile is no help here: it parses without a guard, and takes a write cut short for a success.
/** Nothing when the bytes hold something and yet no settings that we can read. */
std::optional<juce::PropertySet> parseSettings (const juce::MemoryBlock& bytes)
{
    juce::PropertySet settings;

    if (holdsNothing (bytes))
        return settings;

    if (const auto document = PresetFile::parsePlainXml (bytes).element)
    {
        if (PresetFile::hasTag (*document, rootTag))
        {
            settings.restoreFromXml (*document);
            return settings;
        }
    }

    return {};
}

/** Moves the file to a name of its own beside it, never over an earlier one. */
bool setAside (const juce::File& file)
{
    const auto folder = file.getParentDirectory();

    for (int number = 1; number < 1000; ++number)
    {
        const auto name = file.getFileName() + (number > 1 ? " (" + juce::String (number) + ")" : "") + setAsideSuffix;

        if (const auto aside = platform::childOf (folder, name); ! aside.exists())
        {
            if (! platform::moveWithoutReplacing (file, aside))
                return false;

            // Should this fail, the next write begins it.
            PresetFile::writePlainXml (file, juce::XmlElement (rootTag));

            const std::scoped_lock lock (noticeLock);
            setAsideNotice = "SETTINGS - could not read them, so the old file was renamed \"" + name
                             + "\". The favorites start again.";
            return true;
        }
    }

    return false;
}

/** Nothing while another program holds the file, which may be whole and hold every star. A file that holds
    something we cannot read is set aside, and reads as empty.
*/
std::optional<juce::PropertySet> readSettings()
{
    const auto file = SettingsFile::getFile();
    const auto bytes = PresetFile::readWholeFile (file, maxSettingsBytes);

    if (bytes.isEmpty() && file.getSize() > 0)
        return {};

    if (auto settings = parseSettings (bytes))
        return settings;

    if (! setAside (file))
        return {};

    return juce::PropertySet();
}
} // namespace

void readGlobalSettings()
{
    const auto settings = readSettings().value_or (juce::PropertySet());

    tooltipsOn = settings.getIntValue (tooltipsKey) == 1 ? 1 : 0;
    defaultScopeStyle = settings.getIntValue (scopeStyleKey, lineStyle) == dotsStyle ? dotsStyle : lineStyle;
}

void readGlobalSettingsOnce()
{
    static std::once_flag once;
    std::call_once (once, readGlobalSettings);
}

bool setTooltipsOn (bool on)
{
    tooltipsOn = on ? 1 : 0;
    return SettingsFile::setValue (tooltipsKey, on ? "1" : "0");
}

bool setDefaultScopeStyle (int style)
{
    defaultScopeStyle = style;
    return SettingsFile::setValue (scopeStyleKey, juce::String (style));
}

namespace SettingsFile
{
juce::File getFile()
{
    return platform::descendantOf (
        platform::applicationDataFolder(),
        { kMakerName, kPluginName, "Settings", juce::String (kPluginName) + "_Globals.settings" });
}

juce::String getValue (juce::StringRef key)
{
    return readSettings().value_or (juce::PropertySet()).getValue (key);
}

bool setValue (juce::StringRef key, const juce::String& value)
{
    auto settings = readSettings();

    // Another program may only be holding the file for a moment, and writing now would wipe the stars.
    if (! settings.has_value())
        return false;

    if (settings->containsKey (key) && settings->getValue (key) == value)
        return true;

    settings->setValue (key, value);
    return PresetFile::writePlainXml (getFile(), *settings->createXml (rootTag));
}

juce::String takeSetAsideNotice()
{
    const std::scoped_lock lock (noticeLock);
    return std::exchange (setAsideNotice, {});
}
} // namespace SettingsFile
