/*
 * Puts together the names and phrases that the browser shows for presets and folders. Places rest
 * on folderTrail, which splits the part of a path below the root into names; folderDisplayName
 * joins them with dots, and describePlace puts the result in quotes.
 */
#include "ui/bank/BankText.h"

#include "platform/Paths.h"
#include "processor/storage/Text.h"

namespace bank
{
namespace
{
// Code points rather than literals, as juce::String takes plain char text to be ASCII.
constexpr juce::juce_wchar middleDot = 0x00b7;
constexpr juce::juce_wchar filledStar = 0x2605;
constexpr juce::juce_wchar hollowStar = 0x2606;

juce::String dotBetween (const char* padding)
{
    return padding + juce::String::charToString (middleDot) + padding;
}
} // namespace

juce::String nameOf (const juce::File& preset)
{
    return preset.getFileNameWithoutExtension();
}

juce::String quotedNameOf (const juce::File& preset)
{
    return inQuotes (nameOf (preset));
}

juce::String countOf (int count, const juce::String& noun)
{
    // Zero takes the plural too. The noun has to be one that forms it with a plain s.
    return juce::String (count) + " " + noun + (count == 1 ? "" : "s");
}

juce::StringArray folderTrail (const juce::File& folder, const juce::File& root)
{
    if (! platform::isInside (folder, root))
        return {};

    // The extra 1 skips the separator: with the root /bank, the folder /bank/Bass/Sub gives
    // Bass/Sub and so the names Bass and Sub.
    const auto below = folder.getFullPathName().substring (root.getFullPathName().length() + 1);
    return juce::StringArray::fromTokens (below, juce::File::getSeparatorString(), {});
}

juce::String folderDisplayName (const juce::File& folder, const juce::File& root, const juce::String& rootName)
{
    const auto trail = folderTrail (folder, root);
    return trail.isEmpty() ? rootName : trail.joinIntoString (dotBetween (" "));
}

juce::String describePlace (const juce::File& folder, const juce::File& root)
{
    // The root is caught first, so the empty root name passed here is not shown for it.
    return platform::samePath (folder, root) ? "the top of the bank" : inQuotes (folderDisplayName (folder, root, {}));
}

juce::String describeVanishedFolder (const juce::File& folder)
{
    return "The folder " + inQuotes (folder.getFileName()) + " is gone (renamed, moved or deleted outside T519).";
}

juce::String howToChangeTheStartupDefault()
{
    // Starts from a juce::String because two char pointers cannot be added.
    return juce::String ("right-click the list and choose \"") + saveAsStartupDefaultItem + "\"";
}

juce::String summaryLine (const juce::StringArray& tags, const juce::String& description)
{
    const auto dot = dotBetween ("  ");
    // Each part brings its own dot in front, since the preset's name precedes this text.
    const auto tagText = tags.isEmpty() ? juce::String() : dot + tags.joinIntoString (", ");
    return tagText + (description.isEmpty() ? juce::String ("  (no description)") : dot + description);
}

juce::String infoLine (const juce::StringArray& tags, const juce::String& description)
{
    return tags.isEmpty() ? description : tags.joinIntoString (", ") + dotBetween ("  ") + description;
}

juce::String starGlyph (bool filled)
{
    return juce::String::charToString (filled ? filledStar : hollowStar);
}
} // namespace bank
