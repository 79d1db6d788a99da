/*
 * Crops pictures to the part that shows and scales them for one place on the screen. Cropping
 * scans the alpha bytes and keeps a rectangle together with the size of the whole. Resampling
 * builds a list of weights for each target pixel, once per axis, then blends source rows into a
 * row of floats and the columns of that row into bytes. The weights use the coordinates of the
 * whole picture, while the bitmap begins at the cropped corner, so each read subtracts that
 * corner.
 */
#include "ui/common/Resampler.h"

#include "ui/common/PictureMemory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace
{
constexpr int channels = 4;
constexpr float kernelRadius = 2.0f;

/** Catmull-Rom: sharp, and exact at a scale of 1. */
float kernel (float distance) noexcept
{
    // The curve gives 1 at distance 0, 0.5625 at 0.5, 0 at 1 and -0.0625 at 1.5. The negative
    // outer lobes are what sharpen, and what make results overshoot.
    const auto x = std::abs (distance);

    if (x < 1.0f)
        return (1.5f * x - 2.5f) * x * x + 1.0f;

    return x < kernelRadius ? ((2.5f - 0.5f * x) * x - 4.0f) * x + 2.0f : 0.0f;
}

/** The source pixels that make one pixel of the result, along one axis. */
struct Taps
{
    // Index in the whole picture, not in the cropped part.
    int first;
    std::vector<float> weights;

    int end() const noexcept { return first + (int) weights.size(); }
};

struct AxisFilter
{
    /** Covers the pixels of the target that the visible part of the source reaches. */
    AxisFilter (int sourceLength, juce::Range<int> visible, juce::Range<float> target)
    {
        // Source pixels per target pixel. Halving a picture gives a step of 2, so the kernel is
        // stretched to reach 4 source pixels each way; when enlarging, the reach stays 2. The
        // target must not be empty, which resample() checks first.
        const auto step = (float) sourceLength / target.getLength();
        const auto widening = std::max (1.0f, step);
        const auto reach = kernelRadius * widening;

        for (auto pixel = juce::roundToInt (target.getStart()); pixel < juce::roundToInt (target.getEnd()); ++pixel)
        {
            // Pixel centres are mapped onto each other. With 100 source pixels over an area from 0
            // to 50, target pixel 10 gets 10.5 * 2 - 0.5 = 20.5, and so takes source pixels 17 to
            // 24. The clamp serves areas that begin or end between pixels, whose outer pixels
            // could otherwise be centred outside the source.
            const auto centre =
                std::clamp (((float) pixel + 0.5f - target.getStart()) * step - 0.5f, 0.0f, (float) (sourceLength - 1));
            const auto first = std::max (0, (int) std::floor (centre - reach) + 1);
            const auto end = std::min (sourceLength, (int) std::ceil (centre + reach));

            // Both ends of the reach only grow from pixel to pixel, so those skipped lie before or
            // after the ones kept, and taps[i] belongs to pixel firstPixel + i without gaps.
            if (! visible.intersects ({ first, end }))
                continue;

            if (taps.empty())
                firstPixel = pixel;

            std::vector<float> weights;

            for (auto i = first; i < end; ++i)
                weights.push_back (kernel (((float) i - centre) / widening));

            // The sum is near 1 when enlarging but near the step when shrinking, and differs where
            // the picture's edge cuts the kernel off. Dividing by it keeps a flat colour
            // unchanged.
            const auto sum = std::accumulate (weights.begin(), weights.end(), 0.0f);

            for (auto& weight : weights)
                weight /= sum;

            taps.push_back ({ first, std::move (weights) });
        }
    }

    int firstPixel = 0;
    std::vector<Taps> taps;
};

juce::Rectangle<int> findVisibleBounds (const juce::Image::BitmapData& pixels)
{
    // A fully transparent row ends with left equal to right, and getUnion() ignores its empty
    // rectangle. The result stays empty if no row shows anything. The pixels must be ARGB, four
    // bytes each.
    juce::Rectangle<int> bounds;

    for (int y = 0; y < pixels.height; ++y)
    {
        const auto* alpha = pixels.getLinePointer (y) + juce::PixelARGB::indexA;
        int left = 0, right = pixels.width;

        while (left < right && alpha[left * channels] == 0)
            ++left;

        while (left < right && alpha[(right - 1) * channels] == 0)
            --right;

        bounds = bounds.getUnion ({ left, y, right - left, 1 });
    }

    return bounds;
}

/** Runs of a fixed length are what the compiler turns into vector instructions. */
template <size_t length>
void addWeighted (float* sums, const juce::uint8* bytes, float weight) noexcept
{
    // Byte pointers may alias the floats, so without this local copy the compiler would have to
    // allow for each write to sums changing the bytes still to be read.
    std::array<juce::uint8, length> run;
    std::copy_n (bytes, length, run.begin());

    for (size_t i = 0; i < length; ++i)
        sums[i] += weight * (float) run[i];
}

/** Rows and columns beyond the visible part are transparent, and add nothing. */
void blendRows (const juce::Image::BitmapData& source, juce::Rectangle<int> visible, const Taps& rows, int firstColumn,
                std::vector<float>& blended)
{
    constexpr size_t longRun = 4 * channels;

    std::ranges::fill (blended, 0.0f);
    // The row buffer covers source columns from firstColumn on, which may begin before the visible
    // part or end after it. Only the overlap is read; the rest keeps the zeros just filled in.
    const auto lastColumn = firstColumn + (int) blended.size() / channels;
    const auto columns = juce::Range<int> (firstColumn, lastColumn).getIntersectionWith (visible.getHorizontalRange());

    if (columns.isEmpty())
        return;

    auto* sums = blended.data() + (columns.getStart() - firstColumn) * channels;
    const auto count = (size_t) (columns.getLength() * channels);
    auto y = rows.first;

    for (const auto weight : rows.weights)
    {
        if (visible.getVerticalRange().contains (y))
        {
            const auto* bytes = source.getPixelPointer (columns.getStart() - visible.getX(), y - visible.getY());
            size_t i = 0;

            // Four pixels at a time, then single pixels. Seven columns are 28 bytes: one run of 16
            // and three of 4. The count is a multiple of 4, so the second loop ends exactly.
            for (; i + longRun <= count; i += longRun)
                addWeighted<longRun> (sums + i, bytes + i, weight);

            for (; i < count; i += channels)
                addWeighted<channels> (sums + i, bytes + i, weight);
        }

        // Advances for skipped rows too, so that each weight stays with its own source row.
        ++y;
    }
}

void blendColumns (const float* values, const std::vector<float>& weights, juce::uint8* pixel) noexcept
{
    std::array<float, channels> sums {};

    for (const auto weight : weights)
    {
        for (size_t c = 0; c < sums.size(); ++c)
            sums[c] += weight * values[c];

        values += channels;
    }

    // The filter overshoots at edges, and a premultiplied colour may not exceed its alpha.
    const auto alpha = std::clamp ((int) (sums[juce::PixelARGB::indexA] + 0.5f), 0, 255);

    // Adding 0.5 before the cast rounds to nearest. A colour sum of 203.2 with an alpha sum of
    // 200.4 becomes 200. The alpha byte goes through the same clamp and comes out as alpha itself.
    for (size_t c = 0; c < sums.size(); ++c)
        pixel[c] = (juce::uint8) std::clamp ((int) (sums[c] + 0.5f), 0, alpha);
}

/** Copies what is kept into an image of copyType, unless it may share the picture's pixels where it keeps them all.
 */
CroppedImage cropped (const juce::Image& source, bool mayShare, const juce::ImageType& copyType)
{
    if (source.isNull())
        return {};

    const auto size = source.getBounds();

    // Only ARGB has the alpha bytes that the scan reads, so other formats are kept whole.
    if (source.getFormat() != juce::Image::ARGB)
        return { mayShare ? source : copyOf (source, copyType), size, size };

    const juce::Image::BitmapData from (source, juce::Image::BitmapData::readOnly);
    const auto bounds = findVisibleBounds (from);

    if (bounds == size && mayShare)
        return { source, size, size };

    // Nothing shows, but the size is kept, so isEmpty() is false for this picture although its
    // visible image is null.
    if (bounds.isEmpty())
        return { {}, {}, size };

    return { copyOf (source.getClippedImage (bounds), copyType), bounds, size };
}

/** Puts patch, converted as the picture was, in place of the picture's pixels at position. Nothing else may share them.
 */
juce::Image withPatch (juce::Image picture, const juce::Image& patch, juce::Point<int> position)
{
    const auto from = patch.convertedToFormat (juce::Image::ARGB);
    // The patch may hang over an edge. At x = -3 the area begins at column 0, and copying starts
    // from the patch's column 3.
    const auto area = from.getBounds().translated (position.x, position.y).getIntersection (picture.getBounds());
    const juce::Image::BitmapData source (from, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData target (picture, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                                          juce::Image::BitmapData::readWrite);

    for (int y = 0; y < target.height; ++y)
        std::copy_n (source.getPixelPointer (area.getX() - position.x, area.getY() - position.y + y),
                     target.width * channels, target.getLinePointer (y));

    return picture;
}
} // namespace

void PlacedImage::draw (juce::Graphics& g, float pixelScale) const
{
    const juce::Graphics::ScopedSaveState savedState (g);
    g.setOpacity (1.0f);

    // At a display scale such as 125 % a component begins between two pixels: this takes the nearer and does not blur.
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    // The position is in physical pixels and the context works in logical ones. At a pixelScale of
    // 1.5, position 150 becomes 100, which the context scales back to 150.
    g.drawImageTransformed (image, juce::AffineTransform::translation (position.toFloat()).scaled (1.0f / pixelScale));
}

CroppedImage crop (const juce::Image& source)
{
    return cropped (source, true, juce::SoftwareImageType());
}

CroppedImage cropInto (const juce::Image& source, const juce::ImageType& type)
{
    return cropped (source, false, type);
}

juce::Image copyOf (const juce::Image& source, const juce::ImageType& type)
{
    // Left uncleared, because the loop writes every row. Rows are copied one by one since a
    // clipped source does not hold them next to each other.
    juce::Image copy (source.getFormat(), source.getWidth(), source.getHeight(), false, type);
    const juce::Image::BitmapData from (source, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData to (copy, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < to.height; ++y)
        std::copy_n (from.getLinePointer (y), to.width * to.pixelStride, to.getLinePointer (y));

    return copy;
}

PlacedImage resample (const CroppedImage& source, juce::Rectangle<float> pixelArea)
{
    if (source.visible.isNull() || pixelArea.isEmpty())
        return {};

    auto argb = source.visible.convertedToFormat (juce::Image::ARGB);

    // When the picture is already ARGB, conversion hands back the same shared pixels, and patching
    // them would change the picture for its other holders. A converted picture is already separate
    // and needs no second copy.
    if (source.patch.isValid())
        argb = withPatch (argb == source.visible ? argb.createCopy() : argb, source.patch, source.patchPosition);

    const juce::Image::BitmapData from (argb, juce::Image::BitmapData::readOnly);
    const AxisFilter across (source.size.getWidth(), source.bounds.getHorizontalRange(),
                             pixelArea.getHorizontalRange());
    const AxisFilter down (source.size.getHeight(), source.bounds.getVerticalRange(), pixelArea.getVerticalRange());

    // An area from 10.6 to 11.4 rounds to 11 at both ends and covers no pixel.
    if (across.taps.empty() || down.taps.empty())
        return {};

    juce::Image result (juce::Image::ARGB, (int) across.taps.size(), (int) down.taps.size(), false,
                        ImagesForTheScreen());
    const juce::Image::BitmapData to (result, juce::Image::BitmapData::writeOnly);
    const auto firstColumn = across.taps.front().first;
    // Wide enough for the columns of every target pixel: the first entry begins furthest left and
    // the last ends furthest right. The buffer is reused for each row.
    std::vector<float> row ((size_t) ((across.taps.back().end() - firstColumn) * channels));

    for (int y = 0; y < to.height; ++y)
    {
        // Rows are blended first and stay in floats, so rounding happens only once, in
        // blendColumns().
        blendRows (from, source.bounds, down.taps[(size_t) y], firstColumn, row);
        auto* pixel = to.getLinePointer (y);

        for (const auto& columns : across.taps)
        {
            blendColumns (row.data() + (columns.first - firstColumn) * channels, columns.weights, pixel);
            pixel += channels;
        }
    }

    return { result, { across.firstPixel, down.firstPixel } };
}
