/*
 * Decodes an 8-bit RGB, RGBA or palette PNG held in memory and hands its picture out from top to
 * bottom in bands of equal height. readLayout first walks the chunks and gathers the pieces of
 * compressed data, which are views into the caller's bytes. ImageDataStream then joins them for
 * JUCE's decompressor, and each row that comes out is unfiltered against the one above before
 * RowWriter turns it into pixels. Damage in the compressed data may show only after some bands
 * have been handed out.
 */
#include "ui/common/PngStream.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace
{
using Bytes = std::span<const juce::uint8>;

constexpr std::array<juce::uint8, 8> signature { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
constexpr int largestSide = 1 << 16;
constexpr juce::int64 largestBand = 1 << 28; // bytes

enum ColourType : juce::uint8
{
    rgb = 2,
    palette = 3,
    rgba = 6
};

// Entry n is what eight shifts make of the byte n, so that crcOf can take a byte at a time. For n
// = 128, seven shifts leave 1 and the eighth gives 0xedb88320.
constexpr std::array<juce::uint32, 256> crcTable = []
{
    std::array<juce::uint32, 256> table {};

    for (juce::uint32 n = 0; n < table.size(); ++n)
    {
        auto c = n;

        for (int k = 0; k < 8; ++k)
            c = (c & 1) != 0 ? 0xedb88320 ^ (c >> 1) : c >> 1;

        table[n] = c;
    }

    return table;
}();

juce::uint32 crcOf (Bytes bytes) noexcept
{
    juce::uint32 c = 0xffffffff;

    for (const auto byte : bytes)
        c = crcTable[(c ^ byte) & 0xff] ^ (c >> 8);

    return c ^ 0xffffffff;
}

juce::uint32 bigEndian (const juce::uint8* bytes) noexcept
{
    return (juce::uint32) bytes[0] << 24 | (juce::uint32) bytes[1] << 16 | (juce::uint32) bytes[2] << 8 | bytes[3];
}

/** What the chunks of a file say, once each has been found whole and unchanged. */
struct Layout
{
    int width = 0, height = 0;
    ColourType colourType = rgb;

    /** Straight RGBA. */
    std::vector<std::array<juce::uint8, 4>> colours;
    bool hasTransparency = false;

    /** The compressed pixels, in pieces. */
    std::vector<Bytes> imageData;

    int bytesPerPixel() const noexcept { return colourType == rgba ? 4 : colourType == rgb ? 3 : 1; }
};

bool readHeader (Bytes data, Layout& layout)
{
    if (data.size() != 13)
        return false;

    const auto width = bigEndian (data.data()), height = bigEndian (data.data() + 4);
    const auto bitDepth = data[8], colourType = data[9], compression = data[10], filter = data[11],
               interlace = data[12];

    // These tests come before the casts below: the sides then fit an int, and the enum holds one
    // of its three values.
    if (width == 0 || height == 0 || width > largestSide || height > largestSide || bitDepth != 8
        || (colourType != rgb && colourType != palette && colourType != rgba) || compression != 0 || filter != 0
        || interlace != 0)
        return false;

    layout.width = (int) width;
    layout.height = (int) height;
    layout.colourType = (ColourType) colourType;
    return true;
}

bool readPalette (Bytes data, Layout& layout)
{
    if (layout.colourType != palette || ! layout.colours.empty() || data.empty() || data.size() % 3 != 0
        || data.size() > 3 * 256)
        return false;

    for (size_t i = 0; i < data.size(); i += 3)
        layout.colours.push_back ({ data[i], data[i + 1], data[i + 2], 0xff });

    return true;
}

/** Only a palette's transparency is understood. */
bool readTransparency (Bytes data, Layout& layout)
{
    if (layout.colourType != palette || layout.hasTransparency || data.size() > layout.colours.size())
        return false;

    // The list may be shorter than the palette: with 2 bytes for 5 colours, the last 3 keep the
    // 0xff from readPalette.
    for (size_t i = 0; i < data.size(); ++i)
        layout.colours[i][3] = data[i];

    layout.hasTransparency = true;
    return true;
}

std::optional<Layout> readLayout (Bytes file)
{
    if (file.size() < signature.size() || ! std::equal (signature.begin(), signature.end(), file.begin()))
        return {};

    Layout layout;
    auto rest = file.subspan (signature.size());
    auto imageDataEnded = false;

    for (bool first = true;; first = false)
    {
        if (rest.size() < 12)
            return {};

        const auto length = bigEndian (rest.data());

        // Written as a subtraction because the sum could wrap in 32 bits: a length of 0xfffffff8
        // plus 12 would be 4. The test above keeps the subtraction itself from wrapping.
        if (length > rest.size() - 12)
            return {};

        const auto typeAndData = rest.subspan (4, 4 + length);
        const auto data = typeAndData.subspan (4);
        const std::string_view type ((const char*) typeAndData.data(), 4);

        if (crcOf (typeAndData) != bigEndian (rest.data() + 8 + length))
            return {};

        rest = rest.subspan (12 + length);

        if (first != (type == "IHDR"))
            return {};

        const auto afterImageData = ! layout.imageData.empty();
        auto understood = true;

        // The pieces of the compressed pixels follow each other.
        if (afterImageData && type != "IDAT")
            imageDataEnded = true;

        if (type == "IHDR")
            understood = readHeader (data, layout);
        else if (type == "PLTE")
            understood = ! afterImageData && readPalette (data, layout);
        else if (type == "tRNS")
            understood = ! afterImageData && readTransparency (data, layout);
        else if (type == "IDAT")
        {
            understood = ! imageDataEnded;
            layout.imageData.push_back (data);
        }
        else if (type == "IEND")
            break;
        else
            understood = (type[0] & 0x20) != 0; // a chunk that may be ignored, such as a colour profile

        // A lower-case first letter has the bit 0x20: iCCP is skipped, whereas an unknown type
        // that begins with a capital ends the reading.
        if (! understood)
            return {};
    }

    // Reached only through IEND; a file that stops short of it fails the 12-byte test above. Bytes
    // after IEND are not looked at.
    if (layout.imageData.empty() || (layout.colourType == palette && layout.colours.empty()))
        return {};

    return layout;
}

/** The pieces of the compressed pixels, read one after another. */
class ImageDataStream final : public juce::InputStream
{
public:
    explicit ImageDataStream (const std::vector<Bytes>& piecesToRead) : pieces (piecesToRead)
    {
        for (const auto& piece : pieces)
            total += (juce::int64) piece.size();
    }

    juce::int64 getTotalLength() override { return total; }
    bool isExhausted() override { return position == total; }
    juce::int64 getPosition() override { return position; }

    bool setPosition (juce::int64 newPosition) override
    {
        if (newPosition < 0 || newPosition > total)
            return false;

        position = newPosition;
        piece = 0;
        offset = (size_t) newPosition;

        // With pieces of 10 and 5 bytes, position 12 becomes piece 1, offset 2. Position 15 runs
        // past both, and read then returns 0.
        while (piece < pieces.size() && offset >= pieces[piece].size())
            offset -= pieces[piece++].size();

        return true;
    }

    int read (void* destination, int bytesWanted) override
    {
        auto* to = static_cast<juce::uint8*> (destination);
        int done = 0;

        while (done < bytesWanted && piece < pieces.size())
        {
            const auto count = std::min ((size_t) (bytesWanted - done), pieces[piece].size() - offset);
            std::copy_n (pieces[piece].data() + offset, count, to + done);
            done += (int) count;
            offset += count;

            // Moving on here also steps over an empty piece, for which count is 0; otherwise the
            // loop would never end.
            if (offset == pieces[piece].size())
            {
                ++piece;
                offset = 0;
            }
        }

        position += done;
        return done;
    }

private:
    // Referred to, not copied: the vector and the file's bytes must outlive the stream.
    const std::vector<Bytes>& pieces;
    juce::int64 total = 0, position = 0;
    size_t piece = 0, offset = 0;
};

juce::uint8 paeth (int left, int up, int upLeft) noexcept
{
    // Worked out in ints, as the estimate may lie anywhere from -255 to 510. Left 10, up 20 and
    // upLeft 15 give 15, which is upLeft itself.
    const auto estimate = left + up - upLeft;
    const auto toLeft = std::abs (estimate - left), toUp = std::abs (estimate - up),
               toUpLeft = std::abs (estimate - upLeft);

    // On a tie left goes before up, and up before upLeft. PNG encoders choose in the same order,
    // so another would restore other bytes.
    if (toLeft <= toUp && toLeft <= toUpLeft)
        return (juce::uint8) left;

    return (juce::uint8) (toUp <= toUpLeft ? up : upLeft);
}

/** Undoes a row's filter. Both rows begin with one pixel of zeros, which stands for what lies left of the picture. */
bool unfilter (int filter, juce::uint8* row, const juce::uint8* above, int length, int pixelBytes) noexcept
{
    // The row is restored in place from left to right, as left[i] must already be a restored byte,
    // and above must be a row that has been through here. Sums wrap at 256, as PNG has it: 200 +
    // 100 gives 44.
    const auto* left = row - pixelBytes;
    const auto* upLeft = above - pixelBytes;

    switch (filter)
    {
        case 0: return true;
        case 1:
            for (int i = 0; i < length; ++i)
                row[i] = (juce::uint8) (row[i] + left[i]);
            return true;
        case 2:
            for (int i = 0; i < length; ++i)
                row[i] = (juce::uint8) (row[i] + above[i]);
            return true;
        case 3:
            for (int i = 0; i < length; ++i)
                row[i] = (juce::uint8) (row[i] + ((left[i] + above[i]) >> 1));
            return true;
        case 4:
            for (int i = 0; i < length; ++i)
                row[i] = (juce::uint8) (row[i] + paeth (left[i], above[i], upLeft[i]));
            return true;
        default: return false;
    }
}

/** Turns straight RGBA into a pixel of the image, with JUCE's own arithmetic. */
juce::PixelARGB premultiplied (const juce::uint8* rgbaBytes) noexcept
{
    juce::PixelARGB pixel;
    pixel.setARGB (rgbaBytes[3], rgbaBytes[0], rgbaBytes[1], rgbaBytes[2]);
    pixel.premultiply();
    return pixel;
}

// Premultiplies the palette once, so that a palette pixel costs only a lookup. The layout is kept
// by reference and must outlive the writer.
class RowWriter
{
public:
    explicit RowWriter (const Layout& layoutToWrite) : layout (layoutToWrite)
    {
        if (layout.colourType == palette)
            for (const auto& colour : layout.colours)
                palettePixels.push_back (premultiplied (colour.data()));
    }

    juce::Image::PixelFormat getFormat() const noexcept
    {
        return layout.colourType == rgba || layout.hasTransparency ? juce::Image::ARGB : juce::Image::RGB;
    }

    /** False if a palette index is beyond the palette. */
    bool write (const juce::uint8* row, juce::uint8* line, int pixelStride) const noexcept
    {
        for (int x = 0; x < layout.width; ++x, line += pixelStride)
        {
            switch (layout.colourType)
            {
                case rgb: reinterpret_cast<juce::PixelRGB*> (line)->setARGB (0xff, row[0], row[1], row[2]); break;
                case rgba: *reinterpret_cast<juce::PixelARGB*> (line) = premultiplied (row); break;
                case palette:
                    if (*row >= palettePixels.size())
                        return false;

                    // In the RGB case every palette entry has alpha 0xff, so premultiplying left
                    // its colours as they were.
                    if (getFormat() == juce::Image::ARGB)
                        *reinterpret_cast<juce::PixelARGB*> (line) = palettePixels[*row];
                    else
                        reinterpret_cast<juce::PixelRGB*> (line)->set (palettePixels[*row]);
                    break;
            }

            row += layout.bytesPerPixel();
        }

        return true;
    }

private:
    const Layout& layout;
    std::vector<juce::PixelARGB> palettePixels;
};

bool readFully (juce::InputStream& stream, juce::uint8* destination, int length)
{
    // A read may return fewer bytes than asked for, so this goes on until all are there. Zero or
    // less means that the stream has ended or failed.
    for (int done = 0; done < length;)
    {
        const auto count = stream.read (destination + done, length - done);

        if (count <= 0)
            return false;

        done += count;
    }

    return true;
}
} // namespace

// On false, useBand may already have been called, so the caller must drop what it gathered, as
// decodeFrames does. A height of 300 in 20 bands gives 15 rows each; one of 310 is refused.
bool decodePngInBands (std::span<const char> file, int bandCount,
                       const std::function<void (const juce::Image&)>& useBand, const juce::ImageType& bandType)
{
    const auto layout = readLayout ({ (const juce::uint8*) file.data(), file.size() });

    if (! layout.has_value() || bandCount <= 0 || layout->height % bandCount != 0)
        return false;

    const auto bandHeight = layout->height / bandCount;
    const auto pixelBytes = layout->bytesPerPixel();
    const auto rowLength = layout->width * pixelBytes;
    const RowWriter writer (*layout);

    if ((juce::int64) layout->width * bandHeight * 4 > largestBand)
        return false;

    ImageDataStream compressed (layout->imageData);
    // The decompressor does not own its source, which is declared before it and so outlives it.
    juce::GZIPDecompressorInputStream pixels (&compressed, false, juce::GZIPDecompressorInputStream::zlibFormat);

    // Each row begins with one pixel of zeros: see unfilter.
    std::vector<juce::uint8> row ((size_t) (pixelBytes + rowLength)), above (row.size());
    juce::Image band;

    for (int first = 0; first < layout->height; first += bandHeight)
    {
        // If useBand kept the band, a new image is made so that the kept pixels stay as they were;
        // otherwise the same one is filled again. It is not cleared, since every pixel is written
        // before it is handed out.
        if (band.isNull() || band.getReferenceCount() > 1)
            band = juce::Image (writer.getFormat(), layout->width, bandHeight, false, bandType);

        {
            // Goes out of scope before useBand is called, so that the image is no longer open for
            // writing when it is read.
            const juce::Image::BitmapData lines (band, juce::Image::BitmapData::writeOnly);

            for (int y = 0; y < bandHeight; ++y)
            {
                // The last row becomes the one above, across bands too, since the filters know
                // nothing of bands. Above the very first row lie zeros. Only bytes after the
                // leading pixel are written, so that pixel stays zero.
                std::swap (row, above);
                auto* bytes = row.data() + pixelBytes;
                juce::uint8 filter = 0;

                if (! readFully (pixels, &filter, 1) || ! readFully (pixels, bytes, rowLength)
                    || ! unfilter (filter, bytes, above.data() + pixelBytes, rowLength, pixelBytes)
                    || ! writer.write (bytes, lines.getLinePointer (y), lines.pixelStride))
                    return false;
            }
        }

        useBand (band);
    }

    return true;
}

juce::Image decodePng (std::span<const char> file)
{
    juce::Image whole;
    return decodePngInBands (file, 1, [&whole] (const juce::Image& band) { whole = band; }) ? whole : juce::Image();
}
