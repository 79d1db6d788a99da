#pragma once

#include <juce_graphics/juce_graphics.h>

#include <memory>
#include <mutex>

namespace platform
{
class PageBlock;
}

/** Where the decoded pictures keep their pixels: in blocks taken from the system rather than from the heap.

    Freed heap memory may stay in the process for good, in the arenas of the threads that decode and below malloc's
    ever-rising threshold for mapping large blocks, and a plug-in must not change how the host's malloc works. A block
    goes back to the system as soon as the last image in it goes. The pixels are laid out as in JUCE's own software
    images, and begin as zeros. A copy or a conversion of such an image, such as one made to be resampled, is one of
    WorkingImages. When the system refuses a block, the image is an ordinary one. Any thread.
*/

/** Images side by side in shared blocks, for what is kept as long as the pictures are. */
class PictureMemory final : public juce::ImageType
{
public:
    juce::ImagePixelData::Ptr create (juce::Image::PixelFormat, int width, int height, bool clear) const override;
    int getTypeID() const override;

private:
    // An image is handed out from a const function, as JUCE asks of every image type.
    mutable std::mutex lock;
    mutable std::shared_ptr<const platform::PageBlock> block;
    mutable size_t blockUsed = 0;
};

/** The pixels of all images that lie in such blocks now, in bytes: what they use of the blocks, as malloc counts the
    heap in use.
*/
size_t pictureMemoryInUse();

/** Each image in a block of its own, which goes back to the system with it: for an image that is let go on its own,
    such as the scratch frame of a decode.
*/
class PagesOfItsOwn final : public juce::ImageType
{
public:
    juce::ImagePixelData::Ptr create (juce::Image::PixelFormat, int width, int height, bool clear) const override;
    int getTypeID() const override;
};

/** For an image in memory that is made from the pictures to draw them, on the message thread. A large one has pages of
    its own. A small one is an ordinary one: such images come and go with every tick, and the heap hands them out
    again at once.
*/
class WorkingImages final : public juce::ImageType
{
public:
    juce::ImagePixelData::Ptr create (juce::Image::PixelFormat, int width, int height, bool clear) const override;
    int getTypeID() const override;
};

/** For a picture resampled to be drawn on the screen: a native image where JUCE's native images are more than pixels
    in memory, such as JUCE 8's Direct2D bitmaps, which would otherwise be made afresh each time the picture is
    drawn; one of WorkingImages where they are not, as with JUCE 7 and on Linux.
*/
class ImagesForTheScreen final : public juce::ImageType
{
public:
    juce::ImagePixelData::Ptr create (juce::Image::PixelFormat, int width, int height, bool clear) const override;
    int getTypeID() const override;
};
