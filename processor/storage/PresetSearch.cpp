/*
 * Reduces text to a plain form and compares query words with it, so that "cafe" finds "Café".
 * Query, haystack and tags must all go through the same folding first, because the match itself is
 * a bare comparison of bytes.
 */
#include "platform/LetterCase.h"
#include "processor/storage/PresetRules.h"
#include "processor/storage/Text.h"

#include <string_view>

namespace PresetRules
{
namespace
{
constexpr juce::juce_wchar firstAccented = 0xc0;
constexpr juce::juce_wchar lastAccented = 0x17f;
constexpr juce::juce_wchar lastInBasicPlane = 0xffff;

// The base letter of each character from firstAccented on, or a dot where it has none.
constexpr std::string_view baseLetters = "aaaaaa.ceeeeiiiidnooooo.ouuuuyt."  // U+00C0
                                         "aaaaaa.ceeeeiiiidnooooo.ouuuuyty"  // U+00E0
                                         "aaaaaaccccccccddddeeeeeeeeeegggg"  // U+0100
                                         "gggghhhhiiiiiiiiiijjjjkkklllllll"  // U+0120
                                         "lllnnnnnnnnnoooooo..rrrrrrssssss"  // U+0140
                                         "ssttttttuuuuuuuuuuuuwwyyyzzzzzzs"; // U+0160

// A letter missing from the table would shift all those after it; this stops the build instead.
static_assert (baseLetters.size() == lastAccented - firstAccented + 1);

// Both ends of the range belong to it. The text may be longer than the one character it replaces.
struct Replacement
{
    juce::juce_wchar first, last;
    std::string_view text;
};

constexpr Replacement replacements[] = {
    { 0x00df, 0x00df, "ss" }, { 0x00c6, 0x00c6, "ae" }, { 0x00e6, 0x00e6, "ae" }, { 0x0152, 0x0153, "oe" },
    { 0x2018, 0x2019, "'" },  { 0x201b, 0x201b, "'" },  { 0x201c, 0x201e, "\"" }, { 0x2010, 0x2015, "-" },
    { 0x2212, 0x2212, "-" },  { 0x00a0, 0x00a0, " " },  { 0x2007, 0x2007, " " },  { 0x202f, 0x202f, " " },
};

/** The ASCII that stands for a character, or nothing. */
std::string_view plainSpelling (juce::juce_wchar character)
{
    for (const auto& replacement : replacements)
        if (character >= replacement.first && character <= replacement.last)
            return replacement.text;

    // For é, U+00E9, the index is 0xe9 - 0xc0 = 41, which holds "e". A dot, as for the
    // multiplication sign, falls through to the empty result, and the caller keeps the character.
    if (character >= firstAccented && character <= lastAccented)
        if (const auto letter = baseLetters.substr (static_cast<size_t> (character - firstAccented), 1); letter != ".")
            return letter;

    return {};
}
} // namespace

juce::String foldForSearch (const juce::String& text)
{
    std::vector<juce::juce_wchar> folded;
    // Enough for the whole result: "ß" becomes two characters but also takes two bytes in UTF-8.
    // The extra place is for the closing zero.
    folded.reserve (text.getNumBytesAsUTF8() + 1);

    for (const auto character : text)
    {
        if (const auto plain = plainSpelling (character); ! plain.empty())
            folded.insert (folded.end(), plain.begin(), plain.end());
        else
            folded.push_back (character <= lastInBasicPlane ? platform::toLowerCase (character) : character);
    }

    // CharPointer_UTF32 carries no length, so the string is read up to this zero.
    folded.push_back (0);
    return juce::CharPointer_UTF32 (folded.data());
}

// Folding comes first, because it turns no-break spaces into plain ones, which then separate words
// too.
juce::StringArray searchTokens (const juce::String& query)
{
    return splitAndTrim (foldForSearch (query), " \t\r\n");
}

bool tokenMatches (const juce::String& word, const juce::String& haystack, const juce::StringArray& tags)
{
    // In UTF-8 a match of bytes is a match of characters, and much quicker to find.
    const auto* wanted = word.toRawUTF8();

    if (*wanted != '#')
        return std::strstr (haystack.toRawUTF8(), wanted) != nullptr;

    // Part of a tag is enough: "#war" finds "warm". A lone "#" leaves an empty text to look for,
    // which matches as soon as there is any tag.
    return std::any_of (tags.begin(), tags.end(),
                        [wanted] (const auto& tag) { return std::strstr (tag.toRawUTF8(), wanted + 1) != nullptr; });
}
} // namespace PresetRules
