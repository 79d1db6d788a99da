/*
 * Feeds the fade hand-made clock times and checks the alpha it returns, first for a control in use
 * and then for a change alone.
 */
#include "ui/panel/ReadOutFade.h"

#include <gtest/gtest.h>

TEST (ReadOutFade, FadesInHoldsAndFadesOutFromWhereverItIs)
{
    // The rows fit a rise of 1.0 in 125 ms and, after a hold of 50 ms, a fall of 1.0 in 500 ms: 50
    // ms of use give 0.4, and 300 ms after release leave 1 - 250 / 500 = 0.5.
    const struct
    {
        std::uint32_t ms;
        bool inUse;
        float alpha;
    } steps[] {
        { 0, false, 0.0f },    { 100, true, 0.0f },   { 150, true, 0.4f },   { 225, true, 1.0f },
        { 5000, false, 1.0f }, { 5050, false, 1.0f }, { 5300, false, 0.5f }, { 5300, true, 0.5f },
        { 5325, true, 0.7f },  { 5325, false, 0.7f }, { 5475, false, 0.5f }, { 5800, false, 0.0f },
    };

    // The second run crosses the counter's wrap.
    for (const std::uint32_t start : { 0u, 0xffffff80u })
    {
        ReadOutFade fade;

        for (const auto& step : steps)
            EXPECT_NEAR (fade.update (step.inUse, start + step.ms), step.alpha, 1.0e-4f) << step.ms;
    }
}

TEST (ReadOutFade, AChangeAloneShowsItForAMoment)
{
    ReadOutFade fade;
    fade.noteChange (1000);
    fade.update (false, 1000);

    EXPECT_GT (fade.update (false, 1033), 0.2f);
    EXPECT_GT (fade.update (false, 1066), 0.2f);
    EXPECT_EQ (fade.update (false, 1700), 0.0f);
}
