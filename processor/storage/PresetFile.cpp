/*
 * Reads and writes presets as XML in the binary wrapping that JUCE uses for plug-in state, with a
 * PARAM child per value and EXTRA children for texts. write builds a new document from the record
 * alone, so other extras of an old file are not carried over, except the default preset's window
 * width. updateNoteAndTags and writeDefaultWidth instead edit the document read from disk, which
 * keeps its values and remaining extras.
 */
#include "processor/storage/PresetFile.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "processor/storage/PresetRules.h"
#include "processor/storage/ValueText.h"
#include "processor/storage/XmlGuard.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace PresetFile
{
namespace
{
constexpr auto rootTag = "T519";
constexpr auto parameterTag = "PARAM";
constexpr auto extraTag = "EXTRA";

constexpr auto formatAttribute = "fmt";
constexpr auto idAttribute = "id";
constexpr auto valueAttribute = "value";

constexpr auto nameExtra = "t519_presetname";
constexpr auto noteExtra = "t519_presetnote";
constexpr auto tagsExtra = "t519_presettags";

constexpr int currentFormat = 1;

std::unique_ptr<juce::XmlElement> newDocument()
{
    auto document = std::make_unique<juce::XmlElement> (rootTag);
    document->setAttribute (formatAttribute, currentFormat);
    return document;
}

std::unique_ptr<juce::XmlElement> readDocument (const juce::File& file)
{
    auto document = readXmlSafely (file);
    return document != nullptr && hasTag (*document, rootTag) ? std::move (document) : nullptr;
}

bool writeWithFolder (const juce::File& file, const juce::XmlElement& document)
{
    // An empty message means that the folder exists; otherwise no write is tried.
    return createFolder (file.getParentDirectory()).isEmpty() && writeXmlSafely (file, document);
}

juce::XmlElement& addEntry (juce::XmlElement& document, const char* tag, const juce::String& id)
{
    auto& entry = *document.createNewChildElement (tag);
    entry.setAttribute (idAttribute, id);
    return entry;
}

// The pointers belong to the document and allow changes to it. Collecting them first lets setExtra
// remove children without disturbing an iteration.
std::vector<juce::XmlElement*> findExtras (const juce::XmlElement& document, juce::StringRef id)
{
    std::vector<juce::XmlElement*> extras;

    for (auto* child : document.getChildIterator())
        if (hasTag (*child, extraTag) && child->getStringAttribute (idAttribute) == id)
            extras.push_back (child);

    return extras;
}

void setExtra (juce::XmlElement& document, const char* id, const juce::String& value)
{
    // Duplicates are removed because readers differ on them: read lets the last note or tag list
    // win, while readDefaultWidth takes the first width.
    const auto extras = findExtras (document, id);
    auto& kept = extras.empty() ? addEntry (document, extraTag, id) : *extras.front();
    kept.setAttribute (valueAttribute, value);

    for (auto* extra : extras)
        if (extra != &kept)
            document.removeChildElement (extra, true);
}

// Without a processor, or for an id that it does not have, the result is null and write stores the
// plain number.
const juce::RangedAudioParameter* findParameter (const juce::AudioProcessor* processor, const juce::String& id)
{
    if (processor != nullptr)
        for (const auto* parameter : processor->getParameters())
            if (const auto* ranged = dynamic_cast<const juce::RangedAudioParameter*> (parameter))
                if (ranged->paramID == id)
                    return ranged;

    return nullptr;
}

void readValue (const juce::XmlElement& entry, const juce::String& id, PresetRecord& record)
{
    constexpr double largestFloat = std::numeric_limits<float>::max();
    const auto value = entry.getDoubleAttribute (valueAttribute);

    // A missing attribute would read as 0, hence the explicit test. Clamping happens as a double,
    // before the cast, because a value such as 1e300 does not fit a float; NaN and infinity are
    // dropped. Of several entries for one id the last wins.
    if (id.isNotEmpty() && entry.hasAttribute (valueAttribute) && std::isfinite (value))
        record.values[id] = static_cast<float> (std::clamp (value, -largestFloat, largestFloat));
}
} // namespace

std::unique_ptr<juce::XmlElement> readXmlSafely (const juce::File& file)
{
    const auto bytes = readWholeFile (file);
    return parseWrappedXml (bytes.getData(), bytes.getSize()).element;
}

bool writeXmlSafely (const juce::File& file, const juce::XmlElement& document)
{
    juce::MemoryBlock bytes;
    juce::AudioProcessor::copyXmlToBinary (document, bytes);

    // The limit covers the wrapped bytes and is tested before the file is touched, so a document
    // that is too large leaves the old file as it was.
    return static_cast<juce::int64> (bytes.getSize()) <= maxFileBytes && platform::writeFileSafely (file, bytes);
}

bool read (const juce::File& file, PresetRecord& record)
{
    const auto document = readDocument (file);

    if (document == nullptr)
        return false;

    // Reset only once the document is accepted: a failed read leaves the caller's record alone,
    // and a successful one keeps no values from an earlier preset.
    record = {};
    record.formatVersion = document->getIntAttribute (formatAttribute, currentFormat);
    // Taken from the file and not from the stored name, so a file renamed outside the plug-in
    // shows its new name.
    record.name = file.getFileNameWithoutExtension();

    for (const auto* entry : document->getChildIterator())
    {
        const auto& id = entry->getStringAttribute (idAttribute);

        if (hasTag (*entry, parameterTag))
            readValue (*entry, id, record);
        else if (hasTag (*entry, extraTag) && id == noteExtra)
            record.note = entry->getStringAttribute (valueAttribute);
        else if (hasTag (*entry, extraTag) && id == tagsExtra)
            record.tags = PresetRules::splitTags (entry->getStringAttribute (valueAttribute));
    }

    return true;
}

bool write (const juce::File& file, const PresetRecord& record, const juce::AudioProcessor* processor)
{
    const auto document = newDocument();

    for (const auto& [id, value] : record.values)
    {
        auto& entry = addEntry (*document, parameterTag, id);

        // A known parameter's value is written as text that suits its range; the others are kept
        // as numbers, so values of unknown parameters are not lost.
        if (const auto* parameter = findParameter (processor, id))
            entry.setAttribute (valueAttribute, valueText (value, parameter->getNormalisableRange()));
        else
            entry.setAttribute (valueAttribute, static_cast<double> (value));
    }

    setExtra (*document, nameExtra, record.name);
    setExtra (*document, noteExtra, record.note);
    setExtra (*document, tagsExtra, PresetRules::normaliseTagList (record.tags));

    // Must come before the write below, which replaces the file that still holds the width.
    // Without this, saving a sound as the default would forget the window size.
    if (platform::samePath (file, getDefaultPresetFile()))
        if (const auto width = readDefaultWidth(); width > 0)
            setExtra (*document, kWindowWidthKey, juce::String (width));

    return writeWithFolder (file, *document);
}

bool updateNoteAndTags (const juce::File& file, const juce::String& note, const juce::StringArray& tags,
                        const juce::String& newName)
{
    const auto document = readDocument (file);

    if (document == nullptr)
        return false;

    // An empty name leaves the stored one unchanged.
    if (newName.isNotEmpty())
        setExtra (*document, nameExtra, newName);

    setExtra (*document, noteExtra, noteWithRole (note));
    setExtra (*document, tagsExtra, PresetRules::normaliseTagList (tags));
    return writeXmlSafely (file, *document);
}

bool writeDefaultWidth (int width)
{
    const auto file = getDefaultPresetFile();
    const auto isNew = ! file.existsAsFile();
    // Only a missing file starts a new document. One that exists but cannot be read gives null and
    // ends in false, so it is not overwritten by a file with nothing but a width.
    const auto document = isNew ? newDocument() : readDocument (file);

    if (document == nullptr)
        return false;

    // The new file has no parameter values, so the note explains to the user why it holds no
    // sound.
    if (isNew)
        setExtra (*document, noteExtra,
                  "Window size only - no startup sound is stored here yet. Save over this preset to set one.");

    setExtra (*document, kWindowWidthKey, juce::String (width));
    return writeWithFolder (file, *document);
}

int readDefaultWidth()
{
    const auto document = readDocument (getDefaultPresetFile());

    if (document == nullptr)
        return 0;

    const auto extras = findExtras (*document, kWindowWidthKey);
    // Rounded to whole pixels, so 899.6 counts as 900.
    const auto width = extras.empty() ? 0.0 : std::nearbyint (extras.front()->getDoubleAttribute (valueAttribute));

    // Compared before the cast, since a double outside the range of int cannot be converted. NaN
    // fails the comparisons and gives 0, the same answer as for no stored width.
    return width >= kMinWindowWidth && width <= kMaxWindowWidth ? static_cast<int> (width) : 0;
}
} // namespace PresetFile
