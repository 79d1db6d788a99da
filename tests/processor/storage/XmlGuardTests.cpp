/*
 * Checks the guard that looks at XML before JUCE's parser may build anything from it. Hand-written
 * texts go through small helpers that reduce a result to one of three words: parsed, refused for
 * breaking a limit, or unparsed for being no usable XML. Two further tests feed random markup to
 * the guard and to JUCE's parser and demand the same tree and the same depth. The difference
 * between refused and unparsed matters throughout, so the helpers keep the two apart.
 */
#include "processor/storage/XmlGuard.h"
#include "tests/support/FileHelpers.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
using namespace std::string_literals;
using PresetFile::XmlVerdict;

std::string repeated (const std::string& text, int times)
{
    std::string all;

    while (--times >= 0)
        all += text;

    return all;
}

// The element is looked at first; the refused flag only explains why there is none.
std::string outcome (const PresetFile::GuardedXml& result)
{
    return result.element != nullptr ? "parsed" : result.refused ? "refused" : "unparsed";
}

std::string outcomeOfBlock (const std::string& block)
{
    return outcome (PresetFile::parseWrappedXml (block.data(), block.size()));
}

std::string outcomeOfXml (const std::string& xml)
{
    return outcomeOfBlock (test::wrapped (xml));
}

// Counts levels the way the guard does: an element without children is 1 and text adds nothing, so
// <a><b/>text</a> has depth 2.
int depthOf (const juce::XmlElement& element)
{
    int deepestChild = 0;

    for (const auto* child : element.getChildIterator())
        deepestChild = std::max (deepestChild, depthOf (*child));

    return element.isTextElement() ? 0 : deepestChild + 1;
}

