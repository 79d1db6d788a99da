#pragma once

#include "processor/storage/Identity.h"
#include "processor/storage/PresetRecord.h"

#include <memory>

namespace juce
{
class AudioProcessor;
}

/** Preset files and the bank that holds them. For the message thread; whatever only reads is safe on any. */
namespace PresetFile
{
//==============================================================================
// The bank

/** Created on first use. No file when the system has no common documents folder. */
juce::File getPresetRoot();

/** The preset that new instances start from. It also holds the editor's default width. */
juce::File getDefaultPresetFile();

/** In any letter case. */
bool hasPresetExtension (const juce::File& file);

/** The path of a file or folder below the root, with "/" between its parts: the same on every machine.
    "" when it lies outside the bank, or no key can stand for it.
*/
juce::String keyForFile (const juce::File& file);

/** Where a key points, whether or not anything is there. No file for a key that would leave the bank. */
juce::File fileForKey (const juce::String& key);

//==============================================================================
// Presets

/** Leaves the record alone when the file is no preset. */
bool read (const juce::File& file, PresetRecord& record);

/** Creates the folder when it is missing. With a processor, values are snapped and get their step's decimals. */
bool write (const juce::File& file, const PresetRecord& record, const juce::AudioProcessor* processor = nullptr);

/** Everything else in the file stays, and so does the stored name unless a new one is given. */
bool updateNoteAndTags (const juce::File& file, const juce::String& note, const juce::StringArray& tags,
                        const juce::String& newName = {});

bool writeDefaultWidth (int width);

/** 0 when no valid width is stored. */
int readDefaultWidth();

std::unique_ptr<juce::XmlElement> readXmlSafely (const juce::File& file);

/** A failure leaves the old file whole. A document too large to be read back is a failure. */
bool writeXmlSafely (const juce::File& file, const juce::XmlElement& document);

//==============================================================================
// Files and folders

/** "" or a sentence that says why the file cannot be written. */
juce::String checkWritable (const juce::File& file);

/** With its parents. "" or the system's error text. */
juce::String createFolder (const juce::File& folder);

/** Renames or moves a file or folder, and never replaces another. True when it now goes by exactly the new name. */
bool renameFile (const juce::File& from, const juce::File& to);

/** `recordedTime` is what platform::modificationTime gave when the file was loaded or written, or 0 for none. */
bool changedOnDisk (const juce::File& file, juce::int64 recordedTime);

//==============================================================================
// Names and descriptions

/** The trimmed name without the role suffixes at its end. */
juce::String nameWithRole (const juce::String& name);

/** The trimmed note without the "Saved in ... mode." sentences at its start. */
juce::String noteWithRole (const juce::String& note);

/** How many characters of a description are shown. It is saved in full regardless. */
inline constexpr int shownNoteLength = 200;

/** "" or a message that says how much of the description will not be shown. */
juce::String noteLengthHint (const juce::String& description);
} // namespace PresetFile
