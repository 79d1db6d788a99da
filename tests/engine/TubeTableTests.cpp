/*
 * Checks the shipped tube table point by point against a plain one, which is itself first held to
 * figures worked out independently, and then checks the shape of its curves.
 */
#include "engine/TubeTable.h"
#include "tests/support/plain/PlainTubeTable.h"

#include <gtest/gtest.h>

namespace
{
using t519::stage::TubeTable;

double valueAt (int plane, int point, double mismatch)
{
    // Each point stores its value without mismatch, then the amount that a full mismatch adds, and
    // what lies between is a straight blend.
    const auto* values = TubeTable::shared().data() + plane * TubeTable::planeStride + point * TubeTable::pointStride;
    return values[0] + mismatch * values[1];
}

TEST (TubeTable, AgreesAtEveryPointWithBisectionWhichAgreesWithAnIndependentCalculation)
{
    const auto& plain = t519::plain::TubeTable::shared();

    struct Figures
    {
        double input, matched, fullBias, mismatched;
    };

    // These figures tie down the plain table, without which the comparison below could pass with
    // both tables wrong.
    for (const auto& figures :
         { Figures { 0.1, 0.099961, 0.058672, 0.098610 }, Figures { 0.5, 0.495975, 0.419290, 0.509946 },
           Figures { 1.0, 0.946342, 0.881919, 0.982783 }, Figures { 2.0, 1.226703, 1.215823, 1.250002 } })
    {
        EXPECT_NEAR (plain.lookup (figures.input, 0.0, 0.0), figures.matched, 1.0e-5);
        EXPECT_NEAR (plain.lookup (figures.input, 1.0, 0.0), figures.fullBias, 1.0e-5);
        EXPECT_NEAR (plain.lookup (figures.input, 0.0, 1.0), figures.mismatched, 1.0e-5);
    }

    // The 4097 points run from -4 to 4 in steps of 1/512, so point 2048 is input 0 and point 2560
    // is input 1. The five planes are bias 0 to 1 in quarters.
    for (int plane = 0; plane < 5; ++plane)
        for (const auto mismatch : { 0.0, 1.0 })
            for (int point = 0; point <= 4096; ++point)
                ASSERT_NEAR (valueAt (plane, point, mismatch),
                             plain.lookup (point / 512.0 - 4.0, plane / 4.0, mismatch), 1.0e-9)
                    << "plane " << plane << ", point " << point << ", mismatch " << mismatch;
}

TEST (TubeTable, EveryCurveRisesThroughExactlyZero)
{
    for (int plane = 0; plane < 5; ++plane)
        for (const auto mismatch : { 0.0, 1.0 })
        {
            // Exactly zero, with no tolerance, so that silence stays silence.
            EXPECT_EQ (valueAt (plane, 2048, mismatch), 0.0);

            for (int point = 0; point < 4096; ++point)
                ASSERT_LT (valueAt (plane, point, mismatch), valueAt (plane, point + 1, mismatch))
                    << plane << ", " << point;
        }
}
} // namespace
