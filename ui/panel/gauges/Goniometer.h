#pragma once

#include "ui/common/Filmstrip.h"
#include "ui/panel/gauges/GaugeSupport.h"
#include "ui/panel/gauges/ScopeScreen.h"

#include <memory>
#include <optional>

class ScopeLineRenderer;

/** The round scope: X-Y DOTS, X-Y LINE or TRANSFER, and under the X-Y views a correlation meter.

    It lets clicks through to the editor, which changes the view.
*/
class Goniometer final : public juce::Component
{
public:
    /** pullScope copies the ring's ScopeTrace::numPairs interleaved pairs and returns the slot for the next pair. */
    explicit Goniometer (std::function<int (float*)> pullScope);
    ~Goniometer() override;

    /** Returns the ScopeMode of the ring's pairs and writes how many of them are valid. Without it all are. */
    std::function<int (int&)> freshFrames;

    /** Changes to the picture look, unless the correlation meter's picture is missing. */
    void loadImages();

    /** The view is TRANSFER in mono or with transferView, else X-Y LINE with lineView, else X-Y DOTS. Each repaints
        only on a change.
    */
    void setMono (bool);
    void setTransferView (bool);
    void setLineView (bool);

    void update();

    /** Whether a point in this component's coordinates lies on the scope's round screen. */
    bool isOnScreen (juce::Point<float>) const;

    juce::String helpAt (juce::Point<int>) const;
    const ScopeTrace& getTrace() const noexcept { return trace; }

    void paint (juce::Graphics&) override;

private:
    /** What is drawn, as numbers that change only when the eye could tell. */
    struct Appearance
    {
        int oldestValid = 0, correlationStep = 0;

        // These stay 0 while the whole trace is one spot in the middle.
        int zoomStep = 0;
        std::uint64_t samples = 0;

        bool operator== (const Appearance&) const = default;
    };

    bool hasPictureLook() const noexcept { return ! correlationFrames.isEmpty(); }
    bool showsTransfer() const noexcept { return mono || transferView; }
    float getScale() const noexcept;

    /** In reference units. */
    ScopeScreen scopeGeometry() const noexcept;

    int getModeNeeded() const noexcept;
    int countValidFrames() const;
    int getCorrelationFrame() const noexcept;
    Appearance getAppearance() const noexcept;
    void setViewFlag (bool& flag, bool newValue);

    // GoniometerPaint.cpp
    void paintVectorFace (juce::Graphics&) const;
    void paintDots (juce::Graphics&) const;
    void paintMidSideCross (juce::Graphics&) const;
    void paintVectorCorrelation (juce::Graphics&) const;

    std::function<int (float*)> pullScope;
    ScopeTrace trace;
    Filmstrip correlationFrames;
    bool mono = false, transferView = false, lineView = false;
    std::optional<Appearance> lastDrawn;

    // Exists only while X-Y LINE is shown.
    std::unique_ptr<ScopeLineRenderer> lineRenderer;
};
