// Compiled as a part of juce_graphics.cpp, in place of its PNG and JPEG loaders: see Workarounds.cmake.

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_FAILURE_STRINGS
#include <stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace juce
{
// The decoder is asked for this many channels and the encoder is handed as many, so both pixel
// loops can work with fixed groups of four bytes.
static constexpr int rgbaChannels = 4;

PNGImageFormat::PNGImageFormat() = default;
PNGImageFormat::~PNGImageFormat() = default;

String PNGImageFormat::getFormatName()
{
    return "PNG";
}

bool PNGImageFormat::usesFileExtension (const File& file)
{
    return file.hasFileExtension ("png");
}

bool PNGImageFormat::canUnderstand (InputStream& stream)
{
    // Reads the first four bytes as a little-endian number, which makeInt() builds in the same
    // order. The stream is then four bytes further on, so it must be rewound before decodeImage().
    return stream.readInt() == (int) ByteOrder::makeInt (0x89, 'P', 'N', 'G');
}

Image PNGImageFormat::decodeImage (InputStream& stream)
{
    MemoryBlock png;
    stream.readIntoMemoryBlock (png);

    int width = 0, height = 0, channelsInFile = 0;
    // The deleter frees stb's buffer on every way out. Although four channels are requested,
    // channelsInFile still receives the count that the file has.
    const std::unique_ptr<stbi_uc, decltype (&stbi_image_free)> rgba (
        stbi_load_from_memory (static_cast<const stbi_uc*> (png.getData()), (int) png.getSize(), &width, &height,
                               &channelsInFile, rgbaChannels),
        &stbi_image_free);

    if (rgba == nullptr)
        return {};

    // stb counts 1 for grey, 2 for grey with alpha, 3 for RGB and 4 for RGBA, so an even count
    // means that there is alpha.
    const auto hasAlpha = channelsInFile % 2 == 0;
    // The memory need not be cleared, because the loop below writes each pixel.
    Image image (hasAlpha ? Image::ARGB : Image::RGB, width, height, false);
    const Image::BitmapData pixels (image, Image::BitmapData::writeOnly);
    const auto* source = rgba.get();

    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x, source += rgbaChannels)
        {
            // stb delivers red, green, blue, alpha, while this constructor takes alpha first. JUCE
            // keeps ARGB pixels premultiplied; an opaque pixel passes through premultiply()
            // unchanged, which also suits the RGB case.
            PixelARGB pixel (source[3], source[0], source[1], source[2]);
            pixel.premultiply();

            if (hasAlpha)
                reinterpret_cast<PixelARGB*> (pixels.getPixelPointer (x, y))->set (pixel);
            else
                reinterpret_cast<PixelRGB*> (pixels.getPixelPointer (x, y))->set (pixel);
        }
    }

    return image;
}

bool PNGImageFormat::writeImageToStream (const Image& image, OutputStream& stream)
{
    if (! image.isValid())
        return false;

    const Image::BitmapData pixels (image, Image::BitmapData::readOnly);
    std::vector<uint8> rgba;

    for (int y = 0; y < pixels.height; ++y)
    {
        for (int x = 0; x < pixels.width; ++x)
        {
            // getPixelColour() undoes the premultiplication, as PNG stores straight alpha.
            const auto colour = pixels.getPixelColour (x, y);
            rgba.insert (rgba.end(), { colour.getRed(), colour.getGreen(), colour.getBlue(), colour.getAlpha() });
        }
    }

    MemoryBlock png;
    // stb takes a plain function pointer, so the lambda captures nothing and gets the block
    // through the context argument.
    const auto append = [] (void* block, void* data, int size)
    { static_cast<MemoryBlock*> (block)->append (data, (size_t) size); };

    // The picture is encoded in memory first, so a failed encoding writes nothing to the stream.
    // The stride of 0 stands for tightly packed rows.
    return stbi_write_png_to_func (append, &png, pixels.width, pixels.height, rgbaChannels, rgba.data(), 0) != 0
           && stream.write (png.getData(), png.getSize());
}

// The plug-in has no JPEG pictures, but JUCE's list of formats names the class.
JPEGImageFormat::JPEGImageFormat() = default;
JPEGImageFormat::~JPEGImageFormat() = default;

String JPEGImageFormat::getFormatName()
{
    return "JPEG";
}

bool JPEGImageFormat::usesFileExtension (const File&)
{
    return false;
}

bool JPEGImageFormat::canUnderstand (InputStream&)
{
    return false;
}

Image JPEGImageFormat::decodeImage (InputStream&)
{
    return {};
}

bool JPEGImageFormat::writeImageToStream (const Image&, OutputStream&)
{
    return false;
}
} // namespace juce
