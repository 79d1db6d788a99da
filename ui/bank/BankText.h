#pragma once

#include <juce_core/juce_core.h>

/** How the browser names presets and folders to the user. */
namespace bank
{
/** A preset is always called by its file's name. */
juce::String nameOf (const juce::File& preset);
juce::String quotedNameOf (const juce::File& preset);

/** "1 preset", "2 presets". */
juce::String countOf (int count, const juce::String& noun);

/** The names of the folders from just below the root down to this one: none for the root itself. */
juce::StringArray folderTrail (const juce::File& folder, const juce::File& root);

/** The folder's trail on one line, or `rootName` for the root. */
juce::String folderDisplayName (const juce::File& folder, const juce::File& root, const juce::String& rootName);

/** A folder as a sentence names it: its trail in quotes, or "the top of the bank". */
juce::String describePlace (const juce::File& folder, const juce::File& root);

/** The first sentence about a folder that is no longer there. */
juce::String describeVanishedFolder (const juce::File& folder);

/** The item of a preset's menu that writes the startup Default, which is the way to change it. */
inline constexpr auto saveAsStartupDefaultItem = "Save these settings as the startup default";

/** Where to find that item, and the item itself in quotes. */
juce::String howToChangeTheStartupDefault();

inline constexpr auto starsInsideNotSaved = " The stars inside DID NOT FOLLOW: the favorites list could not be saved.";

/** What follows a preset's name in the hint for its row. */
juce::String summaryLine (const juce::StringArray& tags, const juce::String& description);

/** The tags and the description of the selected preset. */
juce::String infoLine (const juce::StringArray& tags, const juce::String& description);

juce::String starGlyph (bool filled);
} // namespace bank
