#pragma once

#include "ui/common/Filmstrip.h"
#include "ui/panel/gauges/VectorDial.h"

/** What the four square meters share: a needle that eases towards its value, as a picture or on a vector dial.

    Like every gauge it has no timer and never sees the processor: the editor gives it feeds and calls its tick.
*/
class NeedleGauge : public juce::Component
{
public:
    /** Changes to the picture look, unless the needle's picture is missing. */
    void loadImages();

    /** Where the needle stands, in the unit of the printed scale. */
    float getShown() const noexcept { return shown; }

    void paint (juce::Graphics&) final;

protected:
    /** The dial must outlive the gauge. */
    NeedleGauge (const VectorDial&, float startValue);

    /** Closes a share of the distance to the target, and repaints if that shows. */
    void moveNeedle (float target, float share);

    bool hasPictureLook() const noexcept { return ! frames.isEmpty(); }

    /** In the dial's reference units. */
    virtual void paintVectorLook (juce::Graphics&);

private:
    int getNeedleStep() const noexcept;

    const VectorDial& dial;
    Filmstrip frames;
    float shown;
};
