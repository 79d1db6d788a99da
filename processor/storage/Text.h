#pragma once

#include <juce_core/juce_core.h>

/** 1 "MID", 2 "SIDE", 3 "L", 4 "R", anything else "NONE". */
juce::String roleName (int role);

juce::String capitaliseFirst (const juce::String& text);

/** Natural order ignoring case, one path element at a time, so that a folder's contents stay together.
    Negative when `a` sorts first.
*/
int comparePresetPaths (const juce::String& a, const juce::String& b);

void sortByPresetPath (juce::StringArray& paths);
void sortByPresetPath (juce::Array<juce::File>& files);

/** "+1.5", "-0.3", and "+0.0" for whatever rounds to zero. */
juce::String formatSignedOneDecimal (double value);

/** Makes a text from outside fit to show on one line: no control characters or direction marks, trimmed, and at most
    1024 bytes of UTF-8.
*/
juce::String sanitiseSingleLine (const juce::String& text);

/** True when the text holds a character below U+0020. */
bool containsControlCharacter (const juce::String& text);

/** "1 character", "2 characters". */
juce::String characterCountText (int count);

/** Unlike juce::String::quoted, this adds both quotes even to a text that begins or ends with one. */
juce::String inQuotes (const juce::String& text);

/** The parts between any of the separators, trimmed, without the empty ones. */
juce::StringArray splitAndTrim (const juce::String& text, juce::StringRef separators);
