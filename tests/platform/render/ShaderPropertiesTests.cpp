/*
 * Checks that shader property names and their integer ids map to each other both ways, with
 * positive ids.
 */
#include "platform/render/ShaderProperties.h"

#include <gtest/gtest.h>

#include <set>

namespace Quillon {
namespace {

TEST(ShaderProperties, ANameKeepsOneIdAndEveryNameItsOwn) {
    const int tint = ShaderProperties::PropertyToID("_TestTint");
    const int glow = ShaderProperties::PropertyToID("_TestGlow");
    EXPECT_GT(tint, 0);
    EXPECT_GT(glow, 0);
    EXPECT_NE(tint, glow);
    // The name is put together at run time, so the id must depend on the characters and not on the
    // address of a literal.
    EXPECT_EQ(ShaderProperties::PropertyToID(std::string("_Test") + "Tint"), tint);
    EXPECT_EQ(ShaderProperties::NameOf(tint), "_TestTint");
    EXPECT_EQ(ShaderProperties::NameOf(glow), "_TestGlow");
}

TEST(ShaderProperties, AnIdNeverHandedOutNamesNothing) {
    for (int id : {0, -1, 1 << 30}) {
        EXPECT_EQ(ShaderProperties::NameOf(id), "") << id;
    }
}

} // namespace
} // namespace Quillon
