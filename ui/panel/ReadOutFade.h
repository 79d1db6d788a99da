#pragma once

#include <cstdint>
#include <optional>

/** The opacity of a knob's value read-out over time. Times are millisecond counter values. */
class ReadOutFade
{
public:
    /** A change shows the read-out for a moment even when nothing else does. */
    void noteChange (std::uint32_t now) noexcept { lastChangeMs = now; }

    /** inUse: the knob is hovered, dragged or typed into. Returns the opacity, 0 to 1. */
    float update (bool inUse, std::uint32_t now) noexcept;

private:
    std::optional<std::uint32_t> lastChangeMs;
    std::uint32_t fadeStartMs = 0;
    float fadeStartAlpha = 0.0f;
    float alpha = 0.0f;
    bool active = false;
};
