/*
 * Checks how a cohort name turns into a game configuration: the map looks for a variant whose name
 * matches and lays its overrides over a copy of the default, or hands back the default itself.
 * Assets are built in memory and compared by address, so a test can tell an original from a
 * replacement. Lookup by type inside a configuration and the control group name check are tested
 * separately, without the fixture.
 */
#include "game/Common/Config/ABTestConfigMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Quillon {
namespace {

// The classes are empty because the tests depend on type identity alone; MergeTunedEnemyConfig
// derives from MergeEnemyConfig to tell exact matching from matching by base class.
class MergeEnemyConfig : public ConfigAsset {};
class MergeTunedEnemyConfig : public MergeEnemyConfig {};
class MergePlayerConfig : public ConfigAsset {};
class MergeCameraConfig : public ConfigAsset {};

template <class T>
std::shared_ptr<T> Asset(const std::string& name) {
    auto asset = std::make_shared<T>();
    asset->assetName(name);
    return asset;
}

// A null pointer gives an empty entry, which the exact type test uses as an override.
ConfigRef<ConfigAsset> AsEntry(std::shared_ptr<ConfigAsset> asset) {
    return ConfigRef<ConfigAsset>(std::move(asset));
}

// A default configuration "Default" of enemy and player configuration, and variants B (another
// enemy configuration) and Camera (a type the default does not hold).
class ABTestMerge : public ::testing::Test {
protected:
    ABTestMerge() {
        defaultConfig->configs = {AsEntry(defaultEnemy), AsEntry(defaultPlayer)};
        variantB->overrides = {AsEntry(enemyB)};
        variantCamera->overrides = {AsEntry(Asset<MergeCameraConfig>("CameraX"))};
        map.defaultConfig = defaultConfig;
        map.variants = {variantB, variantCamera};
    }

