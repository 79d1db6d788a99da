#pragma once

#include <algorithm>
#include <array>
#include <vector>

namespace t519::core
{
class FirFilter
{
public:
    /** Takes every second tap, starting at the given one. */
    void setKernel (const std::vector<double>& taps, std::size_t first, double gain)
    {
        kernel.clear();

        for (auto i = first; i < taps.size(); i += 2)
            kernel.insert (kernel.begin(), gain * taps[i]);

        const auto isUsed = [] (double tap) { return tap < 0.0 || tap > 0.0; };
        singleTap = std::ranges::count_if (kernel, isUsed) == 1;
        singleTapIndex = static_cast<std::size_t> (std::ranges::find_if (kernel, isUsed) - kernel.begin());
        history.resize (2 * kernel.size());
        clear();
    }

    void clear() noexcept
    {
        std::ranges::fill (history, 0.0);
        position = 0;
    }

    void push (double x) noexcept
    {
        history[position] = history[position + kernel.size()] = x;

        if (++position == kernel.size())
            position = 0;
    }

    double output() const noexcept
    {
        const auto* inputs = history.data() + position;

        if (singleTap)
            return kernel[singleTapIndex] * inputs[singleTapIndex];

        std::array<double, 8> sums {};
        std::size_t i = 0;

        for (; i + sums.size() <= kernel.size(); i += sums.size())
            for (std::size_t lane = 0; lane < sums.size(); ++lane)
                sums[lane] += kernel[i + lane] * inputs[i + lane];

        auto sum = ((sums[0] + sums[1]) + (sums[2] + sums[3])) + ((sums[4] + sums[5]) + (sums[6] + sums[7]));

        for (; i < kernel.size(); ++i)
            sum += kernel[i] * inputs[i];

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
    void setKernel (const std::vector<double>& taps)
    {
        for (std::size_t phase = 0; phase < 2; ++phase)
        {
            up[phase].setKernel (taps, phase, 2.0);
            down[phase].setKernel (taps, phase, 1.0);
        }
    }

    void clear() noexcept
    {
        for (auto* filter : { &up[0], &up[1], &down[0], &down[1] })
            filter->clear();
    }

    void interpolate (double x, double* pair) noexcept
    {
        for (std::size_t phase = 0; phase < 2; ++phase)
        {
            up[phase].push (x);
            pair[phase] = up[phase].output();
        }
    }

    double decimate (const double* pair) noexcept
    {
        down[0].push (pair[0]);
        const auto result = down[1].output() + down[0].output();
        down[1].push (pair[1]);
        return result;
    }

private:
    std::array<FirFilter, 2> up, down;
};
} // namespace t519::core
