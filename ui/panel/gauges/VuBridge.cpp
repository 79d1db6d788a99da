/*
 * Runs the meter and leaves the drawing and hit areas to one of two looks, chosen by whether both
 * needle strips have frames. A tick reads the feeds, steps the ballistics and repaints if the
 * look's list of visible numbers has changed. Mouse positions are divided by the same scale that
 * paint applies, so both looks work in reference units.
 */
#include "ui/panel/gauges/VuBridge.h"

#include "ui/common/Pictures.h"

namespace
{
using GaugeScales::Vu::calValues;

constexpr juce::uint32 blinkPhaseMs = 200;
// A CAL of -17.7 still counts as -18, while one halfway between distant choices matches none.
constexpr float calToleranceDb = 0.5f;

struct Help
{
    const char* picture;
    const char* vector;
};

// In the order of VuBridge::Region.
constexpr std::array<Help, 4> helpTexts { {
    { "The highest peaks of your input, -20 to 0 dBFS. Click to reset.",
      "IN PEAK: the highest peak of your input, in dBFS. The rail is where the tubes start to clip the dips. "
      "Click to reset." },
    { "The highest peaks of the output, -20 to 0 dBFS. Click to reset.",
      "OUT PEAK: the highest peak of the output, in dBFS. The number flashes on an over. Click to reset." },
    { "Which input level reads 0 VU. Loud modern mixes pin the needles at -18, so pick a higher one.",
      "CAL: which input level reads 0 VU. Loud modern mixes pin the needles at -18, so click to step up until they "
      "swing around mid-scale. Right-click steps back." },
    { "PROGRAM, the black needle, is your input. AIR, the red needle, is the output. "
      "Red on black means the levels match.",
      "VU BRIDGE: PROGRAM, the black needle, is your input. AIR, the red needle, is the output. "
      "When red sits on black the levels match." },
} };
} // namespace

// The members are initialised in the order of their declaration, so feeds is filled before calDb
// and railDb read from it.
VuBridge::VuBridge (Feeds meterFeeds)
    : feeds (std::move (meterFeeds)),
      calDb (readFeed (feeds.getCal, calValues.front())),
      railDb (readFeed (feeds.railLevel))
{
}

void VuBridge::loadImages()
{
    input.needleFrames = loadFilmstrip (Picture::vuInputNeedle);
    input.columnFrames = loadFilmstrip (Picture::inputPeakColumn);
    input.holdFrames = loadFilmstrip (Picture::inputPeakHold);
    output.needleFrames = loadFilmstrip (Picture::vuOutputNeedle);
    output.columnFrames = loadFilmstrip (Picture::outputPeakColumn);
    output.holdFrames = loadFilmstrip (Picture::outputPeakHold);
    calLampFrames = loadFilmstrip (Picture::greenLamp);
    repaint();
}

void VuBridge::tick (juce::uint32 now)
{
    // Read first, because both needles are stepped against this calibration.
    calDb = readFeed (feeds.getCal, calValues.front());
    railDb = readFeed (feeds.railLevel);

    input.needle.step (readFeed (feeds.levelIn), calDb);
    output.needle.step (readFeed (feeds.levelOut), calDb);
    // The peak feeds report the largest sample since their last call, so another call elsewhere
    // would take peaks away from this one.
    input.peaks.step (readFeed (feeds.peakIn), now);
    output.peaks.step (readFeed (feeds.peakOut), now);
    // On from 0 to 199 ms, off from 200 to 399, and so on.
    blinkPhaseOn = now / blinkPhaseMs % 2 == 0;

    repaintIfChanged();
}

void VuBridge::repaintIfChanged()
{
    // The picture list has 7 numbers and the vector list 11, so a change of look always counts as
    // a change.
    const auto appearance = hasPictureLook() ? getPictureAppearance() : getVectorAppearance();

    if (std::exchange (lastDrawn, appearance) != appearance)
        repaint();
}

float VuBridge::getScale() const noexcept
{
    return referenceScale (*this, hasPictureLook() ? PanelGeometry::pictureEditor.vuBridge.width : vectorWidth);
}

std::optional<size_t> VuBridge::findCalIndex() const noexcept
{
    for (size_t i = 0; i < calValues.size(); ++i)
        if (std::abs (calDb - calValues[i]) < calToleranceDb)
            return i;

    return {};
}

void VuBridge::setCal (size_t index)
{
    if (feeds.setCal == nullptr)
        return;

    // The value is read back afterwards, so the meter shows what the feed reports and not merely
    // what was asked for.
    feeds.setCal (calValues[index]);
    calDb = readFeed (feeds.getCal, calValues.front());
}

VuBridge::Region VuBridge::findRegion (juce::Point<float> position) const
{
    return hasPictureLook() ? findPictureRegion (position / getScale()) : findVectorRegion (position / getScale());
}

juce::String VuBridge::helpAt (juce::Point<int> position) const
{
    // The region's number is the index, so a change to the order of Region must be made in
    // helpTexts too.
    const auto& help = helpTexts[(size_t) findRegion (position.toFloat())];
    return hasPictureLook() ? help.picture : help.vector;
}

void VuBridge::paint (juce::Graphics& g)
{
    g.addTransform (juce::AffineTransform::scale (getScale()));

    if (hasPictureLook())
        paintSkinned (g);
    else
        paintVectorLook (g);
}

void VuBridge::mouseUp (const juce::MouseEvent& event)
{
    const auto region = findRegion (event.position);

    // The reset uses the clock that tick uses by default, so the ages of the held numbers stay
    // comparable.
    if (region == Region::inputPeaks || region == Region::outputPeaks)
        (region == Region::inputPeaks ? input : output).peaks.reset (juce::Time::getMillisecondCounter());
    else if (region == Region::cal && hasPictureLook())
        clickCalLamp (event.position / getScale());
    else if (region == Region::cal)
        clickCalCaption (event.mods.isRightButtonDown());

    repaintIfChanged();
}
