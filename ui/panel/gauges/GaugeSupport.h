#pragma once

#include "ui/panel/gauges/GaugeScales.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <span>

/** Values, ascending, with the needle's angle at each. */
using CalibrationTable = std::span<const GaugeScales::CalibrationPoint>;

/** The needle's angle in degrees: straight lines between the points, and the end angles beyond them. */
float calibrationLookup (CalibrationTable, float value) noexcept;

/** Pixels to a unit of a gauge that is drawn referenceWidth units wide. */
inline float referenceScale (const juce::Component& gauge, float referenceWidth) noexcept
{
    return gauge.getWidth() > 0 ? (float) gauge.getWidth() / referenceWidth : 1.0f;
}

inline float readFeed (const std::function<float()>& feed, float valueWithoutFeed = 0.0f)
{
    return feed != nullptr ? feed() : valueWithoutFeed;
}

/** Milliseconds from then to now, negative while then is still to come. Right across the counter's wrap. */
constexpr int millisecondsSince (juce::uint32 then, juce::uint32 now) noexcept
{
    return (int) (now - then);
}

/** Numbers a position from 0 to 1 in steps too fine to see: a vector gauge repaints when the number changes. */
inline int visibleStep (float position) noexcept
{
    constexpr float steps = 1000.0f;
    return position > 0.0f ? (int) (std::min (position, 1.0f) * steps) : 0;
}
