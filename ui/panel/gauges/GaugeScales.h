#pragma once

#include "ui/panel/PanelGeometry.h"

#include <array>

/** The gauges' scales, and the places of their parts in the picture look.

    Places are relative to the gauge, in the design units of PanelGeometry::pictureEditor. Free of JUCE, because
    tools/artwork prints the dials from these same numbers: after changing one, run scripts/artwork.
*/
namespace GaugeScales
{

using PanelGeometry::Rect;
using PanelGeometry::Strip;
using PanelGeometry::Zone;
using PanelGeometry::ZoneColour;

constexpr int needleFrameCount = 141;

//==============================================================================
/** The four square meters. A needle lies flat at 0 degrees and stands upright at 90. */
namespace Square
{
constexpr Strip needleStrip { 166, 172, needleFrameCount };
constexpr float sweepDegrees = 90.0f;

/** Strip B's needle turns about this point and lies to the left of it; strip A is its mirror image. */
constexpr float pivotX = 158.0f;
constexpr float pivotY = 158.0f;

/** The printed scale lies between these distances from the pivot. */
constexpr float innerRadius = 125.0f;
constexpr float outerRadius = 168.0f;
} // namespace Square

enum class NeedleStrip
{
    a,
    b
};

struct CalibrationPoint
{
    float value = 0.0f, degrees = 0.0f;
};

/** Every calibration point is also a numbered tick, and the first and the last are the ends of the range. */
template <std::size_t numPoints>
struct Dial
{
    NeedleStrip strip = NeedleStrip::a;
    std::array<CalibrationPoint, numPoints> calibration;
    std::array<Zone, 3> zones;
    float highlightTick = 0.0f;

    constexpr float minValue() const noexcept { return calibration.front().value; }
    constexpr float maxValue() const noexcept { return calibration.back().value; }
};

constexpr Dial<4> depth {
    .strip = NeedleStrip::a,
    .calibration = { { { 0.5f, 90.0f }, { 0.6f, 71.0f }, { 0.85f, 16.5f }, { 0.95f, 0.0f } } },
    .zones = { { { 0.5f, 0.6f, ZoneColour::red },
                 { 0.6f, 0.85f, ZoneColour::amber },
                 { 0.85f, 0.95f, ZoneColour::green } } },
    .highlightTick = 0.85f,
};

/** In percent. */
constexpr Dial<5> modulation {
    .strip = NeedleStrip::b,
    .calibration = { { { 0.0f, 0.0f }, { 50.0f, 35.5f }, { 85.0f, 52.5f }, { 100.0f, 71.5f }, { 125.0f, 90.0f } } },
    .zones = { { { 0.0f, 85.0f, ZoneColour::green },
                 { 85.0f, 100.0f, ZoneColour::amber },
                 { 100.0f, 125.0f, ZoneColour::red } } },
    .highlightTick = 100.0f,
};

/** In kilovolts. No tick is highlighted. */
constexpr Dial<3> plateVoltage {
    .strip = NeedleStrip::a,
    .calibration = { { { 11.2f, 90.0f }, { 11.6f, 45.0f }, { 12.0f, 0.0f } } },
    .zones = { { { 11.2f, 11.5f, ZoneColour::red },
                 { 11.5f, 11.8f, ZoneColour::amber },
                 { 11.8f, 12.0f, ZoneColour::green } } },
};

/** In percent. */
constexpr Dial<4> mismatch {
    .strip = NeedleStrip::b,
    .calibration = { { { 0.0f, 0.0f }, { 30.0f, 27.0f }, { 70.0f, 62.0f }, { 100.0f, 90.0f } } },
    .zones = { { { 0.0f, 30.0f, ZoneColour::green },
                 { 30.0f, 70.0f, ZoneColour::amber },
                 { 70.0f, 100.0f, ZoneColour::red } } },
    .highlightTick = 30.0f,
};

//==============================================================================
namespace Vu
{
/** Travel is linear in amplitude and ends at +3 VU, so v VU lies at 10^(v / 20) / fullScale of it. */
constexpr float fullScale = 1.4125375f;
constexpr std::array<int, 11> marks { -20, -10, -7, -5, -3, -2, -1, 0, 1, 2, 3 };

/** Shared by both needles. */
constexpr Rect needle { 29, 6, 364, 188 };

/** The peak columns run from peakFloorDb (frame 0, empty) to 0 dBFS (the last frame). */
constexpr Rect inputColumn { 6, 28, 19, 131 };
constexpr Rect outputColumn { 396, 28, 19, 131 };
constexpr int peakFrameCount = 20;
constexpr float peakFloorDb = -20.0f;

/** The input levels that may read 0 VU, in dBFS, and the lamp of each. */
constexpr std::array<float, 4> calValues { -18.0f, -14.0f, -10.0f, -6.0f };
constexpr std::array<Rect, 4> calLamps {
    { { 222, 220, 65, 65 }, { 272, 220, 65, 65 }, { 321, 220, 65, 65 }, { 371, 220, 65, 65 } }
};
} // namespace Vu

//==============================================================================
namespace Limits
{
/** NEG. WARN, NEG. LIMIT, 125% MOD and L-R LIMIT. */
constexpr std::array<Rect, 4> lamps {
    { { 35, 5, 66, 65 }, { 85, 5, 66, 65 }, { 135, 5, 66, 65 }, { 185, 5, 66, 65 } }
};

/** The wheel has one frame for each NEG. WARN threshold, in percent. */
constexpr Rect wheel { 6, 27, 72, 47 };
constexpr int minThreshold = 80;
constexpr int maxThreshold = 95;
} // namespace Limits

//==============================================================================
namespace Scope
{
constexpr float centreX = 212.0f;
constexpr float centreY = 207.0f;
constexpr float radius = 172.34042f;

/** The trace stays within this share of the radius. */
constexpr float traceShare = 0.94f;

/** The first half of the frames runs from 0 to +1, the second half from 0 to -1. */
constexpr Rect correlation { 50, 395, 323, 67 };
constexpr int correlationFrameCount = 20;
} // namespace Scope

} // namespace GaugeScales
