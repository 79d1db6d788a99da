#include "processor/storage/Settings.h"

#include "platform/FileLock.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/UserFolders.h"
#include "processor/storage/Identity.h"
#include "processor/storage/SetAside.h"
#include "processor/storage/XmlGuard.h"

#include <algorithm>
#include <functional>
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

// What every instance reads as it starts, and every look at the favourites: read in about 45 ms on a 2.1 GHz core
// (the settings benchmark), which leaves a slower machine within 100 ms. It holds some 70,000 stars.
constexpr juce::int64 maxSettingsBytes = 4 * 1024 * 1024;

constexpr auto noticesKey = "unshown_notices";

// Whoever holds it only reads and writes this one small file.
constexpr int lockTimeoutMs = 1000;

// Sentences that could not be kept in the file, for this process's editors at least.
std::mutex noticeLock;
juce::StringArray noticesHere;

// juce::PropertiesFile is no help here: it parses without a guard, and takes a write cut short for a success.
/** Nothing when the bytes hold something and yet no settings that we can read. */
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

bool write (const juce::PropertySet& settings)
{
    return PresetFile::writePlainXml (SettingsFile::getFile(), *settings.createXml (rootTag), maxSettingsBytes);
}

/** Adds a sentence that waits in the file until an editor shows it. */
void addNotice (juce::PropertySet& settings, const juce::String& sentence)
{
    auto notices = juce::StringArray::fromLines (settings.getValue (noticesKey));
    notices.removeEmptyStrings();
    notices.add (sentence);
    settings.setValue (noticesKey, notices.joinIntoString ("\n"));
}

/** Nothing while another program holds the file or is writing it, which may be whole and hold every star. A file
    that holds something we cannot read is set aside, and reads as empty but for the sentence that says so.
*/
std::optional<juce::PropertySet> readSettings()
{
    const auto file = SettingsFile::getFile();
    const auto reading = SetAside::read (
        file, maxSettingsBytes, [] (const juce::MemoryBlock& bytes) { return parseSettings (bytes).has_value(); });

    if (! reading.bytes.has_value())
        return {};

    auto settings = parseSettings (*reading.bytes);

    if (reading.setAsideAs.isNotEmpty())
    {
        addNotice (*settings, "SETTINGS - could not read them, so the old file was renamed \"" + reading.setAsideAs
                                  + "\". The favorites start again.");

        // Should this fail, the next write begins it, and this process says so at least.
        if (! write (*settings))
        {
            const std::scoped_lock lock (noticeLock);
            noticesHere.addLines (settings->getValue (noticesKey));
        }
    }

    return settings;
}

/** Reads, changes and writes the file as one step for all processes. False when the file stays as it was. */
bool update (const std::function<bool (juce::PropertySet&)>& change)
{
    const auto file = SettingsFile::getFile();

    if (! file.getParentDirectory().createDirectory().wasOk())
        return false;

    const platform::FileLock lock (file.getSiblingFile (file.getFileName() + ".lock"), lockTimeoutMs);
    auto settings = lock.isHeld() ? readSettings() : std::nullopt;

    // Another program may only be holding the file for a moment, and writing now would wipe the stars.
    return settings.has_value() && change (*settings) && write (*settings);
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
    auto holdsIt = false;

    const auto written = update (
        [&] (juce::PropertySet& settings)
        {
            holdsIt = settings.containsKey (key) && settings.getValue (key) == value;
            settings.setValue (key, value);
            return ! holdsIt;
        });

    return holdsIt || written;
}

void keepNotice (const juce::String& sentence)
{
    const auto kept = update (
        [&] (juce::PropertySet& settings)
        {
            addNotice (settings, sentence);
            return true;
        });

    if (! kept)
    {
        const std::scoped_lock lock (noticeLock);
        noticesHere.add (sentence);
    }
}

juce::String takeSetAsideNotice()
{
    {
        const std::scoped_lock lock (noticeLock);

        if (! noticesHere.isEmpty())
        {
            const auto sentence = noticesHere[0];
            noticesHere.remove (0);
            return sentence;
        }
    }

    // Every editor asks at each tick: the file is read only when it has changed since it last held no sentence.
    static std::atomic<juce::int64> sizeWithout { -1 }, timeWithout { -1 };
    const auto file = getFile();
    const auto size = file.getSize();
    const auto time = platform::modificationTime (file);

    if (size == sizeWithout && time == timeWithout)
        return {};

    // A first look that neither waits nor sets anything aside, so that a tick never stops while the file is written.
    // A file that it cannot read is left to the next access that needs the settings.
    const auto glance = parseSettings (PresetFile::readWholeFile (file, maxSettingsBytes));
    juce::String sentence;

    if (! glance.has_value() || ! glance->containsKey (noticesKey))
    {
        if (glance.has_value())
        {
            sizeWithout = size;
            timeWithout = time;
        }

        return {};
    }

    update (
        [&] (juce::PropertySet& settings)
        {
            auto notices = juce::StringArray::fromLines (settings.getValue (noticesKey));
            notices.removeEmptyStrings();

            if (notices.isEmpty())
                return false;

            sentence = notices[0];
            notices.remove (0);

            if (notices.isEmpty())
                settings.removeValue (noticesKey);
            else
                settings.setValue (noticesKey, notices.joinIntoString ("\n"));

            return true;
        });

    if (sentence.isEmpty())
    {
        sizeWithout = size;
        timeWithout = time;
    }

    return sentence;
}
} // namespace SettingsFile
