/*
 * Draws the trace as a glowing beam, working in physical pixels. traceBeam adds the beam's energy
 * to a float plane, blurRows and tone together form a square blur around it and turn core plus
 * glow into colours, and paint places the finished part of the image. The energy plane must be all
 * zero when a paint begins, so each paint clears what it touched.
 */
#include "ui/panel/gauges/ScopeLineRenderer.h"

#include "ui/common/Resampler.h"

namespace
{
using Point = juce::Point<float>;

// The trace radius in pixels at which the beam has a gain of 1, and the glow's radius there.
constexpr float unitGainRadius = 312.0f;
constexpr float unitGlowRadius = 9.0f;

/** How much brighter the beam's core is than its glow. */
constexpr float coreWeight = 10.0f;

constexpr int numTones = 1024;
constexpr float brightestExposure = 8.0f;

/** From nothing through the trace's green to a warm white. */
std::array<juce::PixelARGB, numTones> buildTones()
{
    const juce::Colour green (ScopeScreen::traceColour);
    std::array<juce::PixelARGB, numTones> tones;

    for (size_t i = 0; i < tones.size(); ++i)
    {
        const auto exposure = brightestExposure * (float) i / (numTones - 1);
        // Brightness saturates instead of clipping: an exposure of 1 gives 1 - 1/e of 255, about
        // 161.
        const auto alpha = (juce::uint8) juce::roundToInt ((1.0f - std::exp (-exposure)) * 255.0f);
        // The green starts to whiten at an exposure of 1.2 and is fully replaced at about 4.06.
        const auto whiteness = std::clamp ((exposure - 1.2f) * 0.35f, 0.0f, 1.0f);

        // PixelARGB holds premultiplied colour, so each channel is multiplied by alpha.
        const auto channel = [&] (float colour, float white)
        { return (juce::uint8) (juce::jmap (whiteness, colour, white) * alpha); };

        tones[i].setARGB (alpha, channel (green.getFloatRed(), 1.0f), channel (green.getFloatGreen(), 1.0f),
                          channel (green.getFloatBlue(), 0.95f));
    }

    return tones;
}

/** The Catmull-Rom curve from the second of four points to the third. */
struct Curve
{
    // At t = 0 the terms give from and at t = 1 they add up to to. The slope at a point depends
    // only on its two neighbours, so consecutive curves join without a kink.
    Curve (Point before, Point from, Point to, Point after) noexcept
        : constant (from),
          linear ((to - before) * 0.5f),
          quadratic (before - from * 2.5f + to * 2.0f - after * 0.5f),
          cubic ((after - before) * 0.5f + (from - to) * 1.5f)
    {
    }

    Point at (float t) const noexcept { return ((cubic * t + quadratic) * t + linear) * t + constant; }

    Point constant, linear, quadratic, cubic;
};
} // namespace

void ScopeLineRenderer::paint (juce::Graphics& g, const ScopeTrace& trace, const ScopeScreen& screen)
{
    const auto pixelScale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto pixelRadius = screen.traceRadius() * pixelScale;
    const auto gain = pixelRadius / unitGainRadius;
    // A trace radius of 104 pixels has a gain of 1/3 and a blur radius of 3. The minimum of 1
    // keeps some glow on tiny scopes.
    const auto blurRadius = std::max (1, juce::roundToInt (unitGlowRadius * gain));

    // The glow reaches one blur radius beyond the trace, and its sums read as far again.
    const auto halfSize = (int) std::ceil (pixelRadius) + 2 * blurRadius + 4;
    setSize (2 * halfSize);

    // In the planes a whole number is the middle of a pixel.
    const auto centre = screen.centre * pixelScale;
    // The image starts on a whole pixel; pixelScreen carries the remaining fraction, so the beam
    // keeps its exact position.
    const auto origin = centre.roundToInt().translated (-halfSize, -halfSize);
    const ScopeScreen pixelScreen { (centre - origin.toFloat()).translated (-0.5f, -0.5f), screen.radius * pixelScale };

    const auto touched = traceBeam (trace, pixelScreen, gain);

    if (touched.isEmpty())
        return;

    const auto area = touched.expanded (blurRadius);
    // tone reads row sums one blur radius above and below the area it fills, so those rows must be
    // summed as well.
    blurRows (area.expanded (0, blurRadius), blurRadius);
    tone (area, blurRadius);

    // Only the touched rectangle holds energy, and clearing it is what lets the next paint start
    // from zero.
    for (auto y = touched.getY(); y < touched.getBottom(); ++y)
        std::fill_n (rowOf (energy, y) + touched.getX(), touched.getWidth(), 0.0f);

    PlacedImage { image.getClippedImage (area), origin + area.getPosition() }.draw (g, pixelScale);
}

