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
#include <unordered_set>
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

// Beside the settings, the changes that a process could not write before it closed: "NAME.due-ID".
constexpr auto dueSuffix = ".due-";
constexpr auto dueRootTag = "DUE";
constexpr auto dueChangeTag = "CHANGE";

// Sentences that could not be kept in the file, for this process's editors at least.
std::mutex noticeLock;
juce::StringArray noticesHere;

// The changes that met another process's lock, oldest first, and what the file held when this process last read it
// whole. Guarded by dueMutex.
std::mutex dueMutex;
std::vector<SettingsFile::Change> dueChanges;

// Held as plain strings: JUCE's count of its objects is made before the statics go.
using Values = std::vector<std::pair<juce::String, juce::String>>;
std::optional<Values> lastTrusted;

Values valuesOf (juce::PropertySet settings)
{
    Values values;
    const auto& all = settings.getAllProperties();

    for (int i = 0; i < all.size(); ++i)
        values.emplace_back (all.getAllKeys()[i], all.getAllValues()[i]);

    return values;
}

juce::PropertySet settingsOf (const Values& values)
{
    juce::PropertySet settings;

    for (const auto& [key, value] : values)
        settings.setValue (key, value);

    return settings;
}

juce::File lockFile()
{
    const auto file = SettingsFile::getFile();
    return file.getSiblingFile (file.getFileName() + ".lock");
}

const juce::String& processId()
{
    static const auto id = juce::String::toHexString (juce::Random::getSystemRandom().nextInt64());
    return id;
}

juce::File ownDueFile()
{
    const auto file = SettingsFile::getFile();
    return file.getSiblingFile (file.getFileName() + dueSuffix + processId());
}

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
    const auto written =
        PresetFile::writePlainXml (SettingsFile::getFile(), *settings.createXml (rootTag), maxSettingsBytes);

    if (written)
    {
        const std::scoped_lock lock (dueMutex);
        lastTrusted = valuesOf (settings);
    }

    return written;
}

/** Adds a sentence that waits in the file until an editor shows it. */
void addNotice (juce::PropertySet& settings, const juce::String& sentence)
{
    auto notices = juce::StringArray::fromLines (settings.getValue (noticesKey));
    notices.removeEmptyStrings();
    notices.add (sentence);
    settings.setValue (noticesKey, notices.joinIntoString ("\n"));
}

void apply (juce::PropertySet& settings, const SettingsFile::Change& change)
{
    using Kind = SettingsFile::Change::Kind;

    if (change.kind == Kind::set)
        return settings.setValue (change.key, change.text);

    auto lines = SettingsFile::distinctLines (juce::StringArray::fromLines (settings.getValue (change.key)));

    if (change.kind == Kind::addLine)
        lines.add (change.text);
    else if (change.kind == Kind::removeLinesUnder)
        lines.strings.removeIf ([&] (const auto& line) { return SettingsFile::isUnder (line, change.text); });
    else
        for (auto& line : lines)
            if (SettingsFile::isUnder (line, change.text))
                line = change.to + line.substring (change.text.length());

    settings.setValue (change.key, SettingsFile::distinctLines (lines).joinIntoString ("\n"));
}

juce::String nameOf (SettingsFile::Change::Kind kind)
{
    using Kind = SettingsFile::Change::Kind;
    return kind == Kind::set                ? "set"
           : kind == Kind::addLine          ? "add"
           : kind == Kind::removeLinesUnder ? "remove"
                                            : "move";
}

std::vector<SettingsFile::Change> readDueFile (const juce::File& file)
{
    using Kind = SettingsFile::Change::Kind;
    std::vector<SettingsFile::Change> changes;
    const auto document = PresetFile::parsePlainXml (PresetFile::readWholeFile (file)).element;

    if (document == nullptr || ! PresetFile::hasTag (*document, dueRootTag))
        return changes;

    for (const auto* entry : document->getChildWithTagNameIterator (dueChangeTag))
        for (const auto kind : { Kind::set, Kind::addLine, Kind::removeLinesUnder, Kind::moveLinesUnder })
            if (entry->getStringAttribute ("kind") == nameOf (kind) && entry->hasAttribute ("key"))
                changes.push_back ({ kind, entry->getStringAttribute ("key"), entry->getStringAttribute ("text"),
                                     entry->getStringAttribute ("to") });

    return changes;
}

bool writeDueFile (const juce::File& file, const std::vector<SettingsFile::Change>& changes)
{
    juce::XmlElement document (dueRootTag);

    for (const auto& change : changes)
    {
        auto* entry = document.createNewChildElement (dueChangeTag);
        entry->setAttribute ("kind", nameOf (change.kind));
        entry->setAttribute ("key", change.key);
        entry->setAttribute ("text", change.text);
        entry->setAttribute ("to", change.to);
    }

    return PresetFile::writePlainXml (file, document);
}

