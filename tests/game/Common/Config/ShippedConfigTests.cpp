/*
 * Loads the shipped config map from the source tree's assets and checks that it merges variant A
 * over GameConfiguration and gives GameConfiguration itself without a cohort.
 */
#include "game/Common/Config/ABTestConfigMap.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace Quillon {
namespace {

TEST(ShippedConfiguration, TheConfigMapLoadsWithVariantAOverTheGameConfiguration) {
    SceneManager scenes(QUILLON_SOURCE_DIR "/assets");
    auto map = std::dynamic_pointer_cast<ABTestConfigMap>(scenes.assets().GetConfig("ABTestConfigMap"));
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->forceDefault);
    ASSERT_TRUE(map->defaultConfig);
    EXPECT_EQ(map->defaultConfig->assetName(), "GameConfiguration");
    // A variant added to the shipped map needs this count raised.
    ASSERT_EQ(map->variants.size(), 1u);
    EXPECT_EQ(map->variants[0]->assetName(), "A");
    EXPECT_EQ(map->GetGameConfig("")->assetName(), "GameConfiguration");
    EXPECT_EQ(map->GetGameConfig("A")->assetName(), "A");
}

} // namespace
} // namespace Quillon
