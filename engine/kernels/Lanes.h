#pragma once

#include <xsimd/xsimd.hpp>

// Every function in this folder's headers is a template of its Batch, and calls only others that are. Any other inline
// function, std::min or std::array's operator[] for one, would be compiled for AVX2 along with its caller, and the
// linker might then hand that copy to the rest of the program, on a processor that cannot run it.

namespace t519::kernels
{
template <typename Batch>
constexpr int widthOf = static_cast<int> (Batch::size);

/** A place in a run at which a whole batch of samples stands. */
template <typename Batch>
struct FullLanes
{
    Batch load (const double* run) const noexcept { return Batch::load_unaligned (run + start); }
    void store (double* run, Batch values) const noexcept { values.store_unaligned (run + start); }

    int start;
};

/** The end of a run. The lanes beyond it repeat the last sample, so they change no minimum or maximum. */
template <typename Batch>
struct LastLanes
{
    Batch load (const double* run) const noexcept
    {
        double lanes[Batch::size];

        for (int lane = 0; lane < widthOf<Batch>; ++lane)
            lanes[lane] = run[start + (lane < count ? lane : count - 1)];

        return Batch::load_unaligned (lanes);
    }

    void store (double* run, Batch values) const noexcept
    {
        double lanes[Batch::size];
        values.store_unaligned (lanes);

        for (int lane = 0; lane < widthOf<Batch>; ++lane)
            if (lane < count)
                run[start + lane] = lanes[lane];
    }

    int start, count;
};

template <typename Batch>
inline double firstLane (Batch values) noexcept
{
    double lanes[Batch::size];
    values.store_unaligned (lanes);
    return lanes[0];
}

/** Calls the body for each batch of a run, with the means to load and store it. */
template <typename Batch, typename Body>
inline void forEachBatch (int numSamples, Body body) noexcept
{
    int start = 0;

    for (; start + widthOf<Batch> <= numSamples; start += widthOf<Batch>)
        body (FullLanes<Batch> { start });

    if (start < numSamples)
        body (LastLanes<Batch> { start, numSamples - start });
}
} // namespace t519::kernels
