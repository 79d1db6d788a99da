#pragma once

#include "ui/common/Filmstrip.h"
#include "ui/panel/gauges/GaugeSupport.h"
#include "ui/panel/gauges/VuBallistics.h"

#include <optional>
#include <vector>

/** The twin VU meter: black for the input and red for the output, with their peak columns and the CAL choice. */
class VuBridge final : public juce::Component
{
public:
    /** Any of them may be empty. */
    struct Feeds
    {
        /** Linear RMS. */
        std::function<float()> levelIn {}, levelOut {};

        /** The level that reads 0 VU, in dBFS. */
        std::function<float()> getCal {};
        std::function<void (float)> setCal {};

        /** The largest sample since the last call. */
        std::function<float()> peakIn {}, peakOut {};

        /** The input level at which the tubes begin to clip the negative peaks, in dBFS. */
        std::function<float()> railLevel {};
    };

    /** What the meter shows for the input or for the output. */
    struct Side
    {
        VuNeedle needle;
        PeakTracker peaks;
        Filmstrip needleFrames, columnFrames, holdFrames;
    };

    explicit VuBridge (Feeds);

    /** Changes to the picture look, unless a needle's picture is missing. */
    void loadImages();

    void tick (juce::uint32 now = juce::Time::getMillisecondCounter());
    juce::String helpAt (juce::Point<int>) const;

    /** How far up a peak column a level reaches, 0 to 1. */
    static float columnShare (float db) noexcept
    {
        return std::clamp (1.0f - db / GaugeScales::Vu::peakFloorDb, 0.0f, 1.0f);
    }

    const Side& getInput() const noexcept { return input; }
    const Side& getOutput() const noexcept { return output; }

    void paint (juce::Graphics&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    enum class Region
    {
        inputPeaks,
        outputPeaks,
        cal,
        dial
    };

    /** Everything that a look draws, each as a number that changes only when the eye could tell. */
    using Appearance = std::vector<int>;

    static constexpr float vectorWidth = 196.0f;

    bool hasPictureLook() const noexcept { return ! input.needleFrames.isEmpty() && ! output.needleFrames.isEmpty(); }
    bool isOverFlashOn() const noexcept { return blinkPhaseOn && output.peaks.getNumber() >= 0.0f; }
    float getScale() const noexcept;
    Region findRegion (juce::Point<float>) const;
    std::optional<size_t> findCalIndex() const noexcept;
    void setCal (size_t index);
    void repaintIfChanged();

    // VuBridgePictureLook.cpp
    Appearance getPictureAppearance() const;
    Region findPictureRegion (juce::Point<float>) const;
    void clickCalLamp (juce::Point<float>);
    void paintSkinned (juce::Graphics&) const;

    // VuBridgeVectorLook.cpp
    Appearance getVectorAppearance() const;
    Region findVectorRegion (juce::Point<float>) const;
    void clickCalCaption (bool backwards);
    void paintVectorLook (juce::Graphics&) const;

    Feeds feeds;
    Side input, output;
    Filmstrip calLampFrames;
    float calDb, railDb;
    bool blinkPhaseOn = false;
    Appearance lastDrawn;
};