TEST (XmlGuard, LetsSixtyFourLevelsThroughAndNoMoreHoweverTheyAreWritten)
{
    // Each piece opens exactly one level, however much it hides in quotes, comments, instructions
    // or CDATA. A guard misled by a hidden /> or </a> would count too few levels and let the 65th
    // through. The run of 50,000 has no closing tags, so it must be refused on depth before its
    // missing end is noticed.
    for (const auto* level :
         { "<a>", "<_>", "< a>", "<<!---->a>", "<a b='/>'>", "<a b=\"'/></a>\">", "<a><!--</a>/>-->", "<a <!--/>--> >",
           "<a <?p />?> >", "<a><![CDATA[</a>/>]]>", "<a>/>", "<a>&lt;/a&gt;" })
    {
        EXPECT_EQ (outcomeOfXml (repeated (level, 64) + repeated ("</a>", 64)), "parsed") << level;
        EXPECT_EQ (outcomeOfXml (repeated (level, 65) + repeated ("</a>", 65)), "refused") << level;
        EXPECT_EQ (outcomeOfXml (repeated (level, 50'000)), "refused") << level;
    }

    // An element that closes itself still needs a level, and here it would be the 65th.
    EXPECT_EQ (outcomeOfXml (repeated ("<a>", 64) + "<b/>" + repeated ("</a>", 64)), "refused");
    // The name is illegal but counts all the same; a single <1/> in a later test is merely
    // unparsed.
    EXPECT_EQ (outcomeOfXml (repeated ("<1>", 65)), "refused");
}

TEST (XmlGuard, CountsNothingThatOnlyLooksLikeATag)
{
    // 100 levels and a DOCTYPE, either of which would be refused if it were taken as markup. The
    // last text below has 2000 elements side by side but is only two levels deep, so closing a tag
    // must bring the count back down.
    const auto tags = repeated ("<a>", 100) + "<!DOCTYPE a>";

    for (const auto& xml : { "<a b='" + tags + "'/>", "<!--" + tags + "--><a/>", "<a><![CDATA[" + tags + "]]></a>",
                             "<?p " + tags + "?><a/>", "<a>" + repeated ("<b/><c></c>", 1000) + "</a>" })
        EXPECT_EQ (outcomeOfXml (xml), "parsed") << xml;
}

TEST (XmlGuard, RefusesADoctype)
{
    // The entity contains itself, so a parser that expanded it would never finish.
    const auto xml = "<!DOCTYPE a [ <!ENTITY e \"<b>&e;</b>\"> ]><a>&e;</a>"s;

    for (const auto* prologue : { "", "<?xml version=\"1.0\"?>\n", " <!-- note --> " })
        EXPECT_EQ (outcomeOfXml (prologue + xml), "refused") << prologue;
}

TEST (XmlGuard, KeepsFromTheParserWhatWouldHangOrDerailIt)
{
    // All of these end as unparsed, not refused, since none is turned away for its depth or a
    // DOCTYPE. The bytes c0 bc are a forbidden longer spelling of <, which a lax decoder would
    // turn into 50,000 tags. That literal is split because the b after it is a hex digit and would
    // join the escape. The text with a zero byte needs the s suffix, or it would end there.
    const std::pair<const char*, std::string> cases[] = {
        { "text after an instruction", "<a><?p?>text</a>" },
        { "markup as an entity's name", "<a>&" + repeated ("<b>", 50'000) + ";</a>" },
        { "an entity that swallows a quote", "<a b='&c'/>;'>" + repeated ("<b>", 50'000) },
        { "overlong UTF-8 for <", "<a>"
                                      + repeated ("\xc0\xbc"
                                                  "b>",
                                                  50'000)
                                      + "</a>" },
        { "a reference at the very end", "<a>&#x" },
        { "a reference beyond Unicode", "<a>&#x7fffffff;</a>" },
        { "invalid UTF-8", "<a b='\xe9'/>" },
        { "an illegal name", "<1/>" },
        { "a zero byte", "<a>\0</a>"s },
        { "a text cut short", "<a><b/>" },
        { "no XML", "hello" },
    };

    for (const auto& [name, xml] : cases)
        EXPECT_EQ (outcomeOfXml (xml), "unparsed") << name;
}

TEST (XmlGuard, ReadsNoMoreThanTheBlockHoldsOrItsLengthFieldSays)
{
    // The four bytes after VC2! are the length, lowest byte first. The XML here is 7 bytes long,
    // so 07 00 00 00 fits exactly.
    const auto withLength = [] (const std::string& fourBytes) { return "VC2!" + fourBytes + "<a></a>"; };

    EXPECT_EQ (outcomeOfBlock (withLength ("\x07\0\0\0"s)), "parsed");
    // This length is far larger than the block, so the reading stops at the end of the block and
    // the XML is still whole.
    EXPECT_EQ (outcomeOfBlock (withLength ("\xff\xff\xff\x7f")), "parsed");

    // A length of 6 cuts off the final >, and four ff bytes are -1 as a signed number. The others
    // have no text, a wrong mark, half a length field, no header, or nothing at all.
    for (const auto& block : { withLength ("\x06\0\0\0"s), withLength ("\0\0\0\0"s), withLength ("\xff\xff\xff\xff"),
                               "VC3!\x04\0\0\0<a/>"s, "VC2!\x04\0"s, "<a b='plain text'/>"s, ""s })
        EXPECT_EQ (outcomeOfBlock (block), "unparsed") << block;
}

TEST (XmlGuard, GuardsTextFilesInEveryEncoding)
{
    // Starts with the byte order mark and then gives each ASCII character a zero byte, in front of
    // it for big-endian and behind it otherwise.
    const auto utf16 = [] (const std::string& ascii, bool bigEndian)
    {
        auto bytes = bigEndian ? "\xfe\xff"s : "\xff\xfe"s;

        for (const auto c : ascii)
            bytes += bigEndian ? std::string { '\0', c } : std::string { c, '\0' };

        return bytes;
    };

    for (const auto depth : { 64, 65 })
    {
        const auto xml = repeated ("<a>", depth) + repeated ("</a>", depth);

        // Plain UTF-8, UTF-8 with its mark, and UTF-16 in both byte orders must all hit the same
        // limit between 64 and 65.
        for (const auto& bytes : { xml, "\xef\xbb\xbf" + xml, utf16 (xml, false), utf16 (xml, true) })
            EXPECT_EQ (outcome (PresetFile::parsePlainXml ({ bytes.data(), bytes.size() })),
                       depth == 64 ? "parsed" : "refused");
    }
}

/** Tags and attributes, the first of two of one name, and no text: what the plug-in takes from a parse. */
std::string shapeOf (const juce::XmlElement& element)
{
    if (element.isTextElement())
        return {};

    std::string shape = "<" + element.getTagName().toStdString();
    juce::StringArray names;

    // addIfNotAlreadyThere is false for a repeated name, so the second value is dropped; after a
    // success the new name is the last in the list.
    for (int i = 0; i < element.getNumAttributes(); ++i)
        if (names.addIfNotAlreadyThere (element.getAttributeName (i)))
            shape +=
                " " + names[names.size() - 1].toStdString() + "=[" + element.getAttributeValue (i).toStdString() + "]";

    shape += ">";

    for (const auto* child : element.getChildIterator())
        shape += shapeOf (*child);

    return shape + "</>";
}

TEST (XmlGuard, BuildsWhatTheParserBuildsInRandomMarkup)
{
    const char* const pieces[] = { "<a",
                                   "<b",
                                   ">",
                                   "/>",
                                   "</a>",
                                   "</b>",
                                   " c='x'",
                                   " d=\"",
                                   "\"",
                                   "'",
                                   " e='&amp;&lt;&GT;&quot;&apos;'",
                                   " f='&#65;&#x42;&#x1F600;&#0;'",
                                   " g=\"&unknown;\"",
                                   " h = '\xc3\xa9\n\t'",
                                   " c='second'",
                                   "&",
                                   ";",
                                   "text",
                                   "<!--x-->",
                                   "<?p?>",
                                   "<![CDATA[<a>]]>",
                                   " " };
    // A fixed seed gives the same markup on every run and platform, so a failure can be repeated.
    std::mt19937 random (519);
    int compared = 0;

    for (int round = 0; round < 100'000; ++round)
    {
        std::string markup = "<a>";

        for (auto count = random() % 12; count > 0; --count)
            markup += pieces[random() % std::size (pieces)];

        // The closing tags give most open elements an end; without them few texts would be
        // complete enough to compare.
        const auto xml = test::utf8 ((markup + repeated ("</a></b>", 8)).c_str());
        const auto ours = PresetFile::parseXml (xml, PresetFile::maxXmlDepth);

        // Whatever the guard turns away is skipped. What it lets through must parse on both sides
        // and give the same shape.
        if (ours.verdict != XmlVerdict::within)
            continue;

        const auto theirs = juce::parseXML (xml);
        ASSERT_NE (theirs, nullptr) << markup;
        ASSERT_NE (ours.element, nullptr) << markup;
        ASSERT_EQ (shapeOf (*ours.element), shapeOf (*theirs)) << markup;
        ++compared;
    }

    // Keeps the test from passing emptily if the guard began to turn nearly everything away.
    EXPECT_GT (compared, 10'000);
}

TEST (XmlGuard, RefusesMoreNamesThanAnyOfOurFormatsUses)
{
    const auto distinctNames = [] (int count, bool asTags)
    {
        std::string xml = "<a>";

        for (int i = 0; i < count; ++i)
            xml += asTags ? "<n" + std::to_string (i) + "/>" : "<b n" + std::to_string (i) + "=''/>";

        return xml + "</a>";
    };

    std::string manyAttributes = "<a";

    // Builds 300 different names, n0_0 to n9_29, on one element. That is far below the 1000 names
    // accepted below, so its refusal shows that a single element has a tighter limit.
    for (int i = 0; i < 300; ++i)
        manyAttributes += " n" + std::to_string (i % 10) + "_" + std::to_string (i / 10) + "=''";

    EXPECT_EQ (outcomeOfXml (distinctNames (1000, true)), "parsed");
    EXPECT_EQ (outcomeOfXml (distinctNames (1000, false)), "parsed");
    EXPECT_EQ (outcomeOfXml (distinctNames (2000, true)), "refused");
    EXPECT_EQ (outcomeOfXml (distinctNames (2000, false)), "refused");
    EXPECT_EQ (outcomeOfXml (manyAttributes + "/>"), "refused");
    // 100,000 elements pass because they share four names: different names are counted, not their
    // uses.
    EXPECT_EQ (outcomeOfXml ("<a>" + repeated ("<b c='1' d='2'/>", 100'000) + "</a>"), "parsed");
}

TEST (XmlGuard, FindsTheSameDepthAsTheParserInRandomMarkup)
{
    const char* const pieces[] = { "<a>", "<a>", "<a>",  "</a>", "</a>",      "</a>", "</a>",  "<a",      "<",  ">",
                                   "/>",  " b=", "'",    "\"",   "<a b='",    "'>",   "<!--",  "-->",     "<?", "?>",
                                   "]]>", "&",   "&#60", ";",    "<![CDATA[", " ",    "&amp;", "\xc2\xa0" };
    std::mt19937 random (519);
    int accepted = 0;

    for (int round = 0; round < 100'000; ++round)
    {
        std::string markup = "<a>";

        for (auto count = random() % 16; count > 0; --count)
            markup += pieces[random() % std::size (pieces)];

        // One opening tag and up to 15 more pieces can open 16 levels, so 16 closing tags are
        // enough for all of them.
        const auto xml = test::utf8 ((markup + repeated ("</a>", 16)).c_str());

        if (PresetFile::xmlDepthWithin (xml, PresetFile::maxXmlDepth) != XmlVerdict::within)
            continue;

        const auto element = juce::parseXML (xml);
        ASSERT_NE (element, nullptr) << markup;
        // Together these two pin the depth exactly: the parser's own figure is enough as a limit,
        // and one less is not.
        ASSERT_EQ (PresetFile::xmlDepthWithin (xml, depthOf (*element)), XmlVerdict::within) << markup;
        ASSERT_EQ (PresetFile::xmlDepthWithin (xml, depthOf (*element) - 1), XmlVerdict::refused) << markup;
        ++accepted;
    }

    EXPECT_GT (accepted, 10'000);
}
} // namespace
