#pragma once

#include <array>
#include <numbers>

/** Where everything stands on the front panel, in design units.

    Free of JUCE, because tools/artwork draws the pictures from these same numbers: after moving anything in the
    picture layout, run scripts/artwork.
*/
namespace PanelGeometry
{

struct Rect
{
    int x = 0, y = 0, width = 0, height = 0;
};

/** One picture of equal frames, stacked top to bottom. */
struct Strip
{
    int frameWidth = 0, frameHeight = 0, frameCount = 0;
};

constexpr int designWidth = 1820;
constexpr int designHeight = 1010;

/** The window's default size in pixels. */
constexpr int baseWidth = designWidth / 2;
constexpr int baseHeight = designHeight / 2;

//==============================================================================
/** The children of the product surface. */
struct ControlLayout
{
    Rect depth, mismatch, drive, sag, bias, mix, inputTrim, outputTrim;
    Rect bypass, match;
};

constexpr ControlLayout pictureControls {
    .depth = { 155, 529, 141, 184 },
    .mismatch = { 1532, 529, 141, 184 },
    .drive = { 451, 529, 141, 184 },
    .sag = { 1235, 529, 140, 185 },
    .bias = { 422, 740, 202, 237 },
    .mix = { 1206, 740, 203, 237 },
    .inputTrim = { 126, 740, 202, 237 },
    .outputTrim = { 1501, 740, 203, 237 },
    .bypass = { 295, 671, 85, 84 },
    .match = { 1450, 671, 85, 84 },
};

constexpr ControlLayout vectorControls {
    .depth = { 60, 260, 128, 124 },
    .mismatch = { 1506, 260, 128, 124 },
    .drive = { 366, 360, 128, 124 },
    .sag = { 1202, 360, 128, 124 },
    .bias = { 326, 532, 248, 200 },
    .mix = { 1170, 532, 248, 200 },
    .inputTrim = { 44, 532, 250, 200 },
    .outputTrim = { 1450, 532, 250, 200 },
    .bypass = { 28, 28, 192, 48 },
    .match = { 1622, 500, 92, 28 },
};

template <typename T>
struct PerKnob
{
    T depth, mismatch, drive, sag, bias, mix, inputTrim, outputTrim;
};

/** The picture layout has none: its names are printed on the background. */
constexpr PerKnob<Rect> vectorCaptions {
    .depth = { 28, 228, 192, 28 },
    .mismatch = { 1424, 228, 292, 28 },
    .drive = { 334, 334, 192, 24 },
    .sag = { 1120, 332, 292, 24 },
    .bias = { 310, 500, 280, 28 },
    .mix = { 1154, 500, 280, 28 },
    .inputTrim = { 28, 500, 282, 28 },
    .outputTrim = { 1434, 500, 186, 28 },
};

constexpr int knobFrameCount = 141;

/** A knob's frame fills the top of its rectangle; the rest is left to the value read-out. */
constexpr PerKnob<Strip> knobStrips {
    .depth = { 141, 140, knobFrameCount },
    .mismatch = { 141, 140, knobFrameCount },
    .drive = { 141, 140, knobFrameCount },
    .sag = { 140, 141, knobFrameCount },
    .bias = { 202, 193, knobFrameCount },
    .mix = { 203, 193, knobFrameCount },
    .inputTrim = { 202, 193, knobFrameCount },
    .outputTrim = { 203, 193, knobFrameCount },
};

/** The ends of a knob's travel, in radians clockwise from twelve o'clock. */
constexpr float rotaryStartAngle = 1.2f * std::numbers::pi_v<float>;
constexpr float rotaryEndAngle = 2.8f * std::numbers::pi_v<float>;

//==============================================================================
enum class ZoneColour
{
    green,
    amber,
    red
};

/** A coloured stretch of a scale, in that scale's own unit. */
struct Zone
{
    float from = 0.0f, to = 0.0f;
    ZoneColour colour = ZoneColour::green;
};

/** A text at a point of a knob's travel, 0 to 1. */
struct ScaleMark
{
    float position = 0.0f;
    const char* text = "";
};

constexpr std::array<ScaleMark, 4> biasMarks { {
    { 0.0f, "+8V" },
    { 0.25f, "B" },
    { 0.625f, "-6V" },
    { 1.0f, "-12V" },
} };

constexpr std::array<Zone, 3> biasBands { {
    { 0.0f, 0.25f, ZoneColour::green },
    { 0.25f, 0.625f, ZoneColour::amber },
    { 0.625f, 1.0f, ZoneColour::red },
} };

struct EndCaptions
{
    const char* left = "";
    const char* right = "";
};

constexpr EndCaptions biasEnds { "AB", "C" };
constexpr EndCaptions mixEnds { "AIR", "LINE" };

/** Picture layout only: a click here sends Mix to its minimum (the first) or its maximum (the second). */
constexpr std::array<Rect, 2> mixEndZones { { { 1198, 898, 44, 48 }, { 1366, 898, 46, 48 } } };

/** Picture layout only: the dark band that the surface paints behind the help strip. */
constexpr Rect helpBand { 79, 962, 1664, 39 };

/** The part of the background that is painted over in stereo, with the L-R LIMIT legend. */
constexpr Rect stereoOverlay { 0, 0, 613, 429 };

//==============================================================================
/** The children of the editor that both layouts have. */
struct EditorLayout
{
    Rect depthFace, modulationMeter, sagMeter, mismatchFace, vuBridge, limitLamps, goniometer;
    Rect helpStrip, menuButton, bankBar, bankBrowser;
};

constexpr EditorLayout pictureEditor {
    .depthFace = { 109, 143, 166, 172 },
    .modulationMeter = { 425, 143, 166, 172 },
    .sagMeter = { 1230, 143, 166, 172 },
    .mismatchFace = { 1546, 143, 166, 172 },
    .vuBridge = { 700, 140, 440, 290 },
    .limitLamps = { 380, 355, 256, 75 },
    .goniometer = { 700, 490, 425, 465 },
    .helpStrip = { 95, 962, 1632, 39 },
    .menuButton = { 1751, 6, 62, 38 },
    .bankBar = { 119, 6, 333, 38 },
    .bankBrowser = { 190, 60, 1440, 880 },
};

constexpr EditorLayout vectorEditor {
    .depthFace = { 28, 88, 192, 136 },
    .modulationMeter = { 232, 88, 396, 236 },
    .sagMeter = { 1120, 88, 292, 236 },
    .mismatchFace = { 1474, 88, 192, 136 },
    .vuBridge = { 712, 92, 392, 228 },
    .limitLamps = { 628, 88, 68, 400 },
    .goniometer = { 708, 332, 400, 400 },
    .helpStrip = { 28, 744, 1688, 36 },
    .menuButton = { 1668, 28, 48, 48 },
    .bankBar = { 244, 30, 452, 42 },
    .bankBrowser = { 32, 116, 1440, 672 },
};

/** Picture layout only. An icon's frames, like the MENU button's, are the size of its rectangle. */
struct HeaderLayout
{
    Rect bypass, previous, next, midiLearn, help, ab, copy;
};

constexpr HeaderLayout headerIcons {
    .bypass = { 9, 6, 60, 38 },
    .previous = { 75, 6, 39, 38 },
    .next = { 457, 6, 39, 38 },
    .midiLearn = { 1479, 6, 40, 38 },
    .help = { 1527, 6, 40, 38 },
    .ab = { 1575, 6, 96, 38 },
    .copy = { 1679, 6, 64, 38 },
};

} // namespace PanelGeometry
