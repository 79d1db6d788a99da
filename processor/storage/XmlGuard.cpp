#include "processor/storage/XmlGuard.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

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

// JUCE keeps every tag and attribute name in one sorted list for the process, at a cost that grows with its length for
// each new one, and looks an attribute up by walking its element's list. Far more than any of our formats uses.
constexpr size_t maxNames = 1024;
constexpr size_t maxAttributesOfAnElement = 256;

// As many as the smallest elements that fill a file of 1 MiB. Each costs more than a hundred bytes in memory, and a
// host's state, which may be larger, must not take hundreds of megabytes.
constexpr size_t maxElements = 1 << 18;

/** Appends a character as UTF-8, also beyond Unicode, as JUCE's strings do. */
void appendCharacter (std::string& text, unsigned long long character)
{
    const auto byte = [] (unsigned long long bits) { return static_cast<char> (bits); };

    if (character < 0x80)
    {
        text += byte (character);
    }
    else if (character < 0x800)
    {
        text += byte (0xc0 | character >> 6);
        text += byte (0x80 | (character & 0x3f));
    }
    else if (character < 0x10000)
    {
        text += byte (0xe0 | character >> 12);
        text += byte (0x80 | (character >> 6 & 0x3f));
        text += byte (0x80 | (character & 0x3f));
    }
    else
    {
        text += byte (0xf0 | character >> 18);
        text += byte (0x80 | (character >> 12 & 0x3f));
        text += byte (0x80 | (character >> 6 & 0x3f));
        text += byte (0x80 | (character & 0x3f));
    }
}

bool equalIgnoringAsciiCase (std::string_view a, std::string_view b)
{
    const auto lower = [] (char c) { return c >= 'A' && c <= 'Z' ? static_cast<char> (c - 'A' + 'a') : c; };
    return a.size() == b.size()
           && std::equal (a.begin(), a.end(), b.begin(), [&] (char x, char y) { return lower (x) == lower (y); });
}

/** The five entities that need no DTD, as JUCE reads them: in any letter case. */
std::string_view namedEntity (std::string_view name)
{
    constexpr std::pair<std::string_view, std::string_view> entities[] = {
        { "amp", "&" }, { "quot", "\"" }, { "apos", "'" }, { "lt", "<" }, { "gt", ">" }
    };

    for (const auto& [entity, character] : entities)
        if (equalIgnoringAsciiCase (name, entity))
            return character;

    // JUCE gives an unknown entity's name.
    return name;
}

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
    stumble and carry on in ways that are hard to foresee, this stops and calls the text malformed. When asked to, it
    builds the elements that the parser would, without the text between tags, and in time that grows linearly with
    the text, which JUCE's does not for many names or a long attribute with character references.
    Every bool-returning step gives false to stop.
*/
class Scanner
{
public:
    Scanner (std::string_view text, int depthLimit, bool buildElements)
        : rest (text), maxDepth (depthLimit), building (buildElements)
    {
    }

    XmlVerdict scan()
    {
        auto going = skipFiller() && readOpeningTag();

        while (going && depth > 0)
            going = readContent();

        if (refused)
            return XmlVerdict::refused;

        return going && namesAreLegal ? XmlVerdict::within : XmlVerdict::malformed;
    }

    /** What scan() built, when it found the text within. */
    std::unique_ptr<juce::XmlElement> takeRoot() { return std::move (root); }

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

    /** An entity's name is no name that the elements keep. */
    bool readName (bool kept = true)
    {
        const auto end =
            std::find_if (rest.begin(), rest.end(), [] (char c) { return isAscii (c) && ! isNameCharacter (c); });
        const auto name = takeUpTo (static_cast<size_t> (end - rest.begin()));

        if (name.empty())
            return false;

        // The parser takes illegal names too, so they count as levels. What it makes of letters beyond ASCII depends
        // on the host's locale.
        namesAreLegal = namesAreLegal && isNameStart (name.front()) && std::all_of (name.begin(), name.end(), isAscii);
        lastName = name;

        if (building && kept && names.insert (name).second && names.size() > maxNames)
            refused = true;

        return ! refused;
    }

