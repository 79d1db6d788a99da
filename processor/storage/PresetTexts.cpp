/*
 * Takes role marks off preset names and notes, and words the hint for a long description. Both
 * strippers share one loop and differ only in the mark they look for and the end they look at.
 */
#include "processor/storage/PresetFile.h"
#include "processor/storage/Text.h"

namespace PresetFile
{
namespace
{
constexpr int firstRole = 1;
constexpr int lastRole = 4;

/** Trims the text and hands it to `removeMark` with each role's name, until no role takes anything off. */
template <typename RemoveMark>
juce::String withoutRoleMarks (const juce::String& text, RemoveMark removeMark)
{
    auto stripped = text.trim();

    // One pass can miss stacked marks: if role 3 stands outside role 1, role 1 is tried too early
    // and goes in the second pass. Each removal shortens the text, so the loop ends.
    for (juce::String before; before != stripped;)
    {
        before = stripped;

        for (int role = firstRole; role <= lastRole; ++role)
            stripped = removeMark (stripped, roleName (role)).trim();
    }

    return stripped;
}
} // namespace

juce::String nameWithRole (const juce::String& name)
{
    return withoutRoleMarks (name,
                             [] (const juce::String& text, const juce::String& role)
                             {
                                 // The bytes are an em dash, which length() counts as one
                                 // character. The space before it is part of the mark, so a
                                 // trimmed name that starts with the dash keeps it.
                                 const auto suffix = juce::String::fromUTF8 (" \xe2\x80\x94 ") + role;
                                 return text.endsWith (suffix) ? text.dropLastCharacters (suffix.length()) : text;
                             });
}

juce::String noteWithRole (const juce::String& note)
{
    return withoutRoleMarks (note,
                             [] (const juce::String& text, const juce::String& role)
                             {
                                 const auto sentence = "Saved in " + role + " mode.";
                                 return text.startsWith (sentence) ? text.substring (sentence.length()) : text;
                             });
}

juce::String noteLengthHint (const juce::String& description)
{
    // 215 characters give 15 over; exactly 200 give no hint.
    const auto excess = description.trim().length() - shownNoteLength;

    if (excess <= 0)
        return {};

    return "description is " + characterCountText (excess) + " over; the strip shows " + juce::String (shownNoteLength)
           + ".";
}
} // namespace PresetFile
