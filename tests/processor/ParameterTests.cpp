/*
 * Checks the way between a parameter's value, its text and the host's scale from 0 to 1. Values
 * are set and read back as text, then texts are turned into host values and applied, and finally
 * the middle of the host's scale is compared with the middle of the range. The tables also fix the
 * rounding, the limits and the handling of text that is no number.
 */
#include "tests/support/ProcessorTest.h"

using Parameters = test::ProcessorTest;

TEST_F (Parameters, AreShownInTheirOwnUnits)
{
    // Bias shows volts along two straight lines that meet at 25: from 0 to 25 it falls from +8 to
    // 0, and from there to 100 it falls to -12. Values that round to zero carry no minus sign, and
    // mix drops a decimal of zero.
    const struct
    {
        const char* id;
        float value;
        const char* text;
    } cases[] {
        { ParamIDs::depth, 0.5f, "0.50" },       { ParamIDs::drive, 24.0f, "24.00" },
        { ParamIDs::drive, -0.000005f, "0.00" }, { ParamIDs::inputTrim, -3.5f, "-3.50" },
        { ParamIDs::sag, 12.34f, "12.3" },       { ParamIDs::bias, 0.0f, "+8.0 V" },
        { ParamIDs::bias, 12.5f, "+4.0 V" },     { ParamIDs::bias, 25.0f, "0.0 V" },
        { ParamIDs::bias, 25.2f, "0.0 V" },      { ParamIDs::bias, 100.0f, "-12.0 V" },
        { ParamIDs::mix, 0.0f, "0% D" },         { ParamIDs::mix, 49.97f, "50% D" },
        { ParamIDs::mix, 49.9f, "49.9% D" },     { ParamIDs::bypass, 1.0f, "On" },
        { ParamIDs::dumpInfo, 1.0f, " " },
    };

    for (const auto& [id, value, text] : cases)
    {
        set (id, value);
        EXPECT_EQ (processor.apvts.getParameter (id)->getCurrentValueAsText(), text) << id << " at " << value;
    }
}

// A comma is a decimal comma where it is the only one, between digits, and there is no point.
TEST_F (Parameters, TakeTypedNumbersAndStayPutForAnyOtherText)
{
    // Lies within the range of each knob that has to stay put, so an unchanged value can be told
    // from a reset or clipped one.
    constexpr float before = 7.0f;

    const struct
    {
        const char* id;
        const char* text;
        float value;
    } cases[] {
        { ParamIDs::drive, " -3.456 dB", -3.46f }, { ParamIDs::drive, "+.5", 0.5f },
        { ParamIDs::drive, "99", 24.0f },          { ParamIDs::drive, "0", 0.0f },
        { ParamIDs::depth, "0.49", 0.5f },         { ParamIDs::mix, "30% D", 30.0f },
        { ParamIDs::bias, "+4.0 V", 12.5f },       { ParamIDs::bias, "0", 25.0f },
        { ParamIDs::bias, "-20", 100.0f },         { ParamIDs::bias, "10", 0.0f },
        { ParamIDs::drive, "abc", before },        { ParamIDs::drive, "", before },
        { ParamIDs::drive, "-.", before },         { ParamIDs::sag, "nan", before },
        { ParamIDs::sag, "1e999", before },        { ParamIDs::bias, "V", before },
        { ParamIDs::mix, "% D", before },          { ParamIDs::drive, "3,5", 3.5f },
        { ParamIDs::drive, "-2,25 dB", -2.25f },   { ParamIDs::drive, "1,000", 1.0f },
        { ParamIDs::depth, " 0,75 ", 0.75f },      { ParamIDs::bias, "-6,0 V", 62.5f },
        { ParamIDs::mix, "30,5% D", 30.5f },       { ParamIDs::drive, "3,5,6", 3.0f },
        { ParamIDs::drive, "3,5.2", 3.0f },        { ParamIDs::drive, "5,", 5.0f },
        { ParamIDs::drive, "3 ,5", 3.0f },         { ParamIDs::drive, ",5", before },
        { ParamIDs::drive, "-,5", before },
    };

    for (const auto& [id, text, value] : cases)
    {
        set (id, before);
        auto* parameter = processor.apvts.getParameter (id);
        // The text gives a host value from 0 to 1, which is applied in any case. For text that is
        // no number it therefore has to be the current value.
        parameter->setValueNotifyingHost (parameter->getValueForText (text));
        EXPECT_EQ (get (id), value) << id << " given '" << text << "'";
    }
}

TEST_F (Parameters, LieLinearlyOnTheHostsScale)
{
    processor.apvts.getParameter (ParamIDs::drive)->setValueNotifyingHost (0.5f);
    processor.apvts.getParameter (ParamIDs::depth)->setValueNotifyingHost (0.5f);

    // Halfway between -40 and 24 is -8, and halfway between 0.5 and 0.95 is 0.725.
    EXPECT_EQ (get (ParamIDs::drive), -8.0f);
    EXPECT_EQ (get (ParamIDs::depth), 0.725f);
}
