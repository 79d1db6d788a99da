#include "processor/storage/XmlGuard.h"

#include <string_view>

namespace PresetFile
{
namespace
{
constexpr std::string_view whitespace = " \t\r\n";
constexpr std::string_view decimalDigits = "0123456789";
constexpr std::string_view hexDigits = "0123456789abcdefABCDEF";

// The parser gives up on longer character references.
constexpr size_t maxDecimalDigits = 12;
constexpr size_t maxHexDigits = 8;

constexpr unsigned long long lastUnicodeCharacter = 0x10ffff;

// A file name that is not UTF-8 reads as characters up to here, and comes back in an attribute of the host's state.
constexpr unsigned long long lastAttributeCharacter = 0x1fffff;

bool isNameStart (char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
}

bool isNameCharacter (char c)
{
    return isNameStart (c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool isAscii (char c)
{
    return static_cast<unsigned char> (c) < 0x80;
}

/** Takes the same turns through a text as juce::XmlDocument, up to the end of the root element. Where the parser would
    stumble and carry on in ways that are hard to foresee, this stops and calls the text malformed.
    Every bool-returning step gives false to stop.
*/
class Scanner
{
public:
    Scanner (std::string_view text, int depthLimit) : rest (text), maxDepth (depthLimit) {}

    XmlVerdict scan()
    {
        auto going = skipFiller() && readOpeningTag();

        while (going && depth > 0)
            going = readContent();

        if (refused)
            return XmlVerdict::refused;

        return going && namesAreLegal ? XmlVerdict::within : XmlVerdict::malformed;
    }

private:
    bool take (std::string_view token)
    {
        if (! rest.starts_with (token))
            return false;

        rest.remove_prefix (token.size());
        return true;
    }

    std::string_view takeUpTo (size_t end)
    {
        const auto taken = rest.substr (0, end);
        rest.remove_prefix (taken.size());
        return taken;
    }

    std::string_view takeAnyOf (std::string_view characters) { return takeUpTo (rest.find_first_not_of (characters)); }

    bool skipPast (std::string_view token)
    {
        takeUpTo (rest.find (token));
        return take (token);
    }

    /** White space, comments and processing instructions: the parser allows them even inside a tag. */
    bool skipFiller()
    {
        for (auto closed = true; closed;)
        {
            takeAnyOf (whitespace);

            if (take ("<!--"))
                closed = skipPast ("-->");
            else if (take ("<?"))
                closed = passedInstruction = skipPast ("?>");
            else
                return ! rest.empty();
        }

        return false;
    }

    bool readName()
    {
        const auto end =
            std::find_if (rest.begin(), rest.end(), [] (char c) { return isAscii (c) && ! isNameCharacter (c); });
        const auto name = takeUpTo (static_cast<size_t> (end - rest.begin()));

        if (name.empty())
            return false;

        // The parser takes illegal names too, so they count as levels. What it makes of letters beyond ASCII depends
        // on the host's locale.
        namesAreLegal = namesAreLegal && isNameStart (name.front()) && std::all_of (name.begin(), name.end(), isAscii);
        return true;
    }

    bool readOpeningTag()
    {
        refused = rest.starts_with ("<!DOCTYPE");

        if (refused || ! (take ("<") && skipFiller() && readName()))
            return false;

        refused = depth >= maxDepth;

        while (! refused && skipFiller())
        {
            if (take ("/>"))
                return true;

            if (take (">"))
            {
                ++depth;
                return true;
            }

            if (! readAttribute())
                break;
        }

        return false;
    }

    bool readAttribute()
    {
        if (! (readName() && skipFiller() && take ("=") && skipFiller()))
            return false;

        const auto quote = takeUpTo (1);

        return (quote == "\"" || quote == "'") && readTextUpTo (quote.front(), lastAttributeCharacter) && take (quote);
    }

    bool readContent()
    {
        passedInstruction = false;

        if (! skipFiller())
            return false;

        if (take ("</"))
        {
            --depth;
            return skipPast (">");
        }

        if (take ("<![CDATA["))
            return skipPast ("]]>");

        if (rest.starts_with ('<'))
            return readOpeningTag();

        // The parser never gets past a processing instruction that text follows.
        return ! passedInstruction && readTextUpTo ('<', lastUnicodeCharacter);
    }

    bool readTextUpTo (char end, unsigned long long lastCharacter)
    {
        const char stops[] = { end, '&', 0 };

        for (;;)
        {
            takeUpTo (rest.find_first_of (stops));

            if (! take ("&"))
                return ! rest.empty();

            if (! (readEntityBody (lastCharacter) && take (";")))
                return false;
        }
    }

    /** The parser would read on through quotes and tags to the next ";", and parse a name that is markup. */
    bool readEntityBody (unsigned long long lastCharacter)
    {
        if (! take ("#"))
            return readName();

        const auto isHex = take ("x") || take ("X");
        const std::string digits (takeAnyOf (isHex ? hexDigits : decimalDigits));

        return ! digits.empty() && digits.size() <= (isHex ? maxHexDigits : maxDecimalDigits)
               && std::stoull (digits, nullptr, isHex ? 16 : 10) <= lastCharacter;
    }

    std::string_view rest;
    const int maxDepth;
    int depth = 0;
    bool refused = false, namesAreLegal = true, passedInstruction = false;
};
} // namespace

XmlVerdict xmlDepthWithin (const juce::String& xml, int maxDepth)
{
    return Scanner (xml.toRawUTF8(), maxDepth).scan();
}
} // namespace PresetFile
