/*
 * Checks the easing curves as pure functions from progress to value, along with the conversion
 * between curves and their names. One table of curves drives the checks that must hold for all of
 * them, the end points and the name round trip. Selected curves are then compared with values
 * worked out by hand.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Quillon;

namespace {
// Kept by hand: a curve missing here is skipped by the loops below without any failure.
constexpr Ease kEveryEase[] = {
    Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};
} // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease ease : kEveryEase) {
        // The ends are where a tween starts and lands, so an offset here would show as a jump.
        EXPECT_NEAR(EvaluateEase(ease, 0.f), 0.f, 1e-5f) << EaseName(ease);
        EXPECT_NEAR(EvaluateEase(ease, 1.f), 1.f, 1e-5f) << EaseName(ease);
    }
}

TEST(Ease, CurvesHaveTheirTextbookValuesHalfWay) {
    struct Case {
        Ease ease;
        float expected;
    };
    // For the power curves the In value is 0.5 to the power, and Out is 1 minus that: cubic gives
    // 0.125 and 0.875. The InOut curves meet at 0.5 by symmetry.
    for (auto [ease, expected] : {Case{Ease::Linear, 0.5f},
                                  {Ease::InQuad, 0.25f},
                                  {Ease::OutQuad, 0.75f},
                                  {Ease::InOutQuad, 0.5f},
                                  {Ease::InCubic, 0.125f},
                                  {Ease::OutCubic, 0.875f},
                                  {Ease::InOutCubic, 0.5f},
                                  {Ease::InQuint, 0.03125f},
                                  {Ease::OutQuint, 0.96875f},
                                  {Ease::InSine, 1.f - std::sqrt(0.5f)},
                                  {Ease::OutSine, std::sqrt(0.5f)},
                                  {Ease::InOutSine, 0.5f}}) {
        EXPECT_NEAR(EvaluateEase(ease, 0.5f), expected, 1e-5f) << EaseName(ease);
    }
    // The first half of this curve is 4t³, so a quarter of the way gives 0.0625. The half-way
    // value alone would not tell it from other symmetric curves.
    EXPECT_NEAR(EvaluateEase(Ease::InOutCubic, 0.25f), 4.f * 0.25f * 0.25f * 0.25f, 1e-6f);
}

TEST(Ease, ElasticOutOvershootsAndSettles) {
    float highest = 0.f;
    // Samples 0 to 1 in steps of 0.01, both ends included, to find the peak.
    for (int i = 0; i <= 100; ++i) {
        highest = std::max(highest, EvaluateEase(Ease::OutElastic, i / 100.f));
    }
    // The peak must pass the target by over a fifth, and by 0.9 the swing must have died down to
    // within 0.01.
    EXPECT_GT(highest, 1.2f);
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.9f), 1.f, 0.01f);
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRefused) {
    for (Ease ease : kEveryEase) {
        EXPECT_EQ(ParseEase(EaseName(ease)), ease);
    }
    EXPECT_EQ(ParseEase("OutQuint"), Ease::OutQuint);
    // Names are case sensitive, and an unknown or empty one gives no value instead of falling back
    // to some curve.
    EXPECT_FALSE(ParseEase("outquint").has_value());
    EXPECT_FALSE(ParseEase("").has_value());
}
