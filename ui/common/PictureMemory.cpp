#include "ui/common/PictureMemory.h"

#include "platform/PageBlock.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace
{
// Large enough that the blocks are few, small enough that the unused end of the last one costs little: a page costs
// room only once it is written.
constexpr size_t bytesPerBlock = 4 << 20;

// Larger than a frame of a needle or a knob at any width, smaller than the panel at the least.
constexpr size_t smallestOnPagesOfItsOwn = 1 << 20;

// Each image begins on a cache line.
constexpr size_t imageAlignment = 64;

/** As JUCE's software images have them. */
int pixelStrideOf (juce::Image::PixelFormat format) noexcept
{
    return format == juce::Image::RGB ? 3 : format == juce::Image::ARGB ? 4 : 1;
}

int lineStrideOf (juce::Image::PixelFormat format, int width) noexcept
{
    return (pixelStrideOf (format) * std::max (1, width) + 3) & ~3;
}

size_t bytesOf (juce::Image::PixelFormat format, int width, int height) noexcept
{
    return (size_t) lineStrideOf (format, width) * (size_t) std::max (1, height);
}

std::atomic<size_t> bytesInUse { 0 };

/** Pixels that lie in a block, which they hold while they exist. */
class BlockPixelData final : public juce::ImagePixelData
{
public:
    BlockPixelData (juce::Image::PixelFormat format, int width, int height,
                    std::shared_ptr<const platform::PageBlock> heldBlock, std::byte* firstPixel)
        : ImagePixelData (format, width, height),
          block (std::move (heldBlock)),
          pixels (reinterpret_cast<juce::uint8*> (firstPixel)),
          pixelStride (pixelStrideOf (format)),
          lineStride (lineStrideOf (format, width))
    {
        bytesInUse += bytesOf (format, width, height);
    }

    ~BlockPixelData() override { bytesInUse -= bytesOf (pixelFormat, width, height); }

    std::unique_ptr<juce::LowLevelGraphicsContext> createLowLevelContext() override
    {
        sendDataChangeMessage();
        return std::make_unique<juce::LowLevelGraphicsSoftwareRenderer> (juce::Image (*this));
    }

    void initialiseBitmapData (juce::Image::BitmapData& bitmap, int x, int y,
                               juce::Image::BitmapData::ReadWriteMode mode) override
    {
        const auto offset = (size_t) x * (size_t) pixelStride + (size_t) y * (size_t) lineStride;
        bitmap.data = pixels + offset;
        bitmap.size = bytesOf (pixelFormat, width, height) - offset;
        bitmap.pixelFormat = pixelFormat;
        bitmap.lineStride = lineStride;
        bitmap.pixelStride = pixelStride;

        if (mode != juce::Image::BitmapData::readOnly)
            sendDataChangeMessage();
    }

    Ptr clone() override
    {
        juce::Image copy (pixelFormat, width, height, false, WorkingImages());
        const juce::Image::BitmapData to (copy, juce::Image::BitmapData::writeOnly);
        std::memcpy (to.data, pixels, bytesOf (pixelFormat, width, height));
        return copy.getPixelData();
    }

    std::unique_ptr<juce::ImageType> createType() const override { return std::make_unique<WorkingImages>(); }

private:
    const std::shared_ptr<const platform::PageBlock> block;
    juce::uint8* const pixels;
    const int pixelStride, lineStride;
};

/** No part of a block is handed out twice, so the pixels are still the zeros that the system gave: there is nothing to
    clear.
*/
juce::ImagePixelData::Ptr inBlock (juce::Image::PixelFormat format, int width, int height,
                                   std::shared_ptr<const platform::PageBlock> block, size_t offset)
{
    return new BlockPixelData (format, width, height, block, block->data() + offset);
}

constexpr int pictureMemoryTypeId = 0x7519'0001, pagesOfItsOwnTypeId = 0x7519'0002, workingImagesTypeId = 0x7519'0003,
              imagesForTheScreenTypeId = 0x7519'0004;
} // namespace

juce::ImagePixelData::Ptr PictureMemory::create (juce::Image::PixelFormat format, int width, int height,
                                                 bool clear) const
{
    const auto bytes = bytesOf (format, width, height);

    // What would fill more than a block takes one of its own, and leaves the shared one as it was.
    if (bytes > bytesPerBlock)
        return PagesOfItsOwn().create (format, width, height, clear);

    const std::scoped_lock locked (lock);
    const auto offset = (blockUsed + imageAlignment - 1) / imageAlignment * imageAlignment;

    if (block == nullptr || offset + bytes > block->size())
    {
        auto fresh = std::make_shared<const platform::PageBlock> (bytesPerBlock);

        if (fresh->isEmpty())
            return juce::SoftwareImageType().create (format, width, height, clear);

        block = std::move (fresh);
        blockUsed = bytes;
        return inBlock (format, width, height, block, 0);
    }

    blockUsed = offset + bytes;
    return inBlock (format, width, height, block, offset);
}

size_t pictureMemoryInUse()
{
    return bytesInUse;
}

int PictureMemory::getTypeID() const
{
    return pictureMemoryTypeId;
}

juce::ImagePixelData::Ptr PagesOfItsOwn::create (juce::Image::PixelFormat format, int width, int height,
                                                 bool clear) const
{
    auto block = std::make_shared<const platform::PageBlock> (bytesOf (format, width, height));

    if (block->isEmpty())
        return juce::SoftwareImageType().create (format, width, height, clear);

    return inBlock (format, width, height, block, 0);
}

int PagesOfItsOwn::getTypeID() const
{
    return pagesOfItsOwnTypeId;
}

juce::ImagePixelData::Ptr WorkingImages::create (juce::Image::PixelFormat format, int width, int height,
                                                 bool clear) const
{
    if (bytesOf (format, width, height) >= smallestOnPagesOfItsOwn)
        return PagesOfItsOwn().create (format, width, height, clear);

    return juce::SoftwareImageType().create (format, width, height, clear);
}

int WorkingImages::getTypeID() const
{
    return workingImagesTypeId;
}

juce::ImagePixelData::Ptr ImagesForTheScreen::create (juce::Image::PixelFormat format, int width, int height,
                                                      bool clear) const
{
    static const auto nativeIsInMemory =
        juce::Image (juce::Image::ARGB, 1, 1, false, juce::NativeImageType()).getPixelData()->createType()->getTypeID()
        == juce::SoftwareImageType().getTypeID();

    if (nativeIsInMemory)
        return WorkingImages().create (format, width, height, clear);

    return juce::NativeImageType().create (format, width, height, clear);
}

int ImagesForTheScreen::getTypeID() const
{
    return imagesForTheScreenTypeId;
}
