/*
 * Checks the table of layer names and the bit masks built from it. The table is reached through
 * static functions and outlives a single test, so names set in one place stay until they are
 * changed or Physics::Reset restores the built-in ones.
 */
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Quillon {
namespace {

TEST(LayerMask, NamesLayersBothWaysAndBuildsMasksFromNames) {
    LayerMask::SetLayerName(8, "Enemy");
    LayerMask::SetLayerName(9, "Ground");

    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 8);
    // Unknown names give -1 instead of an error, so a caller must check before shifting by the
    // result.
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(9), "Ground");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_EQ(LayerMask::GetMask("Enemy", "Ground"), (1 << 8) | (1 << 9));
    // A name without a layer adds no bit to the mask.
    EXPECT_EQ(LayerMask::GetMask("Enemy", "Nowhere"), 1 << 8);
    EXPECT_EQ(LayerMask::GetMask(), 0);

    // An empty string takes the name away again.
    LayerMask::SetLayerName(9, "");
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), -1);
    EXPECT_THROW(LayerMask::SetLayerName(32, "Sky"), std::out_of_range);
}

TEST(LayerMask, AFreshPhysicsWorldHasTheBuiltInNamesOnly) {
    LayerMask::SetLayerName(8, "Enemy");
    LayerMask::SetLayerName(0, "Floor");
    Physics::Reset();
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("Floor"), -1);
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    EXPECT_EQ(LayerMask::GetMask("UI"), 1 << 5);
}

} // namespace
} // namespace Quillon
