/*
 * Checks an int wrapper that holds its value under a random mask: the value reads back exactly,
 * while the masked form differs between instances and from the plain number. Masks come from the
 * shared Random state, so each test seeds it to make its results repeatable.
 */
#include "game/Common/Storage/SecureInt.h"
#include "platform/app/Random.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>

namespace Quillon {
namespace {

TEST(SecureInt, ReadsBackEveryValueItWasGivenIncludingTheExtremes) {
    Random::InitState(7);
    for (int value : {0, 1, -1, 42, -42, INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1}) {
        SecureInt secure(value);
        EXPECT_EQ(secure.Value(), value);
        // The XOR always changes the value, so an assignment that kept the old one would be
        // noticed.
        secure = value ^ 0x5a5a5a5a;
        EXPECT_EQ(static_cast<int>(secure), value ^ 0x5a5a5a5a);
        const SecureInt copy = secure;
        EXPECT_EQ(copy.Value(), secure.Value()) << value;
    }
}

TEST(SecureInt, TwoInstancesOfOneValueAreMaskedDifferentlyAndNeitherHoldsThePlainValue) {
    for (std::uint32_t seed : {1u, 2u, 12345u}) {
        Random::InitState(seed);
        const SecureInt first(1000);
        const SecureInt second(1000);
        const SecureInt copy = first;
        EXPECT_NE(first.masked(), second.masked()) << "seed " << seed;
        EXPECT_NE(first.masked(), copy.masked()) << "a copy draws its own mask";
        EXPECT_NE(first.masked(), std::bit_cast<std::uint32_t>(1000));
        EXPECT_EQ(second.Value(), 1000);
        EXPECT_EQ(copy.Value(), 1000);
    }
}

TEST(SecureInt, TheSameSeedMasksTheSameWay) {
    Random::InitState(99);
    const std::uint32_t first = SecureInt(5).masked();
    // Seeding again restarts the sequence; otherwise the second object would draw the next mask.
    Random::InitState(99);
    EXPECT_EQ(SecureInt(5).masked(), first);
}

} // namespace
} // namespace Quillon
