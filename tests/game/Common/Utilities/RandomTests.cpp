/*
 * Checks the XorShift sequence, the ranges and values a generator derives from Next, and how
 * weights become an index. A weighted pick takes Next modulo the sum of the weights and looks up
 * the entry that owns this roll. ScriptedRandom feeds in chosen numbers for exact results, while
 * seeded generators check the frequencies over thousands of picks.
 */
#include "game/Common/Utilities/WeightedRandomConfig.h"
#include "game/Common/Utilities/XorShift.h"
#include "platform/app/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Quillon;

namespace {

// Answers the numbers it was given, in order.
class ScriptedRandom final : public RandomNumberGenerator {
public:
    explicit ScriptedRandom(std::vector<std::uint32_t> numbers) : _numbers(std::move(numbers)) {}
    // `at` throws once the script is used up, so a test that draws more numbers than it lists
    // fails.
    std::uint32_t Next() override { return _numbers.at(_next++); }

private:
    std::vector<std::uint32_t> _numbers;
    std::size_t _next = 0;
};

WeightedRandomConfig WeightsOf(std::initializer_list<int> weights) {
    WeightedRandomConfig config;
    for (int weight : weights) {
        // The size is read before the push, so an entry's value is its own index.
        config.weights.push_back({static_cast<float>(config.weights.size()), weight});
    }
    return config;
}

} // namespace

TEST(XorShift, GivesMarsagliasPublishedSequence) {
    XorShift random(2463534242u);
    EXPECT_EQ(random.Next(), 723471715u);
    EXPECT_EQ(random.Next(), 2497366906u);
    EXPECT_EQ(random.Next(), 2064144800u);
    EXPECT_EQ(random.state, 2064144800u);
}

TEST(RandomNumberGenerator, RangesAndValuesComeFromNext) {
    ScriptedRandom random({25, 25, 0x80000000u, 0xFFFFFFFFu, 0x80000000u});
    // 25 mod 10 is 5, plus the minimum 10. The five calls use up the five scripted numbers in
    // order.
    EXPECT_EQ(random.Range(10, 20), 15);
    EXPECT_EQ(random.Range(3, 3), 28); // an empty range: Next() plus min
    EXPECT_FLOAT_EQ(random.Value(), 0.5f);
    EXPECT_LT(random.Value(), 1.f);
    // Half of the span of 2, added to -1, gives 0.
    EXPECT_FLOAT_EQ(random.Range(-1.f, 1.f), 0.f);
}

TEST(WeightedRandomConfig, WeightsOneAndThreeGiveIndexZeroForRollZeroAndOneAfter) {
    const WeightedRandomConfig config = WeightsOf({1, 3});
    EXPECT_EQ(config.sum(), 4);
    struct Case {
        int roll;
        int index;
    };
    // The running sums are 1 and 4; a roll belongs to the first entry whose running sum exceeds
    // it.
    for (auto [roll, index] : {Case{0, 0}, {1, 1}, {2, 1}, {3, 1}}) {
        EXPECT_EQ(config.IndexOfRoll(roll), index) << "roll " << roll;
    }
    ScriptedRandom random({4, 5, 7});
    EXPECT_EQ(config.GetRandomIndex(random), 0); // 4 mod 4 = 0
    // 5 mod 4 is 1 and 7 mod 4 is 3, both within the second entry's rolls 1 to 3.
    EXPECT_EQ(config.GetRandomIndex(random), 1);
    EXPECT_EQ(config.GetRandomIndex(random), 1);
}

TEST(WeightedRandomConfig, ASeededPickFollowsTheWeights) {
    const WeightedRandomConfig config = WeightsOf({1, 3, 0, 4});
    XorShift random(12345u);
    std::vector<int> counts(4, 0);
    for (int i = 0; i < 8000; ++i) {
        ++counts[static_cast<std::size_t>(config.GetRandomIndex(random))];
    }
    // The weights add up to 8, so 8000 picks give about 1000 per unit of weight. The tolerances
    // exceed three standard deviations; a weight of zero must never be picked.
    EXPECT_NEAR(counts[0], 1000, 100);
    EXPECT_NEAR(counts[1], 3000, 150);
    EXPECT_EQ(counts[2], 0);
    EXPECT_NEAR(counts[3], 4000, 150);
}

TEST(WeightedRandomConfig, PicksFromTheSeededEngineRandomRepeatAndFollowTheWeights) {
    const WeightedRandomConfig config = WeightsOf({1, 3});
    auto draw = [&](std::uint32_t seed) {
        // Reseeding puts the shared generator back to the same start, which is what makes the
        // second draw equal the first.
        Random::InitState(seed);
        std::vector<int> picks;
        for (int i = 0; i < 4000; ++i) {
            picks.push_back(config.GetRandomIndex());
        }
        return picks;
    };
    const std::vector<int> first = draw(7);
    EXPECT_EQ(draw(7), first);
    EXPECT_NEAR(std::count(first.begin(), first.end(), 1), 3000, 150);
    EXPECT_EQ(WeightedRandomConfig().GetRandomIndex(), 0);
}

TEST(WeightedRandomConfig, WithoutWeightsTheIndexIsZero) {
    XorShift random(1u);
    EXPECT_EQ(WeightedRandomConfig().GetRandomIndex(random), 0);
    // Weights that add up to zero leave nothing to take a modulo by, so the index is 0.
    EXPECT_EQ(WeightsOf({0, 0}).GetRandomIndex(random), 0);
    // A roll past the sum of 2 belongs to no entry and also falls back to 0.
    EXPECT_EQ(WeightsOf({2}).IndexOfRoll(5), 0);
}
