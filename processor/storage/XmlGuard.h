#pragma once

#include <juce_core/juce_core.h>

#include <memory>

/** JUCE's XML parser recurses once for each level and each entity, and some malformed texts hang it or make it read
    past their end. All XML from outside therefore goes through here. Safe on any thread.
*/
namespace PresetFile
{
inline constexpr int maxXmlDepth = 64;

/** Preset and mapping files larger than this are refused unread. */
inline constexpr juce::int64 maxFileBytes = 1024 * 1024;

enum class XmlVerdict
{
    within,   ///< safe to parse
    refused,  ///< nests too deep, or has a DOCTYPE
    malformed ///< not XML, and not safe to parse either
};

/** Follows the text as the parser would, without recursing. */
XmlVerdict xmlDepthWithin (const juce::String& xml, int maxDepth);

struct ParsedXml
{
    XmlVerdict verdict;

    /** Null unless the verdict is `within`. */
    std::unique_ptr<juce::XmlElement> element;
};

/** The elements that JUCE's parser makes of the text, in time and memory that grow linearly with it, without the text
    between tags; of two attributes of one name, only the first. A text with more than a thousand different names, an
    element with hundreds of attributes, or more elements than a file of 1 MiB can hold, is refused: none of our
    formats comes near.
*/
ParsedXml parseXml (const juce::String& xml, int maxDepth);

struct GuardedXml
{
    /** Tags and attributes only. Null when the text was refused or did not parse. */
    std::unique_ptr<juce::XmlElement> element;

    /** True when the guard turned it away; false with no element means that it did not parse. */
    bool refused = false;
};

/** Unwraps, guards and parses a block made by juce::AudioProcessor::copyXmlToBinary. */
GuardedXml parseWrappedXml (const void* data, size_t numBytes);

/** Guards and parses the bytes of a text file: UTF-8, or UTF-16 with a byte order mark. */
GuardedXml parsePlainXml (const juce::MemoryBlock& bytes);

/** The whole file. Empty when it is missing, cannot be read to its end or is larger than `maxBytes`. */
juce::MemoryBlock readWholeFile (const juce::File& file, juce::int64 maxBytes = maxFileBytes);

/** Writes a text file that parsePlainXml reads, creating its folder when missing. A text larger than `maxBytes`, which
    its reader would refuse, is not written. A failure leaves the old file whole.
*/
bool writePlainXml (const juce::File& file, const juce::XmlElement& document, juce::int64 maxBytes = maxFileBytes);

/** Compares ignoring case. juce::XmlElement::hasTagName does too, but asserts when the case differs. */
bool hasTag (const juce::XmlElement& element, juce::StringRef tag);
} // namespace PresetFile