/** The files in which other processes left the changes they could not write before they closed. */
juce::Array<juce::File> othersDueFiles()
{
    const auto file = SettingsFile::getFile();
    juce::Array<juce::File> found;

    for (const auto& entry : juce::RangedDirectoryIterator (
             file.getParentDirectory(), false, file.getFileName() + dueSuffix + "*", juce::File::findFiles))
        if (entry.getFile() != ownDueFile())
            found.add (entry.getFile());

    return found;
}

/** Call with the lock held. Nothing while another program holds the file or is writing it, which may be whole and
    hold every star; `readAgainSoon` then tells whether a read a moment later may find more. A file that holds something
   we cannot read is set aside, and reads as empty but for the sentence that says so. A file that holds nothing at all,
   as a crash or a program that rewrites it in place leaves it, is taken for what this process last read in it, so that
   no change begins the list again from nothing.
*/
std::optional<juce::PropertySet> readSettings (bool& readAgainSoon)
{
    const auto file = SettingsFile::getFile();
    const auto reading = SetAside::read (
        file, maxSettingsBytes, [] (const juce::MemoryBlock& bytes) { return parseSettings (bytes).has_value(); });
    readAgainSoon = reading.readAgainSoon;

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

    const std::scoped_lock lock (dueMutex);

    if (reading.bytes->isEmpty() && reading.setAsideAs.isEmpty())
        if (file.existsAsFile() && lastTrusted.has_value())
            settings = settingsOf (*lastTrusted);

    lastTrusted = file.existsAsFile() ? std::optional (valuesOf (*settings)) : std::nullopt;
    return settings;
}

/** What the file holds now, as seen without waiting for another process: under the lock when it is free, which lets
    a file that cannot be read be set aside; otherwise a glance that sets nothing aside.
*/
std::optional<juce::PropertySet> look()
{
    std::optional<juce::PropertySet> settings;
    auto readAgainSoon = false;

    if (! SettingsFile::getFile().getParentDirectory().isDirectory())
        return juce::PropertySet();

    if (platform::changeShared (lockFile(), [&] { return (settings = readSettings (readAgainSoon)).has_value(); })
        == platform::SharedChange::busy)
        settings = parseSettings (PresetFile::readWholeFile (SettingsFile::getFile(), maxSettingsBytes));

    return settings;
}

/** With the lock held: reads the file, makes every change that is due, those that closed processes left and then
    this process's, and the one given, and writes it when that changed anything. False when the file could not be
    read for now, or not written.
*/
bool writeDueChanges (const std::vector<SettingsFile::Change>& due,
                      const std::function<void (juce::PropertySet&)>& change, bool& readable, bool& readAgainSoon)
{
    auto settings = readSettings (readAgainSoon);
    readable = settings.has_value();

    // Another program may only be holding the file for a moment, and writing now would wipe the stars.
    if (! readable)
        return false;

    const auto before = settings->getAllProperties();
    const auto leftByOthers = othersDueFiles();

    for (const auto& other : leftByOthers)
        for (const auto& left : readDueFile (other))
            apply (*settings, left);

    for (const auto& one : due)
        apply (*settings, one);

    change (*settings);

    // A file that already holds every change is not written again.
    if (settings->getAllProperties() != before && ! write (*settings))
        return false;

    for (const auto& other : leftByOthers)
        other.deleteFile();

    ownDueFile().deleteFile();
    return true;
}

/** Writes what is due, as one step for all processes. A change stays due while another process holds the lock or
    another program is writing the file, or may be: the timer tries it again. One that the file cannot take is
    dropped, and a change that was already taken for made is said to be lost.
*/
SettingsFile::Outcome writeWithDue (const std::function<void (juce::PropertySet&)>& change, size_t madeNow = 0)
{
    std::vector<SettingsFile::Change> taken;
    {
        const std::scoped_lock lock (dueMutex);
        taken = dueChanges;
    }

    auto readable = true, readAgainSoon = false;
    const auto outcome =
        platform::changeShared (lockFile(), [&] { return writeDueChanges (taken, change, readable, readAgainSoon); });

    if (outcome == platform::SharedChange::busy || (outcome == platform::SharedChange::failed && readAgainSoon))
        return SettingsFile::Outcome::due;

    const auto made = outcome == platform::SharedChange::made;
    const std::scoped_lock lock (dueMutex);
    const auto dropped = made || readable ? taken.size() : std::min (madeNow, taken.size());

    if (made || readable)
        dueChanges.erase (dueChanges.begin(), dueChanges.begin() + static_cast<std::ptrdiff_t> (taken.size()));
    else
        dueChanges.erase (dueChanges.end() - static_cast<std::ptrdiff_t> (dropped), dueChanges.end());

    if (! made && dropped > std::min (madeNow, taken.size()))
    {
        const std::scoped_lock noticeGuard (noticeLock);
        noticesHere.addIfNotAlreadyThere ("SETTINGS - could not write the settings file, so the changes made while "
                                          "another program held it were lost.");
    }

    return made ? SettingsFile::Outcome::written : SettingsFile::Outcome::failed;
}
} // namespace

