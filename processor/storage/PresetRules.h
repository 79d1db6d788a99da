#pragma once

#include <juce_core/juce_core.h>

struct SaveCheckResult
{
    /** Where the preset will be. No file when the save is refused. */
    juce::File target;

    /** When SAVE gives the loaded preset a new name: its file, to be overwritten and then renamed to `target`. */
    juce::File replaced;

    /** "" when the save may go ahead, else a sentence. */
    juce::String error;
};

/** What the browser asks before it touches the disk. The validate functions give "" for acceptable input and
    otherwise a lower-case message for capitaliseFirst.
*/
namespace PresetRules
{
inline constexpr int maxTagLength = 24;
inline constexpr int maxTags = 12;

/** For a preset or a folder. */
juce::String validateName (const juce::String& name);
juce::String validateTag (const juce::String& tag);
juce::String validateTagList (const juce::String& commaSeparatedTags);

/** Trimmed, with the empty ones dropped. */
juce::StringArray splitTags (const juce::String& commaSeparatedTags);

/** The tags as they are stored and shown: "a, b". */
juce::String normaliseTagList (const juce::StringArray& tags);

/** SAVE AS writes into `folder`, SAVE beside the loaded file. `name` is already trimmed. */
SaveCheckResult checkSave (const juce::File& loadedFile, juce::int64 loadedTime, const juce::File& folder, bool saveAs,
                           const juce::String& name);

/** A sentence that says what became of a loaded preset whose file is gone. `deletedHere` is the file, or a folder
    that held it, that this instance moved to the Trash, if any. */
juce::String describeMissingLoaded (const juce::File& loadedFile, const juce::File& deletedHere = {});

/** Counts the files at any depth, hidden ones included, leaving out links. */
void countFolder (const juce::File& folder, int& presets, int& others);

/** True for the name, without extension, of a temporary file that an interrupted save left behind. */
bool isTempLeftover (const juce::String& fileStem);

/** Lower case, without accents, and with plain quotes, dashes and spaces. Safe on any thread. */
juce::String foldForSearch (const juce::String& text);

/** The folded words of a query. */
juce::StringArray searchTokens (const juce::String& query);

/** "#word" looks in the tags, any other word in the haystack. All three are already folded. */
bool tokenMatches (const juce::String& word, const juce::String& haystack, const juce::StringArray& tags);
} // namespace PresetRules
