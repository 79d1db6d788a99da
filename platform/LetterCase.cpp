/*
 * Converts and compares text one code point at a time through the single-character toUpperCase.
 */
#include "platform/LetterCase.h"

namespace platform
{
juce::String toUpperCase (const juce::String& text)
{
    std::vector<juce::juce_wchar> upper;
    // UTF-8 takes at least one byte per character, so this has room for them all and the closing
    // zero.
    upper.reserve (text.getNumBytesAsUTF8() + 1);

    for (const auto character : text)
        upper.push_back (toUpperCase (character));

    upper.push_back (0);
    return juce::CharPointer_UTF32 (upper.data());
}

bool equalsIgnoringCase (const juce::String& a, const juce::String& b)
{
    for (auto left = a.getCharPointer(), right = b.getCharPointer();;)
    {
        const auto l = left.getAndAdvance();
        const auto r = right.getAndAdvance();

        // The closing zeros are compared too, so "ab" and "abc" differ at the third step.
        if (l != r && toUpperCase (l) != toUpperCase (r))
            return false;

        if (l == 0)
            return true;
    }
}
} // namespace platform
