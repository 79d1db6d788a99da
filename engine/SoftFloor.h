#pragma once

namespace t519::core
{
/** Leaves x alone above floor + width and eases it onto floor below that, without a corner. */
constexpr double softFloor (double x, double floor, double width) noexcept
{
    const auto height = x - floor;

    if (height >= width)
        return x;

    return height <= -width ? floor : floor + (height + width) * (height + width) / (4.0 * width);
}
} // namespace t519::core
