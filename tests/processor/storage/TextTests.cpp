/*
 * Checks the helpers for text the user sees: capitals, the order of preset paths, signed numbers
 * and lines from outside.
 */
#include "processor/storage/Text.h"
#include "tests/support/FileHelpers.h"

#include <gtest/gtest.h>

namespace
{
using test::utf8;

TEST (Text, OnlyTheFirstLetterIsCapitalisedInAnyAlphabet)
{
    EXPECT_EQ (capitaliseFirst (utf8 ("été là")), utf8 ("Été là"));
    // The first character is a quote, so nothing changes; the search does not go on to the a.
    EXPECT_EQ (capitaliseFirst ("\"a\" and b"), "\"a\" and b");
    EXPECT_EQ (capitaliseFirst (""), "");
}

TEST (Text, PathsSortNaturallyWithEachFoldersContentsTogether)
{
    const auto native = juce::String ("Bass|Bass/B|bass/Sub/A|Bass 2|Bass 2/A|Preset 9|Preset 10")
                            .replaceCharacter ('/', juce::File::getSeparatorChar());

    auto paths = juce::StringArray::fromTokens (native, "|", {});
    // Reversed first, so a sort that did nothing would fail.
    std::reverse (paths.begin(), paths.end());
    sortByPresetPath (paths);

    EXPECT_EQ (paths.joinIntoString ("|"), native);
    EXPECT_EQ (comparePresetPaths ("bass", "Bass"), 0);
}

TEST (Text, SignedNumbersRoundAwayFromZeroAndHaveNoNegativeZero)
{
    // Halves move away from zero, so -1.25 gives -1.3, while -0.04 rounds to zero and gets a plus.
    const std::pair<double, const char*> cases[] = {
        { -0.04, "+0.0" }, { 0.05, "+0.1" }, { -1.25, "-1.3" }, { 12.0, "+12.0" }
    };

    for (const auto& [value, text] : cases)
        EXPECT_EQ (formatSignedOneDecimal (value), text);
}

TEST (Text, ALineFromOutsideLosesWhatIsInvisibleAndIsCutBetweenCharacters)
{
    auto hostile = juce::String (" a\tb\r\n");

    for (const auto character : { 0x7f, 0x9f, 0x61c, 0x200e, 0x202e, 0x2069, 0xfeff })
        hostile += static_cast<juce::juce_wchar> (character);

    EXPECT_EQ (sanitiseSingleLine (hostile + utf8 (" é ")), utf8 ("ab é"));

    const auto accents = [] (int count) { return juce::String::repeatedString (utf8 ("é"), count); };
    EXPECT_EQ (sanitiseSingleLine (accents (600)), accents (512));
    // An é takes two bytes: x and 511 of them make 1023, and one more would end at 1025.
    EXPECT_EQ (sanitiseSingleLine ("x" + accents (600)), "x" + accents (511));
}
} // namespace
