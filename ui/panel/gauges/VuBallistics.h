#pragma once

#include <cstdint>

/** A VU needle as a damped spring, stepped thirty times a second. */
class VuNeedle
{
public:
    /** level is linear RMS; a sine whose peak is at calDb reads 0 VU. */
    void step (float level, float calDb) noexcept;

    /** 0 to 1 across the scale. */
    float getPosition() const noexcept { return position; }

private:
    float position = 0.0f, velocity = 0.0f;
};

/** One side's peak column with its hold marker and its number, all in dBFS. Stepped thirty times a second. */
class PeakTracker
{
public:
    static constexpr float silenceDb = -120.0f;

    /** peak is the largest sample since the last step. */
    void step (float peak, std::uint32_t now) noexcept;

    /** Clears the hold and the number. The column falls on from where it is. */
    void reset (std::uint32_t now) noexcept;

    float getColumn() const noexcept { return column; }
    float getHold() const noexcept { return hold; }
    float getNumber() const noexcept { return number; }

private:
    float column = silenceDb, hold = silenceDb, number = silenceDb;
    std::uint32_t holdTime = 0, numberTime = 0;
};
