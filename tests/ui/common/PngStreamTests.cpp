/*
 * Holds the PNG decoder to JUCE's own, pixel by pixel, on the embedded pictures, whole and in
 * bands. It then feeds it files cut short, damaged or of another kind, which must give an invalid
 * image. The altered headers get a new checksum, so that the refusal comes from the field and not
 * from the sum.
 */
#include "ui/common/Pictures.h"
#include "ui/common/PngStream.h"

#include <BinaryData.h>
#include <gtest/gtest.h>

namespace
{
std::span<const char> bytesOf (const char* resourceName)
{
    int size = 0;
    const auto* data = BinaryData::getNamedResource (resourceName, size);
    return { data, (size_t) size };
}

/** Every byte of every pixel, alpha included, and the format. */
void expectSamePixels (const juce::Image& actual, const juce::Image& expected)
{
    // A failed assertion returns from this helper alone, and the caller carries on. Format, bounds
    // and pixel stride have to match before the rows are read, as one length serves both images.
    ASSERT_TRUE (actual.isValid());
    ASSERT_EQ (actual.getFormat(), expected.getFormat());
    ASSERT_EQ (actual.getBounds(), expected.getBounds());

    const juce::Image::BitmapData ours (actual, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData theirs (expected, juce::Image::BitmapData::readOnly);
    ASSERT_EQ (ours.pixelStride, theirs.pixelStride);

    for (int y = 0; y < ours.height; ++y)
    {
        // Goes row by row because the distance between rows may differ: a clipped image keeps that
        // of the whole strip.
        const auto* row = ours.getLinePointer (y);
        ASSERT_TRUE (std::equal (row, row + ours.width * ours.pixelStride, theirs.getLinePointer (y))) << "row " << y;
    }
}

// The CRC-32 that PNG chunks carry, one bit at a time. The cast to an unsigned byte keeps a
// negative char from spreading its sign into the upper bits.
juce::uint32 crcOf (const char* bytes, size_t size)
{
    juce::uint32 c = 0xffffffff;

    for (size_t i = 0; i < size; ++i)
    {
        c ^= (juce::uint8) bytes[i];

        for (int k = 0; k < 8; ++k)
            c = (c & 1) != 0 ? 0xedb88320 ^ (c >> 1) : c >> 1;
    }

    return c ^ 0xffffffff;
}

bool decodesInBands (std::span<const char> file, int bandCount)
{
    return decodePngInBands (file, bandCount, [] (const juce::Image&) {});
}
} // namespace

TEST (PngStream, GivesThePixelsOfJucesDecoderForEveryPictureWholeAndFrameByFrame)
{
    for (const auto& file : getPictureFiles())
    {
        SCOPED_TRACE (file.resourceName);
        const auto bytes = bytesOf (file.resourceName);
        const auto expected = juce::ImageFileFormat::loadFrom (bytes.data(), bytes.size());
        ASSERT_TRUE (expected.isValid());

        expectSamePixels (decodePng (bytes), expected);

        // Frames are stacked downwards, so with frames of 84 rows the third starts at row 168. The
        // running count gives that offset, which also requires the bands to arrive from top to
        // bottom.
        const auto frameHeight = expected.getHeight() / file.frameCount;
        int frames = 0;

        EXPECT_TRUE (decodePngInBands (
            bytes, file.frameCount,
            [&] (const juce::Image& frame)
            {
                expectSamePixels (
                    frame, expected.getClippedImage ({ 0, frames * frameHeight, expected.getWidth(), frameHeight }));
                ++frames;
            }));
        EXPECT_EQ (frames, file.frameCount);
    }
}

TEST (PngStream, RefusesADamagedOrCutShortFile)
{
    // A small picture with transparency, and a palette strip whose pixels come in several pieces.
    for (const auto* name : { "T519_icon_tips_2f_png", "T519_knob_sml2_png" })
    {
        SCOPED_TRACE (name);
        const auto good = bytesOf (name);
        ASSERT_TRUE (decodesInBands (good, 1));
        EXPECT_FALSE (decodesInBands (good, 7)) << "a height that is not a multiple of the bands";

        // Keeps to about 500 probes a file: 12,300 bytes give a step of 24 and 513 probes, and a
        // file under 1,000 bytes is tried at each byte.
        const auto step = std::max<size_t> (1, good.size() / 500);

        for (size_t length = 0; length < good.size(); length += step)
            EXPECT_FALSE (decodePng (good.first (length)).isValid()) << "cut short at " << length;

        for (size_t at = 0; at < good.size(); at += step)
        {
            std::vector<char> damaged (good.begin(), good.end());
            // Flipping a bit changes the byte whatever its value, and the fresh copy keeps it to
            // one fault at a time.
            damaged[at] ^= 0x10;
            EXPECT_FALSE (decodePng (damaged).isValid()) << "byte " << at << " changed";
        }
    }
}

TEST (PngStream, RefusesWhatOurPicturesAreNotMadeOf)
{
    // The header's fields, each changed to a kind of file that is not understood, with a checksum that fits.
    const struct
    {
        // Counted from the start of the header's data, where the width takes bytes 0 to 3, highest
        // first. Clearing byte 3 makes the width zero only for a picture narrower than 256 pixels.
        size_t offset;
        char value;
        const char* kind;
    } cases[] {
        { 8, 16, "16 bits a sample" },  { 8, 4, "4 bits a sample" }, { 9, 0, "grey" },
        { 9, 4, "grey and alpha" },     { 12, 1, "interlaced" },     { 10, 1, "another compression" },
        { 11, 1, "another filtering" }, { 3, 0, "no width" },
    };

    const auto good = bytesOf ("T519_icon_tips_2f_png");
    constexpr size_t header = 8 + 8; // the signature, then the length and type of the header's chunk

    for (const auto& [offset, value, kind] : cases)
    {
        std::vector<char> changed (good.begin(), good.end());

        changed[header + offset] = value;

        // The sum covers the chunk's type and its 13 bytes of data, 17 bytes from offset 12, but
        // not the length before them.
        const auto crc = crcOf (changed.data() + header - 4, 4 + 13);

        // Stored after the data, at offsets 29 to 32, with the highest byte first.
        for (int i = 0; i < 4; ++i)
            changed[header + 13 + (size_t) i] = (char) (crc >> (24 - 8 * i));

        EXPECT_FALSE (decodePng (changed).isValid()) << kind;
    }
}
