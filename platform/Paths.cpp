/*
 * Compares and joins paths by their text. One question, whether names ignore case, steers both
 * comparablePath, which folds to upper case, and samePath, and isInside builds on these two.
 * childOf is descendantOf with a single name.
 */
#include "platform/Paths.h"

#include "platform/LetterCase.h"

namespace platform
{
namespace
{
// On Windows a colon would name a drive or a stream.
#if JUCE_WINDOWS
constexpr auto separators = "\\/:";
#else
constexpr auto separators = "/";
#endif
} // namespace

bool namesIgnoreCase()
{
    return ! juce::File::areFileNamesCaseSensitive();
}

juce::String comparablePath (const juce::String& path)
{
    return namesIgnoreCase() ? toUpperCase (path) : path;
}

bool samePath (const juce::String& a, const juce::String& b)
{
    return namesIgnoreCase() ? equalsIgnoringCase (a, b) : a == b;
}

bool samePath (const juce::File& a, const juce::File& b)
{
    return samePath (a.getFullPathName(), b.getFullPathName());
}

bool isInside (const juce::File& item, const juce::File& folder)
{
    // The separator at the end stops a mere common beginning from counting: /a/bc starts with /a/b
    // but not with /a/b/.
    return folder != juce::File() && ! samePath (item, folder)
           && comparablePath (item.getFullPathName())
                  .startsWith (comparablePath (juce::File::addTrailingSeparator (folder.getFullPathName())));
}

juce::File childOf (const juce::File& folder, const juce::String& name)
{
    return descendantOf (folder, juce::StringArray (name));
}

juce::File descendantOf (const juce::File& folder, const juce::StringArray& names)
{
    // Windows drops dots and spaces from the end of a name, so ".. " would lead upwards too.
    const auto leadsElsewhere = [] (const juce::String& name)
    { return name.containsOnly (". ") || name.containsAnyOf (separators); };

    // One bad name empties the whole result. An empty name is refused too, as containsOnly is true
    // for it.
    if (folder == juce::File() || std::any_of (names.begin(), names.end(), leadsElsewhere))
        return {};

    return juce::File::addTrailingSeparator (folder.getFullPathName())
           + names.joinIntoString (juce::File::getSeparatorString());
}
} // namespace platform
