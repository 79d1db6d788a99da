#include "platform/Files.h"
#include "processor/storage/XmlGuard.h"

#include <string_view>

namespace PresetFile
{
namespace
{
constexpr std::string_view wrapperMagic = "VC2!";
constexpr size_t wrapperHeaderBytes = 8;
constexpr std::string_view utf8ByteOrderMark = "\xef\xbb\xbf";

/** None of our formats has text between its tags. A juce::ValueTree cannot hold any, and JUCE's single-line writer
    crashes on nested elements that follow some.
*/
void dropText (juce::XmlElement& element)
{
    element.deleteAllTextElements();

    for (auto* child : element.getChildIterator())
        dropText (*child);
}

GuardedXml parseText (const juce::String& text)
{
    const auto verdict = xmlDepthWithin (text, maxXmlDepth);
    auto element = verdict == XmlVerdict::within ? juce::parseXML (text) : nullptr;

    if (element != nullptr)
        dropText (*element);

    return { std::move (element), verdict == XmlVerdict::refused };
}

/** JUCE's own test lets overlong forms pass. They can hide a "<", and overrun the buffer of a juce::String. */
bool isStrictUtf8 (const std::string& text)
{
    constexpr unsigned char lastLeadByte = 0xf4;

    return std::all_of (text.begin(), text.end(), [] (unsigned char byte) { return byte <= lastLeadByte; })
           && juce::CharPointer_UTF8::isValidString (text.c_str(), static_cast<int> (text.size()))
           && juce::CharPointer_UTF8::getBytesRequiredFor (juce::CharPointer_UTF8 (text.c_str())) == text.size();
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

bool writePlainXml (const juce::File& file, const juce::XmlElement& document)
{
    juce::MemoryOutputStream text;
    document.writeTo (text);

    return file.getParentDirectory().createDirectory().wasOk()
           && platform::writeFileSafely (file, text.getMemoryBlock());
}

bool hasTag (const juce::XmlElement& element, juce::StringRef tag)
{
    return element.getTagName().equalsIgnoreCase (tag);
}
} // namespace PresetFile
