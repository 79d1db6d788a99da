#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace t519::plain
{
class FirFilter
{
public:
    FirFilter() = default;

    /** Takes every second tap, starting at the given one. */
    FirFilter (const std::vector<double>& taps, std::size_t first, double gain)
    {
        for (auto i = first; i < taps.size(); i += 2)
            kernel.insert (kernel.begin(), gain * taps[i]);

        const auto counts = [] (double tap) { return std::abs (tap) > 0.0; };
        singleTap = std::ranges::count_if (kernel, counts) == 1;
        singleTapIndex = static_cast<std::size_t> (std::ranges::find_if (kernel, counts) - kernel.begin());
        history.resize (2 * kernel.size());
    }

    void clear() { std::ranges::fill (history, 0.0); }

    void push (double x)
    {
        history[position] = history[position + kernel.size()] = x;

        if (++position == kernel.size())
            position = 0;
    }

    double output() const
    {
        const auto* x = history.data() + position;

        if (singleTap)
            return kernel[singleTapIndex] * x[singleTapIndex];

        // Eight sums side by side, or the yardstick would spend its time waiting for one long chain of additions.
        double a = 0.0, b = 0.0, c = 0.0, d = 0.0, e = 0.0, f = 0.0, g = 0.0, h = 0.0;
        const auto* k = kernel.data();
        auto remaining = kernel.size();

        for (; remaining >= 8; remaining -= 8, k += 8, x += 8)
        {
            a += k[0] * x[0], b += k[1] * x[1], c += k[2] * x[2], d += k[3] * x[3];
            e += k[4] * x[4], f += k[5] * x[5], g += k[6] * x[6], h += k[7] * x[7];
        }

        auto sum = ((a + b) + (c + d)) + ((e + f) + (g + h));

        for (std::size_t i = 0; i < remaining; ++i)
            sum += k[i] * x[i];

        return sum;
    }

private:
    std::vector<double> kernel;

    // Written twice, one length apart, so the newest inputs are always one contiguous run.
    std::vector<double> history;
    std::size_t position = 0, singleTapIndex = 0;
    bool singleTap = false;
};

/** Doubles a channel's rate and halves it again. */
class Resampler
{
public:
    Resampler() = default;

    explicit Resampler (const std::vector<double>& taps)
        : up0 (taps, 0, 2.0), up1 (taps, 1, 2.0), down0 (taps, 0, 1.0), down1 (taps, 1, 1.0)
    {
    }

    void clear()
    {
        for (auto* filter : { &up0, &up1, &down0, &down1 })
            filter->clear();
    }

    void interpolate (double x, double* pair)
    {
        up0.push (x);
        up1.push (x);
        pair[0] = up0.output();
        pair[1] = up1.output();
    }

    double decimate (const double* pair)
    {
        down0.push (pair[0]);
        const auto result = down1.output() + down0.output();
        down1.push (pair[1]);
        return result;
    }

private:
    FirFilter up0, up1, down0, down1;
};
} // namespace t519::plain
