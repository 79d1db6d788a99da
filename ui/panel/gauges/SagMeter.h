#pragma once

#include "ui/panel/gauges/NeedleGauge.h"

/** The PLATE kV meter. */
class SagMeter final : public NeedleGauge
{
public:
    /** getSag gives the supply's relative drop; 0 is none. */
    explicit SagMeter (std::function<float()> getSag);

    void tick();

private:
    std::function<float()> getSag;
};