    bool readOpeningTag()
    {
        refused = rest.starts_with ("<!DOCTYPE");

        if (refused || ! (take ("<") && skipFiller() && readName()))
            return false;

        refused = depth >= maxDepth;
        startElement();

        while (! refused && skipFiller())
        {
            if (take ("/>"))
            {
                endElement();
                return true;
            }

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
        if (! readName())
            return false;

        const auto name = lastName;

        if (! (skipFiller() && take ("=") && skipFiller()))
            return false;

        const auto quote = takeUpTo (1);
        value.clear();

        if (! ((quote == "\"" || quote == "'") && readTextUpTo (quote.front(), lastAttributeCharacter, &value)
               && take (quote)))
            return false;

        if (buildingNow() && ! open.empty() && open.back().attributes.insert (name).second)
        {
            // The parser keeps both of two attributes of one name, and its element then answers with the first.
            refused = open.back().attributes.size() > maxAttributesOfAnElement;
            // Not fromUTF8, which asserts on the characters beyond Unicode that the parser also makes.
            open.back().element->setAttribute (juce::String (name.data(), name.size()),
                                               juce::String (juce::CharPointer_UTF8 (value.data()),
                                                             juce::CharPointer_UTF8 (value.data() + value.size())));
        }

        return ! refused;
    }

    bool readContent()
    {
        passedInstruction = false;

        if (! skipFiller())
            return false;

        if (take ("</"))
        {
            --depth;
            endElement();
            return skipPast (">");
        }

        if (take ("<![CDATA["))
            return skipPast ("]]>");

        if (rest.starts_with ('<'))
            return readOpeningTag();

        // The parser never gets past a processing instruction that text follows.
        return ! passedInstruction && readTextUpTo ('<', lastUnicodeCharacter);
    }

    /** Appends the text, its references resolved, to `out` when one is given. */
    bool readTextUpTo (char end, unsigned long long lastCharacter, std::string* out = nullptr)
    {
        const char stops[] = { end, '&', 0 };

        for (;;)
        {
            const auto plain = takeUpTo (rest.find_first_of (stops));

            if (out != nullptr)
                out->append (plain);

            if (! take ("&"))
                return ! rest.empty();

            if (! (readEntityBody (lastCharacter, out) && take (";")))
                return false;
        }
    }

    /** The parser would read on through quotes and tags to the next ";", and parse a name that is markup. */
    bool readEntityBody (unsigned long long lastCharacter, std::string* out)
    {
        if (! take ("#"))
        {
            if (! readName (false))
                return false;

            if (out != nullptr)
                out->append (namedEntity (lastName));

            return true;
        }

        const auto isHex = take ("x") || take ("X");
        const std::string digits (takeAnyOf (isHex ? hexDigits : decimalDigits));

        if (digits.empty() || digits.size() > (isHex ? maxHexDigits : maxDecimalDigits))
            return false;

        const auto character = std::stoull (digits, nullptr, isHex ? 16 : 10);

        // A zero ends a JUCE string, so the parser adds nothing for it.
        if (out != nullptr && character != 0)
            appendCharacter (*out, character);

        return character <= lastCharacter;
    }

    /** Children are linked to their element only once it closes, each at the front, which costs the same for every
        child: JUCE's own way of adding one walks through all the children before it.
    */
    struct OpenElement
    {
        std::unique_ptr<juce::XmlElement> element;
        std::vector<std::unique_ptr<juce::XmlElement>> children;
        std::unordered_set<std::string_view> attributes;
    };

    /** Once the text is sure to be refused or malformed, nothing of it is kept. */
    bool buildingNow() const { return building && namesAreLegal && ! refused; }

    void startElement()
    {
        refused = refused || (building && ++elements > maxElements);

        if (buildingNow())
            open.emplace_back().element =
                std::make_unique<juce::XmlElement> (juce::String (lastName.data(), lastName.size()));
    }

    void endElement()
    {
        if (! buildingNow() || open.empty())
            return;

        auto finished = std::move (open.back());
        open.pop_back();

        for (auto child = finished.children.rbegin(); child != finished.children.rend(); ++child)
            finished.element->prependChildElement (child->release());

        if (open.empty())
            root = std::move (finished.element);
        else
            open.back().children.push_back (std::move (finished.element));
    }

    std::string_view rest, lastName;
    const int maxDepth;
    int depth = 0;
    bool refused = false, namesAreLegal = true, passedInstruction = false;

    const bool building;
    std::vector<OpenElement> open;
    std::unordered_set<std::string_view> names;
    size_t elements = 0;
    std::string value;
    std::unique_ptr<juce::XmlElement> root;
};
} // namespace

XmlVerdict xmlDepthWithin (const juce::String& xml, int maxDepth)
{
    return Scanner (xml.toRawUTF8(), maxDepth, false).scan();
}

ParsedXml parseXml (const juce::String& xml, int maxDepth)
{
    Scanner scanner (xml.toRawUTF8(), maxDepth, true);
    const auto verdict = scanner.scan();
    return { verdict, verdict == XmlVerdict::within ? scanner.takeRoot() : nullptr };
}
} // namespace PresetFile
