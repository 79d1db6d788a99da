/*
 * Turns numbers, roles and outside text into short strings for display, and puts preset paths in
 * order. Comparing and sorting both split a path into its elements and rank them with the same
 * comparison, so a sorted list agrees with comparePresetPaths. No state is kept between calls.
 */
#include "processor/storage/Text.h"

#include "platform/LetterCase.h"

namespace
{
constexpr size_t maxSingleLineBytes = 1024;

struct CharacterRange
{
    juce::juce_wchar first, last;
};

// Control characters, the marks that change the direction of text, and the byte order mark.
constexpr CharacterRange invisibleCharacters[] = { { 0x0000, 0x001f }, { 0x007f, 0x009f }, { 0x061c, 0x061c },
                                                   { 0x200e, 0x200f }, { 0x202a, 0x202e }, { 0x2066, 0x2069 },
                                                   { 0xfeff, 0xfeff } };

bool isInvisible (juce::juce_wchar character)
{
    return std::any_of (std::begin (invisibleCharacters), std::end (invisibleCharacters),
                        [character] (auto range) { return character >= range.first && character <= range.last; });
}

// No quote characters are passed, so a quote in a folder name cannot join two elements.
juce::StringArray elementsOf (const juce::String& path)
{
    return juce::StringArray::fromTokens (path, juce::File::getSeparatorString(), {});
}

// The first pair of elements that differs in natural order decides. Names that differ only in case
// give 0, and the next pair is looked at; when none decides, the path with fewer elements comes
// first. "Bass/Sub" and "Bass 2/Low" are thus settled by "Bass" against "Bass 2", whatever
// follows.
int compareElements (const juce::StringArray& a, const juce::StringArray& b)
{
    for (int i = 0; i < std::min (a.size(), b.size()); ++i)
        if (a[i] != b[i])
            if (const auto order = a[i].compareNatural (b[i]); order != 0)
                return order;

    return a.size() - b.size();
}

template <typename Item, typename GetPath>
void sortByPath (juce::Array<Item>& items, GetPath getPath)
{
    std::vector<std::pair<juce::StringArray, Item>> split;
    split.reserve (static_cast<size_t> (items.size()));

    for (const auto& item : items)
        split.emplace_back (elementsOf (getPath (item)), item);

    // Natural order is not quite transitive for odd names, which std::sort may answer by leaving the array.
    std::stable_sort (split.begin(), split.end(),
                      [] (const auto& a, const auto& b) { return compareElements (a.first, b.first) < 0; });

    std::transform (split.begin(), split.end(), items.begin(), [] (const auto& entry) { return entry.second; });
}
} // namespace

juce::String roleName (int role)
{
    switch (role)
    {
        case 1: return "MID";
        case 2: return "SIDE";
        case 3: return "L";
        case 4: return "R";
        default: return "NONE";
    }
}

juce::String capitaliseFirst (const juce::String& text)
{
    return platform::toUpperCase (text.substring (0, 1)) + text.substring (1);
}

int comparePresetPaths (const juce::String& a, const juce::String& b)
{
    return compareElements (elementsOf (a), elementsOf (b));
}

void sortByPresetPath (juce::StringArray& paths)
{
    sortByPath (paths.strings, [] (const juce::String& path) { return path; });
}

void sortByPresetPath (juce::Array<juce::File>& files)
{
    sortByPath (files, [] (const juce::File& file) { return file.getFullPathName(); });
}

juce::String formatSignedOneDecimal (double value)
{
    const auto rounded = std::round (value * 10.0) / 10.0;
    // The sign comes from the rounded value: -0.04 rounds to minus zero, which is not below 0.0,
    // and so gives "+0.0".
    return (rounded < 0.0 ? "-" : "+") + juce::String (std::abs (rounded), 1);
}

juce::String sanitiseSingleLine (const juce::String& text)
{
    std::vector<juce::juce_wchar> visible;

    for (const auto character : text)
        if (! isInvisible (character))
            visible.push_back (character);

    // The UTF-32 pointer reads up to a zero, so the list needs one even when nothing visible is
    // left. Trimming follows the removal, as a dropped mark may have stood outside a space.
    visible.push_back (0);
    const auto trimmed = juce::String (juce::CharPointer_UTF32 (visible.data())).trim();

    size_t bytes = 0;
    auto end = trimmed.begin();

    // A character's bytes are counted before it is accepted, so the cut never splits one: after
    // 1023 bytes, a two-byte character is left out whole.
    while (! end.isEmpty() && (bytes += juce::CharPointer_UTF8::getBytesRequiredFor (*end)) <= maxSingleLineBytes)
        ++end;

    return { trimmed.begin(), end };
}

// Narrower than the set that sanitiseSingleLine drops: U+007F and direction marks do not count,
// tabs and line breaks do.
bool containsControlCharacter (const juce::String& text)
{
    for (const auto character : text)
        if (character < ' ')
            return true;

    return false;
}

juce::String characterCountText (int count)
{
    return juce::String (count) + (count == 1 ? " character" : " characters");
}

juce::String inQuotes (const juce::String& text)
{
    return "\"" + text + "\"";
}

juce::StringArray splitAndTrim (const juce::String& text, juce::StringRef separators)
{
    juce::StringArray parts;

    for (const auto& part : juce::StringArray::fromTokens (text, separators, {}))
        if (const auto trimmed = part.trim(); trimmed.isNotEmpty())
            parts.add (trimmed);

    return parts;
}
