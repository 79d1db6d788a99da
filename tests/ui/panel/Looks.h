#pragma once

#include "tests/support/TestWindow.h"
#include "ui/common/Pictures.h"

#include <gtest/gtest.h>

#include <optional>

enum class Look
{
    picture,
    vector
};

/** What is built during its life has this look. */
class InLook
{
public:
    explicit InLook (Look look)
    {
        if (look == Look::vector)
            withheld.emplace();
    }

private:
    std::optional<WithheldPictures> withheld;
};

/** Runs each of its cases in both looks. */
class BothLooks : public testing::TestWithParam<Look>
{
protected:
    /** The first in the picture look, the second in the vector look. */
    template <typename Value>
    static Value byLook (Value picture, Value vector)
    {
        return GetParam() == Look::picture ? picture : vector;
    }

private:
    InLook inLook { GetParam() };
};

#define INSTANTIATE_IN_BOTH_LOOKS(Suite)                                                                               \
    INSTANTIATE_TEST_SUITE_P (, Suite, testing::Values (Look::picture, Look::vector),                                  \
                              [] (const auto& test) { return test.param == Look::picture ? "picture" : "vector"; })

/** Whether the window shows what a complete repaint would: false when its content forgot to repaint. */
inline bool isUpToDate (TestWindow& window, juce::Component& content)
{
    const auto shown = window.snapshot();
    content.repaint();
    window.takeRepaints();
    return countDifferentPixels (shown, window.snapshot()) == 0;
}
