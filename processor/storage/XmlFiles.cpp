#include "platform/Files.h"
#include "processor/storage/XmlGuard.h"

#include <bit>
#include <string_view>

namespace PresetFile
{
namespace
{
constexpr std::string_view wrapperMagic = "VC2!";
constexpr size_t wrapperHeaderBytes = 8;
constexpr std::string_view utf8ByteOrderMark = "\xef\xbb\xbf";

/** None of our formats has text between its tags, and the elements are made without it: a juce::ValueTree cannot hold
    any, and JUCE's single-line writer crashes on nested elements that follow some.
*/
GuardedXml parseText (const juce::String& text)
{
    auto parsed = parseXml (text, maxXmlDepth);
    return { std::move (parsed.element), parsed.verdict == XmlVerdict::refused };
}

/** JUCE 7's own test lets overlong forms pass, and JUCE 8's broken sequences. Either can hide a "<" from the guard
    and lead the parser past the end of the text.
*/
bool isStrictUtf8 (std::string_view text)
{
    constexpr char32_t lowestOfLength[] { 0, 0, 0x80, 0x800, 0x10000 };
    constexpr char32_t lastCharacter = 0x10ffff;

    const auto leadingOnes = [] (char byte) { return (size_t) std::countl_one (static_cast<unsigned char> (byte)); };

    while (! text.empty())
    {
        const auto length = leadingOnes (text.front());

        if (length == 1 || length >= std::size (lowestOfLength) || length > text.size())
            return false;

        char32_t character = static_cast<unsigned char> (text.front()) & (0x7fu >> length);

        for (size_t i = 1; i < length; ++i)
        {
            if (leadingOnes (text[i]) != 1)
                return false;

            character = character << 6 | (static_cast<unsigned char> (text[i]) & 0x3fu);
        }

        if (character < lowestOfLength[length] || character > lastCharacter)
            return false;

        text.remove_prefix (std::max<size_t> (1, length));
    }

    return true;
}

/** The text ends at the first zero byte, as it does for JUCE. */
GuardedXml parseUtf8 (std::string_view bytes)
{
    const std::string text (bytes.substr (0, bytes.find ('\0')));
    return isStrictUtf8 (text) ? parseText (juce::String::fromUTF8 (text.c_str())) : GuardedXml();
}
} // namespace

GuardedXml parseWrappedXml (const void* data, size_t numBytes)
{
    if (data == nullptr || numBytes <= wrapperHeaderBytes)
        return {};

    const std::string_view block (static_cast<const char*> (data), numBytes);
    const auto statedLength = static_cast<int> (juce::ByteOrder::littleEndianInt (&block[wrapperMagic.size()]));

    if (! block.starts_with (wrapperMagic) || statedLength <= 0)
        return {};

    return parseUtf8 (block.substr (wrapperHeaderBytes, static_cast<size_t> (statedLength)));
}

GuardedXml parsePlainXml (const juce::MemoryBlock& bytes)
{
    const std::string_view text (bytes.begin(), bytes.getSize());

    if (text.starts_with ("\xff\xfe") || text.starts_with ("\xfe\xff"))
        return parseText (juce::String::createStringFromData (text.data(), static_cast<int> (text.size())));

    return parseUtf8 (text.substr (text.starts_with (utf8ByteOrderMark) ? utf8ByteOrderMark.size() : 0));
}

juce::MemoryBlock readWholeFile (const juce::File& file, juce::int64 maxBytes)
{
    // Pipes and devices have no size, and opening one could block for good.
    if (! file.existsAsFile() || file.getSize() <= 0)
        return {};

    juce::FileInputStream stream (file);
    const auto size = stream.openedOk() ? stream.getTotalLength() : 0;
    juce::MemoryBlock bytes;

    if (size <= 0 || size > maxBytes)
        return {};

    // One byte more, to notice a file that has grown meanwhile.
    bytes.setSize (static_cast<size_t> (size) + 1);

    if (stream.read (bytes.getData(), static_cast<int> (bytes.getSize())) != size)
        return {};

    bytes.setSize (static_cast<size_t> (size));
    return bytes;
}

bool writePlainXml (const juce::File& file, const juce::XmlElement& document, juce::int64 maxBytes)
{
    juce::MemoryOutputStream text;
    document.writeTo (text);

    return static_cast<juce::int64> (text.getDataSize()) <= maxBytes
           && file.getParentDirectory().createDirectory().wasOk()
           && platform::writeFileSafely (file, text.getMemoryBlock());
}

bool hasTag (const juce::XmlElement& element, juce::StringRef tag)
{
    return element.getTagName().equalsIgnoreCase (tag);
}
} // namespace PresetFile