void ScopeLineRenderer::setSize (int newSize)
{
    // The buffers are replaced only on a change of size. Otherwise the energy plane is reused and
    // relies on paint having cleared it.
    if (std::exchange (size, newSize) == newSize)
        return;

    image = juce::Image (juce::Image::ARGB, size, size, true);
    energy.assign ((size_t) (size * size), 0.0f);
    rowSums.resize (energy.size());
    columnSums.resize ((size_t) size);
}

juce::Rectangle<int> ScopeLineRenderer::traceBeam (const ScopeTrace& trace, const ScopeScreen& screen, float gain)
{
    for (auto i = trace.getOldestValid(); i < ScopeTrace::numPairs; ++i)
        offsets[(size_t) i] = screen.offsetOf (trace[i].side() * trace.getZoom(), trace[i].mid() * trace.getZoom());

    auto* const plane = energy.data();
    const auto stride = size;
    // Starts inside out, so the rectangle is empty if no segment gets drawn.
    int left = size, top = size, right = 0, bottom = 0;

    // Each segment needs one point before it and two from its end on, so fewer than four valid
    // pairs draw nothing.
    for (auto i = (size_t) trace.getOldestValid() + 1; i + 2 < offsets.size(); ++i)
    {
        const Curve curve (offsets[i - 1], offsets[i], offsets[i + 1], offsets[i + 2]);
        const auto steps = (int) std::sqrt (offsets[i].getDistanceSquaredFrom (offsets[i + 1])) + 1;
        const auto stepLength = 1.0f / (float) steps;
        // About one step per pixel, each with an equal part of the weight: a segment 9.5 pixels
        // long gets 10 steps of a tenth. A long segment thus spreads the same energy thinner and
        // looks dimmer.
        const auto weight = ScopeScreen::brightnessAt ((int) i) * gain * stepLength;

        for (int step = 0; step < steps; ++step)
        {
            const auto spot = screen.centre + screen.keepInside (curve.at ((float) step * stepLength));
            const auto x = (int) spot.x, y = (int) spot.y;
            // The weight is split over four pixels by nearness. For a spot at (10.25, 20.5), the
            // left two get 0.375 each and the right two 0.125 each.
            const auto rightShare = spot.x - (float) x;
            const auto lower = weight * (spot.y - (float) y), upper = weight - lower;

            auto* pixel = plane + y * stride + x;
            pixel[0] += upper - upper * rightShare;
            pixel[1] += upper * rightShare;
            pixel[stride] += lower - lower * rightShare;
            pixel[stride + 1] += lower * rightShare;

            left = std::min (left, x);
            top = std::min (top, y);
            // The far edges are exclusive and the spot also writes to x + 1 and y + 1, hence 2.
            right = std::max (right, x + 2);
            bottom = std::max (bottom, y + 2);
        }
    }

    return juce::Rectangle<int>::leftTopRightBottom (left, top, right, bottom);
}

void ScopeLineRenderer::blurRows (juce::Rectangle<int> area, int blurRadius)
{
    for (auto y = area.getY(); y < area.getBottom(); ++y)
    {
        const auto* source = rowOf (energy, y);
        auto* sums = rowOf (rowSums, y);

        // The area begins a blur radius before any energy does, so the running sum starts from nothing.
        auto sum = 0.0f;

        for (auto x = area.getX(); x < area.getRight(); ++x)
        {
            // The window covers 2 * blurRadius + 1 pixels: one enters on the right as the one just
            // behind it leaves on the left.
            sum += source[x + blurRadius] - source[x - blurRadius - 1];
            sums[x] = sum;
        }
    }
}

void ScopeLineRenderer::tone (juce::Rectangle<int> area, int blurRadius)
{
    static const auto tones = buildTones();
    constexpr auto tonesPerExposure = (numTones - 1) / brightestExposure;
    const auto glowWeight = 1.0f / (float) juce::square (2 * blurRadius + 1);

    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
    // At the area's first row, only the entering row can hold energy, so the column sums rightly
    // start at zero.
    std::ranges::fill (columnSums, 0.0f);
    auto* sums = columnSums.data();

    for (auto y = area.getY(); y < area.getBottom(); ++y)
    {
        const auto* core = rowOf (energy, y);
        const auto* entering = rowOf (rowSums, y + blurRadius);
        const auto* leaving = rowOf (rowSums, y - blurRadius);
        auto* line = reinterpret_cast<juce::PixelARGB*> (pixels.getLinePointer (y));

        for (auto x = area.getX(); x < area.getRight(); ++x)
        {
            const auto boxSum = sums[x] + entering[x];
            // The clamp keeps the index within the table, 8 giving exactly 1023, and catches tiny
            // negative remainders of the running sums.
            const auto exposure = std::clamp (coreWeight * core[x] + glowWeight * boxSum, 0.0f, brightestExposure);
            line[x] = tones[(size_t) (int) (exposure * tonesPerExposure)];
            // The top row of the window leaves only after this pixel has used it.
            sums[x] = boxSum - leaving[x];
        }
    }
}
