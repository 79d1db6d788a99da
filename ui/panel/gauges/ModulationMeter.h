#pragma once

#include "ui/panel/gauges/NeedleGauge.h"

#include <array>
#include <optional>

/** The MOD. % meter. Its vector look also names each limit lamp for a moment after it lit. */
class ModulationMeter final : public NeedleGauge
{
public:
    /** getValue gives the modulation peak; 1 is 100 %. */
    explicit ModulationMeter (std::function<float()> getValue);

    void tick();

    /** Fades the captions. Call it after every tick. */
    void expireCaptions (juce::uint32 now = juce::Time::getMillisecondCounter());

    /** lamp counts as in LimitLamps; any other number is ignored. */
    void showCaption (int lamp, juce::uint32 now = juce::Time::getMillisecondCounter());

    juce::String helpAt (juce::Point<int>) const;

private:
    struct Caption
    {
        std::optional<juce::uint32> until;
        float alpha = 0.0f;
    };

    void paintVectorLook (juce::Graphics&) override;
    void setCaptionAlpha (Caption&, float alpha);

    /** The reading in percent of the part of the scale under a point. */
    std::optional<float> findReadingAt (juce::Point<int>) const;

    std::function<float()> getValue;
    std::array<Caption, GaugeScales::Limits::lamps.size()> captions;
};
