/*
 * Checks the arithmetic of EffectiveKillTarget on plain numbers, without a level.
 */
#include "game/Features/Enemies/StageSpawnCapacity.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Quillon::Testing {
namespace {

TEST(StageSpawnCapacity, TheKillsThatEndAStageAreItsTargetOrWhatItCanDeployWhicheverIsLess) {
    struct Case {
        float proportion;
        int killTarget;
        int spawnPointLimitSum;
        int expected;
    };
    // The result is the least of the target, the target times the proportion and the limit sum: 10
    // * 2 = 20 with limits of 7 gives 7. A negative target, a negative proportion and NaN give 0,
    // and 1e30 * 10, far beyond an int, still gives the target.
    for (const Case& c : {Case{1.0f, 10, 30, 10},
                          {0.5f, 4, 30, 2},
                          {2.0f, 10, 12, 10},
                          {2.0f, 10, 7, 7},
                          {1.0f, 10, kNoSpawnPointLimit, 10},
                          {0.0f, 10, 30, 0},
                          {1.0f, -3, 30, 0},
                          {-1.0f, 10, 30, 0},
                          {std::nanf(""), 10, 30, 0},
                          {1e30f, 10, kNoSpawnPointLimit, 10}}) {
        EXPECT_EQ(EffectiveKillTarget(c.proportion, c.killTarget, c.spawnPointLimitSum), c.expected)
            << "proportion " << c.proportion << ", kill target " << c.killTarget << ", limits "
            << c.spawnPointLimitSum;
    }
}

} // namespace
} // namespace Quillon::Testing
