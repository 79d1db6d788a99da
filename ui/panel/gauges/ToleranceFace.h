#pragma once

#include "ui/panel/gauges/NeedleGauge.h"

/** A small dial that shows where a parameter stands against its green, amber and red zones. */
class ToleranceFace final : public NeedleGauge
{
public:
    enum class Kind
    {
        depth,
        mismatch
    };

    ToleranceFace (Kind, std::function<float()> getValue);

    void tick();

private:
    std::function<float()> getValue;
    float minValue;
};
