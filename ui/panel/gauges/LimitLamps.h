#pragma once

#include "ui/common/Filmstrip.h"
#include "ui/panel/gauges/GaugeSupport.h"

#include <array>
#include <optional>

/** The lamps NEG. WARN (0), NEG. LIMIT (1), 125% MOD (2) and L-R LIMIT (3), and the wheel that sets NEG. WARN. */
class LimitLamps final : public juce::Component
{
public:
    static constexpr size_t numLamps = GaugeScales::Limits::lamps.size();

    struct Sources
    {
        /** Each says whether its limit was met since it was last asked. */
        std::array<std::function<bool()>, numLamps> lampLit;

        /** In percent. */
        std::function<float()> readThreshold;
        std::function<void (float)> writeThreshold;
    };

    explicit LimitLamps (Sources);

    /** Called with a lamp's number in every tick in which its source reports an event. */
    std::function<void (int)> onLampLit;

    /** Changes to the picture look, unless the lamp's or the wheel's picture is missing. */
    void loadImages();

    /** Also follows a threshold that changed elsewhere, as when the host restores a state. */
    void tick (juce::uint32 now = juce::Time::getMillisecondCounter());

    /** In mono L-R LIMIT is not drawn, polled or explained. */
    void setMono (bool shouldBeMono);

    void setThreshold (int percent);
    int getThreshold() const noexcept { return threshold; }
    bool isLit (size_t lamp) const noexcept { return holdUntil[lamp].has_value(); }

    /** Empty away from the lamps and the wheel. */
    juce::String helpAt (juce::Point<int>) const;

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

private:
    struct Layout;

    bool hasPictureLook() const noexcept { return ! ledFrames.isEmpty() && ! wheelFrames.isEmpty(); }
    size_t countLampsInUse() const noexcept { return mono ? numLamps - 1 : numLamps; }
    const Layout& getLayout() const noexcept;
    bool isOnWheel (juce::Point<float>) const;
    void followThreshold();
    void paintPictureLook (juce::Graphics&) const;
    void paintVectorLook (juce::Graphics&) const;

    Sources sources;
    Filmstrip ledFrames, wheelFrames;
    std::array<std::optional<juce::uint32>, numLamps> holdUntil;
    bool mono = false;
    int threshold = GaugeScales::Limits::maxThreshold;
    int dragStartThreshold = threshold;
};