    std::shared_ptr<MergeEnemyConfig> defaultEnemy = Asset<MergeEnemyConfig>("Enemy");
    std::shared_ptr<MergePlayerConfig> defaultPlayer = Asset<MergePlayerConfig>("Player");
    std::shared_ptr<MergeEnemyConfig> enemyB = Asset<MergeEnemyConfig>("EnemyB");
    std::shared_ptr<GameConfiguration> defaultConfig = Asset<GameConfiguration>("Default");
    std::shared_ptr<ConfigVariant> variantB = Asset<ConfigVariant>("B");
    std::shared_ptr<ConfigVariant> variantCamera = Asset<ConfigVariant>("Camera");
    ABTestConfigMap map;
};

TEST_F(ABTestMerge, WithoutACohortTheDefaultItselfIsChosen) {
    EXPECT_EQ(map.CurrentVariant(""), nullptr);
    EXPECT_EQ(map.GetGameConfig(""), defaultConfig);
}

TEST_F(ABTestMerge, ACohortWithoutAVariantGivesTheDefault) {
    EXPECT_EQ(map.CurrentVariant("Z"), nullptr);
    EXPECT_EQ(map.GetGameConfig("Z"), defaultConfig);
    EXPECT_EQ(map.GetGameConfig("b"), defaultConfig) << "names match exactly";
}

TEST_F(ABTestMerge, AVariantReplacesTheEntryOfTheSameTypeInACopyNamedAfterIt) {
    // The default [Enemy, Player] with the override EnemyB gives [EnemyB, Player]: the replacement
    // keeps position 0, Player is shared rather than cloned, and the default keeps Enemy.
    std::shared_ptr<GameConfiguration> merged = map.GetGameConfig("B");
    ASSERT_NE(merged, defaultConfig);
    EXPECT_EQ(merged->assetName(), "B");
    ASSERT_EQ(merged->configs.size(), 2u);
    EXPECT_EQ(merged->configs[0].get(), enemyB.get());
    EXPECT_EQ(merged->configs[1].get(), defaultPlayer.get());
    EXPECT_EQ(merged->GetConfig<MergeEnemyConfig>(), enemyB.get());
    EXPECT_EQ(defaultConfig->configs[0].get(), defaultEnemy.get()) << "the default is left as it was";
}

TEST_F(ABTestMerge, AnOverrideOfATypeTheDefaultDoesNotHoldHasNoEffect) {
    // A copy named Camera is still made although its entries do not differ from the default's;
    // CameraX is dropped, not appended.
    std::shared_ptr<GameConfiguration> merged = map.GetGameConfig("Camera");
    EXPECT_EQ(merged->assetName(), "Camera");
    ASSERT_EQ(merged->configs.size(), 2u);
    EXPECT_EQ(merged->configs[0].get(), defaultEnemy.get());
    EXPECT_EQ(merged->configs[1].get(), defaultPlayer.get());
    EXPECT_EQ(merged->GetConfig<MergeCameraConfig>(), nullptr);
}

TEST_F(ABTestMerge, OverridesMatchByExactTypeNotByBaseType) {
    auto tuned = Asset<MergeTunedEnemyConfig>("Tuned");
    // Tuned is a MergeEnemyConfig by inheritance but finds no entry of its own type, and the empty
    // override is passed over, so [Enemy, Player] comes through unchanged.
    variantB->overrides = {AsEntry(tuned), AsEntry(nullptr)};
    std::shared_ptr<GameConfiguration> merged = map.GetGameConfig("B");
    EXPECT_EQ(merged->configs[0].get(), defaultEnemy.get()) << "a derived type is another type";
    EXPECT_EQ(merged->configs.size(), 2u);
}

TEST_F(ABTestMerge, ForceDefaultIgnoresTheCohortButGetGameConfigurationDoesNot) {
    map.forceDefault = true;
    EXPECT_EQ(map.GetGameConfig("B"), defaultConfig);
    // forceDefault acts in GetGameConfig only; GetGameConfiguration still merges B and yields
    // EnemyB.
    EXPECT_EQ(map.GetGameConfiguration("B")->GetConfig<MergeEnemyConfig>(), enemyB.get());
}

TEST(GameConfiguration, GetConfigFindsTheFirstEntryOfATypeOrOfADerivedType) {
    GameConfiguration config;
    auto tuned = Asset<MergeTunedEnemyConfig>("Tuned");
    auto plain = Asset<MergeEnemyConfig>("Plain");
    // Lookup accepts derived types, unlike merging, and order decides: Tuned stands before Plain,
    // so asking for the base type finds Tuned.
    config.configs = {AsEntry(tuned), AsEntry(plain)};
    EXPECT_EQ(config.GetConfig<MergeEnemyConfig>(), tuned.get());
    EXPECT_EQ(config.GetConfig<MergeTunedEnemyConfig>(), tuned.get());
    EXPECT_EQ(config.GetConfig<MergePlayerConfig>(), nullptr);
}

TEST(GameConfiguration, SetConfigReplacesTheFirstEntryOfTheTypeOrAppends) {
    GameConfiguration config;
    auto first = Asset<MergeEnemyConfig>("First");
    auto second = Asset<MergeEnemyConfig>("Second");
    auto player = Asset<MergePlayerConfig>("Player");
    config.SetConfig(first);
    config.SetConfig(player);
    // This call finds First at index 0 and replaces it there, giving [Second, Player]; the two
    // earlier calls found no match and appended.
    config.SetConfig(second);
    ASSERT_EQ(config.configs.size(), 2u);
    EXPECT_EQ(config.configs[0].get(), second.get());
    EXPECT_EQ(config.configs[1].get(), player.get());
}

TEST(ABTestConfigMap, IsControlGroupLooksForControlAnywhereCaseSensitively) {
    struct Case {
        const char* name;
        bool control;
    };
    for (auto [name, control] : {Case{"Control", true},
                                 {"B_Control", true},
                                 {"ControlGroup2", true},
                                 {"control", false},
                                 {"B", false},
                                 {"", false}}) {
        EXPECT_EQ(ABTestConfigMap::IsControlGroup(name), control) << name;
    }
}

} // namespace
} // namespace Quillon
