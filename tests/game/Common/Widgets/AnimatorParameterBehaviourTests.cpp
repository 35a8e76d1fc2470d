/*
 * Draws values from the random behaviours directly, with no animator involved, and checks ranges,
 * repeats and cooldowns. Tests seed the shared random generator first, so a run gives the same
 * draws each time. The cooldown test passes its times in as arguments and needs no clock.
 */
#include "game/Common/UI/Widgets/AnimatorParameterBehaviours.h"
#include "platform/app/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace Quillon {
namespace {

TEST(SetRandomInt, WithDontRepeatZeroToOneAlternates) {
    Random::InitState(7);
    SetRandomInt behaviour;
    behaviour.min = 0;
    behaviour.max = 1;
    behaviour.dontRepeat = true;
    int previous = behaviour.Draw();
    for (int i = 0; i < 20; ++i) {
        const int next = behaviour.Draw();
        // With two values and no repeats the next draw is forced: after 0 comes 1 - 0 = 1, and
        // after 1 comes 1 - 1 = 0.
        EXPECT_EQ(next, 1 - previous) << "draw " << i;
        previous = next;
    }
}

TEST(SetRandomInt, DrawsTheWholeInclusiveRangeAndASingleValueRangeRepeatsIt) {
    Random::InitState(11);
    SetRandomInt behaviour;
    behaviour.min = 2;
    behaviour.max = 4;
    behaviour.dontRepeat = true;
    std::set<int> seen;
    int previous = behaviour.Draw();
    for (int i = 0; i < 60; ++i) {
        const int next = behaviour.Draw();
        EXPECT_NE(next, previous);
        EXPECT_GE(next, 2);
        EXPECT_LE(next, 4);
        seen.insert(next);
        previous = next;
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));

    // Repeats are still forbidden here, but a range of one value leaves no other choice, so Draw
    // must return 5 again.
    behaviour.min = 5;
    behaviour.max = 5;
    EXPECT_EQ(behaviour.Draw(), 5);
    EXPECT_EQ(behaviour.Draw(), 5);
}

TEST(SetRandomRanges, UpsideDownRangesAreReadTheRightWayRound) {
    Random::InitState(3);
    SetRandomInt integer;
    integer.min = 9;
    integer.max = 6;
    SetRandomFloat rounded;
    rounded.min = 3.7f;
    rounded.max = 1.2f;
    rounded.roundToInt = true;
    std::set<float> roundedSeen;
    for (int i = 0; i < 100; ++i) {
        const int value = integer.Draw();
        EXPECT_TRUE(value >= 6 && value <= 9) << value;
        const float r = rounded.Draw();
        EXPECT_EQ(r, std::floor(r));
        roundedSeen.insert(r);
    }
    // The results are rounded down: 1.2 can give 1, while 3.7 gives 3 and never 4.
    EXPECT_EQ(roundedSeen, (std::set<float>{1.0f, 2.0f, 3.0f}));
}

TEST(SetRandomWeightedFloatWithCooldown, GivesTheDefaultWithinTheCooldownOfAPickOtherThanIt) {
    Random::InitState(5);
    auto weights = std::make_shared<WeightedRandomConfig>();
    weights->weights = {{0.0f, 0}, {1.0f, 1}}; // index 1 always
    SetRandomWeightedFloatWithCooldown behaviour;
    behaviour.weights = ConfigRef<WeightedRandomConfig>(weights);
    behaviour.defaultValue = 0.0f;
    behaviour.cooldown = 5.0f;
    EXPECT_EQ(behaviour.Choose(10.0), 1.0f);
    EXPECT_EQ(behaviour.Choose(12.0), 0.0f);
    EXPECT_EQ(behaviour.Choose(14.9), 0.0f);
    // The pick at 10 starts a cooldown of 5 seconds. At 14.9 only 4.9 have passed, so the default
    // is given; at 15.0 the full 5 have passed and picking resumes.
    EXPECT_EQ(behaviour.Choose(15.0), 1.0f);

    weights->weights = {{0.0f, 1}, {1.0f, 0}}; // index 0 always: the default, which starts no cooldown
    SetRandomWeightedFloatWithCooldown quiet;
    quiet.weights = ConfigRef<WeightedRandomConfig>(weights);
    EXPECT_EQ(quiet.Choose(1.0), 0.0f);
    // The behaviour shares this config, so the new weights apply to its next call. Only half a
    // second has passed, yet 1 is returned, because picking the default did not start a cooldown.
    weights->weights = {{0.0f, 0}, {1.0f, 1}};
    EXPECT_EQ(quiet.Choose(1.5), 1.0f);
}

} // namespace
} // namespace Quillon
