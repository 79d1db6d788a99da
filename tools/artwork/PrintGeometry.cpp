// Prints the editor's own geometry and scales as JSON, for geometry.py.

#include "ui/panel/gauges/GaugeScales.h"
#include "ui/panel/PanelGeometry.h"

#include <iostream>
#include <sstream>
#include <string>

namespace
{

using namespace PanelGeometry;
using namespace GaugeScales;

/** A value, written as JSON. */
struct Json
{
    // Whole numbers come through here too, and 425 prints as 425. The stream keeps six significant
    // digits, so 0.12345678 becomes 0.123457. A literal 0 would fit the pointer below just as well
    // and not compile, so it needs to be written as 0.0.
    Json (double number) { text = (std::ostringstream() << number).str(); }
    // The text goes between the quotes unchanged, with nothing escaped. It must not be null, and
    // it has to be plain enough to stand in a JSON string as it is.
    Json (const char* plainText) : text ('"' + std::string (plainText) + '"') {}

    // Text is still empty only at the first item, which therefore brings the opening bracket, and
    // the later ones bring a comma: 1 and 2 give [1,2]. This relies on the array having at least
    // one item. Json (item) picks the constructor by the item's type, so arrays of zones, marks or
    // rectangles need no code of their own.
    template <typename T, std::size_t size>
    Json (const std::array<T, size>& items)
    {
        for (const auto& item : items)
            text += (text.empty() ? "[" : ",") + Json (item).text;

        text += "]";
    }

    // The fields keep the order in which they are written, and the name goes through the text
    // constructor to get its quotes: x = 1 and y = 2 give {"x":1,"y":2}. Names are not checked for
    // duplicates. As with arrays, the opening brace comes with the first field, so the list must
    // not be empty.
    Json (std::initializer_list<std::pair<const char*, Json>> fields)
    {
        for (const auto& [name, value] : fields)
            text += (text.empty() ? "{" : ",") + Json (name).text + ":" + value.text;

        text += "}";
    }

    // This and the constructors below hand their struct on as fields or as an array. Because they
    // convert implicitly, a rectangle or a strip can stand as a value anywhere in the big list in
    // main. A new geometry type needs one more constructor here.
    Json (Rect r) : Json ({ { "x", r.x }, { "y", r.y }, { "width", r.width }, { "height", r.height } }) {}
    Json (Strip s) : Json ({ { "size", std::array { s.frameWidth, s.frameHeight } }, { "frames", s.frameCount } }) {}
    // Whatever is neither green nor amber comes out as red, so a further colour would need its own
    // case.
    Json (ZoneColour c) : Json (c == ZoneColour::green ? "green" : c == ZoneColour::amber ? "amber" : "red") {}
    Json (Zone z) : Json ({ { "start", z.from }, { "end", z.to }, { "colour", z.colour } }) {}
    Json (ScaleMark m) : Json ({ { "position", m.position }, { "text", m.text } }) {}
    Json (EndCaptions c) : Json (std::array { c.left, c.right }) {}
    // A point becomes a bare pair, value first and degrees second, so the reader has to rely on
    // that order.
    Json (CalibrationPoint p) : Json (std::array { p.value, p.degrees }) {}

    // The finished JSON of this value. A parent copies it into its own text, so nothing refers
    // back to the children once the parent is built.
    std::string text;
};

// The braces build a Json from two named fields, with the conversions above turning the rectangle
// and the strip into objects.
Json knob (Rect bounds, Strip strip)
{
    return { { "bounds", bounds }, { "strip", strip } };
}

// The number of calibration points is part of the dial's type and is deduced, so dials with tables
// of different lengths share this function.
template <std::size_t numPoints>
Json dial (Rect bounds, const Dial<numPoints>& scale)
{
    return { { "bounds", bounds },
             { "strip", scale.strip == NeedleStrip::a ? "a" : "b" },
             { "calibration", scale.calibration },
             { "zones", scale.zones },
             { "highlight", scale.highlightTick } };
}

} // namespace

int main()
{
    // Nested braces become objects, and each inner pair is a name and its value. The whole tree is
    // turned into text here, from the inside out, before anything is printed. The names are the
    // format of the output, so changing one here changes what a reader has to look up. Names such
    // as depth and modulation without a prefix are the dials from GaugeScales, while those behind
    // pictureControls are rectangles.
    const Json geometry {
        { "panel",
          { { "bounds", Rect { 0, 0, designWidth, designHeight } },
            { "help_band", helpBand },
            { "stereo_overlay", stereoOverlay },
            { "power", pictureControls.bypass },
            { "match", pictureControls.match } } },
        { "header",
          { { "bypass", headerIcons.bypass },
            { "previous", headerIcons.previous },
            { "next", headerIcons.next },
            { "help", headerIcons.help },
            { "ab", headerIcons.ab },
            { "copy", headerIcons.copy },
            { "menu", pictureEditor.menuButton } } },
        { "knobs",
          { { "depth", knob (pictureControls.depth, knobStrips.depth) },
            { "mismatch", knob (pictureControls.mismatch, knobStrips.mismatch) },
            { "drive", knob (pictureControls.drive, knobStrips.drive) },
            { "sag", knob (pictureControls.sag, knobStrips.sag) },
            { "bias", knob (pictureControls.bias, knobStrips.bias) },
            { "mix", knob (pictureControls.mix, knobStrips.mix) },
            { "input_trim", knob (pictureControls.inputTrim, knobStrips.inputTrim) },
            { "output_trim", knob (pictureControls.outputTrim, knobStrips.outputTrim) },
            { "travel_radians", std::array { rotaryStartAngle, rotaryEndAngle } },
            { "bias_marks", biasMarks },
            { "bias_bands", biasBands },
            { "bias_ends", biasEnds },
            { "mix_ends", mixEnds },
            { "mix_end_zones", mixEndZones } } },
        { "square",
          { { "strip", Square::needleStrip },
            { "sweep", Square::sweepDegrees },
            { "pivot", std::array { Square::pivotX, Square::pivotY } },
            { "radii", std::array { Square::innerRadius, Square::outerRadius } },
            { "depth", dial (pictureEditor.depthFace, depth) },
            { "modulation", dial (pictureEditor.modulationMeter, modulation) },
            { "plate", dial (pictureEditor.sagMeter, plateVoltage) },
            { "mismatch", dial (pictureEditor.mismatchFace, mismatch) } } },
        { "vu",
          { { "bounds", pictureEditor.vuBridge },
            { "full_scale", Vu::fullScale },
            { "marks", Vu::marks },
            { "needle", Vu::needle },
            { "needle_frames", needleFrameCount },
            { "columns", std::array { Vu::inputColumn, Vu::outputColumn } },
            { "peak_frames", Vu::peakFrameCount },
            { "peak_floor", Vu::peakFloorDb },
            { "cal_values", Vu::calValues },
            { "cal_lamps", Vu::calLamps } } },
        { "limits",
          { { "bounds", pictureEditor.limitLamps },
            { "lamps", Limits::lamps },
            { "wheel", Limits::wheel },
            { "thresholds", std::array { Limits::minThreshold, Limits::maxThreshold } } } },
        { "scope",
          { { "bounds", pictureEditor.goniometer },
            { "centre", std::array { Scope::centreX, Scope::centreY } },
            { "radius", Scope::radius },
            { "trace_share", Scope::traceShare },
            { "correlation", Scope::correlation },
            { "correlation_frames", Scope::correlationFrameCount } } },
    };

    // All the output is one line on standard output, so anything else printed there would spoil
    // the JSON.
    std::cout << geometry.text << '\n';
}
