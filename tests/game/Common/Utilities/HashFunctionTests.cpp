/*
 * Pins the hash functions to fixed numbers, so that a change to the mixing or to the way elements
 * are folded in shows up. HashFunction turns a 32-bit hash into a bounded integer or a float;
 * FixedHash answers a chosen hash, so those conversions can be tried at their extremes. The Wang,
 * double Wang and PCG hashes are run for real.
 */
#include "game/Common/Utilities/PcgHash.h"
#include "game/Common/Utilities/WangDoubleHash.h"
#include "game/Common/Utilities/WangHash.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace Quillon;

namespace {

// A hash that answers a fixed value, to pin down Value and Range.
class FixedHash final : public HashFunction {
public:
    explicit FixedHash(std::uint32_t hash) : _hash(hash) {}
    using HashFunction::GetHash;
    // Both overrides ignore their argument. Declaring them hides the base class's other overloads,
    // which the using-declaration brings back.
    std::uint32_t GetHash(std::span<const int>) const override { return _hash; }
    std::uint32_t GetHash(int) const override { return _hash; }

private:
    std::uint32_t _hash;
};

} // namespace

// Expected values were worked out by hand from the published 32-bit Wang hash.
TEST(WangHash, SeedThreeHashesZeroToTheMixOfTheMixOfThree) {
    const WangHash hash(3);
    EXPECT_EQ(hash.seed, 2278584254u); // mix(3)
    EXPECT_EQ(hash.GetHash(0), 41021378u);
    EXPECT_EQ(hash.GetHash(0), WangHash::Mix(WangHash::Mix(3)));
}

TEST(WangHash, ArraysFoldEveryElementIntoTheSeed) {
    const WangHash hash(3);
    const std::vector<int> data{1, 2, 3};
    EXPECT_EQ(hash.GetHash(7), 1858010499u);
    EXPECT_EQ(hash.GetHash(data), 2196156943u);
    EXPECT_EQ(hash.GetHash(4, 5), 2356395751u);
    EXPECT_EQ(hash.GetHash(1, 2, 3), hash.GetHash(data));
    // With no element there is no mixing step, so the seed itself comes back. PcgHash, which has
    // no such result to give, throws instead.
    EXPECT_EQ(hash.GetHash(std::span<const int>()), hash.seed);
    EXPECT_EQ(WangHash::GetHashOfInt(-1), 1895078355u);
}

TEST(WangDoubleHash, MixesTwiceEverywhere) {
    const WangDoubleHash hash(3);
    const std::vector<int> data{1, 2};
    // This is mix(mix(3)), the number WangHash with seed 3 gives for zero.
    EXPECT_EQ(hash.seed, 41021378u);
    EXPECT_EQ(hash.GetHash(0), 2223342941u);
    EXPECT_EQ(hash.GetHash(data), 1434791389u);
}

TEST(PcgHash, HashesOneOrTwoIntegers) {
    const PcgHash hash;
    const std::vector<int> three{1, 2, 99};
    const std::vector<int> one{-5};
    EXPECT_EQ(hash.GetHash(0, 0), 4283197386u);
    EXPECT_EQ(hash.GetHash(1, 2), 968051712u);
    EXPECT_EQ(hash.GetHash(-5), 2080469464u);
    EXPECT_EQ(hash.GetHash(one), hash.GetHash(-5));
    // An array hashes by its first two elements, so the 99 has no effect.
    EXPECT_EQ(hash.GetHash(three), hash.GetHash(1, 2));
    EXPECT_THROW(hash.GetHash(std::span<const int>()), std::invalid_argument);
}

TEST(HashFunction, RangeTakesTheHashModuloTheSpan) {
    struct Case {
        std::uint32_t hash;
        int min;
        int max;
        int expected;
    };
    // The result is min plus the hash modulo (max - min): 4294967295 mod 2147483647 is 1, and 25
    // mod 10 is 5, giving 15 or -5. In the last case the span is 4294967295, too large for an int,
    // so it has to be computed unsigned.
    for (auto [hash, min, max, expected] :
         {Case{0xFFFFFFFFu, 0, 2147483647, 1}, Case{2147483646u, 0, 2147483647, 2147483646},
          Case{2147483647u, 0, 2147483647, 0}, Case{25u, 10, 20, 15}, Case{25u, -10, 0, -5},
          Case{0xFFFFFFFFu, -2147483647 - 1, 2147483647, -2147483647 - 1}}) {
        EXPECT_EQ(FixedHash(hash).Range(min, max, 0), expected)
            << hash << " in [" << min << ", " << max << ")";
    }
    // Equal bounds give a span of zero, and a modulo by zero is undefined.
    EXPECT_THROW(FixedHash(1).Range(4, 4, 0), std::invalid_argument);
}

TEST(HashFunction, RangeUpToTheLargestIntNeverReachesIt) {
    const WangHash hash(3);
    for (int d = 0; d < 2000; ++d) {
        const int value = hash.Range(0, 2147483647, d);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 2147483647);
    }
    EXPECT_EQ(hash.Range(0, 2147483647, 0), 41021378);
}

TEST(HashFunction, ValuesStayBelowOne) {
    EXPECT_FLOAT_EQ(FixedHash(0).Value(0), 0.f);
    EXPECT_FLOAT_EQ(FixedHash(0x80000000u).Value(0), 0.5f);
    // As a float this hash rounds up to 2^32, so simply dividing by 2^32 would give exactly 1.
    EXPECT_LT(FixedHash(0xFFFFFFFFu).Value(0), 1.f);
    EXPECT_FLOAT_EQ(FixedHash(0x80000000u).Range(2.f, 4.f, 1, 2), 3.f);
}
