#include "processor/storage/Settings.h"

#include "platform/Paths.h"
#include "platform/UserFolders.h"
#include "processor/storage/Identity.h"
#include "processor/storage/XmlGuard.h"

#include <mutex>
#include <optional>

namespace
{
constexpr auto rootTag = "PROPERTIES";
constexpr auto tooltipsKey = "tooltip_on";
constexpr auto scopeStyleKey = "scope_style";

constexpr int dotsStyle = 0;
constexpr int lineStyle = 2;

// Far more than the stars of any bank take.
constexpr juce::int64 maxSettingsBytes = 64 * 1024 * 1024;

// juce::PropertiesFile is no help here: it parses without a guard, and takes a write cut short for a success.
/** Nothing when the bytes are not empty and yet no settings that we can read. */
std::optional<juce::PropertySet> parseSettings (const juce::MemoryBlock& bytes)
{
    juce::PropertySet settings;

    if (bytes.isEmpty())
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

juce::PropertySet readableSettings (const juce::MemoryBlock& bytes)
{
    return parseSettings (bytes).value_or (juce::PropertySet());
}

juce::MemoryBlock readSettingsBytes()
{
    return PresetFile::readWholeFile (SettingsFile::getFile(), maxSettingsBytes);
}
} // namespace

void readGlobalSettings()
{
    const auto settings = readableSettings (readSettingsBytes());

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
    return readableSettings (readSettingsBytes()).getValue (key);
}

bool setValue (juce::StringRef key, const juce::String& value)
{
    const auto file = getFile();
    const auto bytes = readSettingsBytes();
    auto settings = parseSettings (bytes);

    // Another program may only be holding the file for a moment, or one wrong byte keeps us from reading it. Either
    // way it may still hold the stars, and writing now would wipe them.
    if (! settings.has_value() || (bytes.isEmpty() && file.getSize() > 0))
        return false;

    if (settings->containsKey (key) && settings->getValue (key) == value)
        return true;

    settings->setValue (key, value);
    return PresetFile::writePlainXml (file, *settings->createXml (rootTag));
}
} // namespace SettingsFile