void readGlobalSettings()
{
    const auto settings = look().value_or (juce::PropertySet());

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
bool isUnder (const juce::String& line, const juce::String& under)
{
    return under.isNotEmpty()
           && platform::comparablePath (line + "/").startsWith (platform::comparablePath (under + "/"));
}

juce::StringArray distinctLines (const juce::StringArray& lines)
{
    juce::StringArray distinct;
    std::unordered_set<juce::String> seen;

    for (const auto& line : lines)
        if (line.isNotEmpty() && seen.insert (platform::comparablePath (line)).second)
            distinct.add (line);

    return distinct;
}

juce::File getFile()
{
    return platform::descendantOf (
        platform::applicationDataFolder(),
        { kMakerName, kPluginName, "Settings", juce::String (kPluginName) + "_Globals.settings" });
}

Outcome change (const std::vector<Change>& changes)
{
    {
        const std::scoped_lock lock (dueMutex);
        dueChanges.insert (dueChanges.end(), changes.begin(), changes.end());
    }

    return writeWithDue ([] (juce::PropertySet&) {}, changes.size());
}

bool writeDue()
{
    {
        const std::scoped_lock lock (dueMutex);

        if (dueChanges.empty())
            return true;
    }

    writeWithDue ([] (juce::PropertySet&) {});
    const std::scoped_lock lock (dueMutex);
    return dueChanges.empty();
}

void keepDueForLater()
{
    std::vector<Change> due;
    {
        const std::scoped_lock lock (dueMutex);
        due = dueChanges;
    }

    if (! due.empty() && ! writeDueFile (ownDueFile(), due))
        keepNoticeHere ("SETTINGS - could not save the last changes; another program holds the settings file.");
}

juce::String getValue (juce::StringRef key)
{
    auto settings = look().value_or (juce::PropertySet());
    const std::scoped_lock lock (dueMutex);

    for (const auto& due : dueChanges)
        apply (settings, due);

    return settings.getValue (key);
}

bool setValue (juce::StringRef key, const juce::String& value)
{
    return change ({ Change::Kind::set, key, value, {} }) != Outcome::failed;
}

void keepNotice (const juce::String& sentence)
{
    const auto kept = writeWithDue ([&] (juce::PropertySet& settings) { addNotice (settings, sentence); });

    if (kept != Outcome::written)
        keepNoticeHere (sentence);
}

void keepNoticeHere (const juce::String& sentence)
{
    // Every instance finds the same file: the process says so once.
    static juce::StringArray everKept;
    const std::scoped_lock lock (noticeLock);

    if (! everKept.contains (sentence))
    {
        everKept.add (sentence);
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

    // A tick never waits: not for another process's lock, nor for a file that is being written. First a look without
    // the lock, which finds that most ticks have nothing to take.
    auto glance = parseSettings (PresetFile::readWholeFile (file, maxSettingsBytes));

    // A file that cannot be read is looked at as every access does, which sets it aside, and says so, once it has
    // stayed just the same for a while: an instance that only started meanwhile does not.
    if (! glance.has_value())
    {
        look();
        glance = parseSettings (PresetFile::readWholeFile (file, maxSettingsBytes));
    }

    if (! glance.has_value() || ! glance->containsKey (noticesKey))
    {
        if (glance.has_value())
        {
            sizeWithout = size;
            timeWithout = time;
        }

        return {};
    }

    juce::String sentence;

    const auto taken =
        platform::changeShared (lockFile(),
                                [&]
                                {
                                    auto settings = parseSettings (PresetFile::readWholeFile (file, maxSettingsBytes));

                                    if (! settings.has_value())
                                        return false;

                                    auto notices = juce::StringArray::fromLines (settings->getValue (noticesKey));
                                    notices.removeEmptyStrings();

                                    if (notices.isEmpty())
                                        return true;

                                    sentence = notices[0];
                                    notices.remove (0);

                                    if (notices.isEmpty())
                                        settings->removeValue (noticesKey);
                                    else
                                        settings->setValue (noticesKey, notices.joinIntoString ("\n"));

                                    return write (*settings);
                                });

    // While the lock is held elsewhere the sentence waits for a later tick.
    if (taken == platform::SharedChange::made && sentence.isEmpty())
    {
        sizeWithout = size;
        timeWithout = time;
    }

    return sentence;
}
} // namespace SettingsFile
