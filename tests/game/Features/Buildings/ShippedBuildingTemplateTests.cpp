/*
 * Instantiates the building templates from the asset folder in a small level and checks them at
 * rest, under attack, and in play when they die. The fixture places them inside the world's load
 * callback, under the sector's own parents, and names them, so the tests can find them by scene
 * path. Entities give a building's state, while child objects such as the bars or the blood are
 * read straight from the scene. Tests that need running behaviour call Play first and then advance
 * by seconds or frames.
 */
#include "BuildingTestWorld.h"

#include "game/Features/Buildings/CivilianBehaviour.h"
#include "game/Features/Buildings/GateBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/TemplateRef.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

// The shipped templates placed in a one-sector level: a hideout, a defensive structure and a gate
// under the sector, a civilian beside it (with the enemy bodies, under no binding).
class ShippedBuildingTemplates : public ::testing::Test {
protected:
    void SetUp() override {
        // Enemies E0 to E3 stand in the hideout's damage box.
        world.Load(
            BuildingLevel{{{}}, {{1, 0.5f, 0}, {-1, 0.5f, 0}, {0, 0.5f, 1}, {0, 0.5f, -1}}}, [&](Scene&) {
                Transform& hideouts = world.world.Find("Board/Sectors/Sector0/Hideouts").transform();
                Transform& structures = world.world.Find("Board/Sectors/Sector0/Structures").transform();
                SceneManager& scenes = world.world.scenes();
                // These names are part of the paths the tests look up; renaming one here breaks
                // the lookups below.
                scenes.Instantiate(TemplateRef("Hideout"), &hideouts).name("Hideout");
                scenes.Instantiate(TemplateRef("DefensiveStructure"), &structures).name("Wall");
                // The gate stands 40 units off along x, well clear of the enemies placed around
                // the origin.
                SceneObject& gate = scenes.Instantiate(TemplateRef("Gate"), &structures);
                gate.name("Gate");
                gate.transform().position({40, 0, 0});
                scenes.Instantiate(TemplateRef("Civilian"), &world.world.Find("Enemies").transform())
                    .name("Civilian");
            });
    }

    BuildingTestWorld world{QUILLON_SOURCE_DIR "/assets"};
};

TEST_F(ShippedBuildingTemplates, AreBuildingsOfTheirSectorWithHealthADamageBoxAndCounts) {
    struct Case {
        const char* path;
        bool hideout;
    };
    for (const Case& c : {Case{"Board/Sectors/Sector0/Hideouts/Hideout", true},
                          {"Board/Sectors/Sector0/Structures/Wall", false},
                          {"Board/Sectors/Sector0/Structures/Gate", false}}) {
        GameEntity& building = world.EntityAt(c.path);
        EXPECT_TRUE(building.isBuilding()) << c.path;
        EXPECT_EQ(building.isHideout(), c.hideout) << c.path;
        EXPECT_GT(building.health().value, 0.0f) << c.path;
        EXPECT_EQ(building.maxHealth().value, building.health().value) << c.path;
        EXPECT_EQ(building.targetingEnemiesCount().value, 0) << c.path;
        EXPECT_EQ(building.attackingEnemiesCount().value, 0) << c.path;
        EXPECT_GT(building.buildingDamageBox().halfExtents.x, 0.0f) << c.path;
        EXPECT_EQ(building.sectorId().goe->Entity(), &world.Sector(0)) << c.path;
        // The DamageBox collider is expected to be switched off, while the entity still carries a
        // box with a size.
        EXPECT_FALSE(world.world.Get<BoxCollider>(std::string(c.path) + "/DamageBox").enabled()) << c.path;
        EXPECT_EQ(world.world.Find(std::string(c.path) + "/Arrival").layer(), GameLayers::Route) << c.path;
    }
    EXPECT_EQ(world.Sector(0).sectorAliveHideouts().list->size(), 1u);
    // The wall and the gate both count as defensive structures; the hideout accounts for the
    // single entry in the other list.
    EXPECT_EQ(world.Sector(0).sectorDefensiveStructures().list.size(), 2u);
}

TEST_F(ShippedBuildingTemplates, TheHideoutFallsToItsAttackersAndLosesTheRound) {
    GameEntity& hideout = world.EntityAt("Board/Sectors/Sector0/Hideouts/Hideout");
    world.Play();
    for (int k = 0; k < 4; ++k) {
        world.Target(world.Enemy(k), hideout);
    }
    // Four attackers share the work, so the time is health over four times one enemy's damage per
    // second, plus 0.1 seconds of slack. With health 100 and 5 damage per second each it would be
    // 100 / 20 + 0.1 = 5.1 seconds.
    world.RunSeconds(hideout.health().value / (4 * world.enemyConfig.enemyDamagePerSec) + 0.1f);
    EXPECT_EQ(hideout.attackingEnemiesCount().value, 0);
    EXPECT_TRUE(hideout.isDead());
    EXPECT_EQ(world.result(), GameResult::Failure);
    EXPECT_EQ(world.state(), GameState::GameOver);
}

TEST_F(ShippedBuildingTemplates, TheGateClosesInPlayAndOpensWhenItDiesAndTheCivilianBleedsWhenItDies) {
    auto& gate = world.world.Get<GateBehaviour>("Board/Sectors/Sector0/Structures/Gate");
    ASSERT_FALSE(gate.obstacles().empty());
    EXPECT_FALSE(gate.obstacles().front()->enabled());
    world.Play();
    world.RunFrames(1);
    EXPECT_TRUE(gate.obstacles().front()->enabled());

    // The flag is set directly, with no damage dealt, so just the reaction to death is under test.
    world.EntityAt("Board/Sectors/Sector0/Structures/Gate").isDead(true);
    world.EntityAt("Enemies/Civilian").isDead(true);
    world.RunFrames(2);
    EXPECT_FALSE(gate.obstacles().front()->enabled());
    EXPECT_FALSE(world.world.Find("Board/Sectors/Sector0/Structures/Gate/Solid").activeSelf());
    EXPECT_EQ(world.world.Get<Animator>("Board/Sectors/Sector0/Structures/Gate/Bars").currentStateName(),
              "Open");
    EXPECT_TRUE(world.world.Get<ParticleSystem>("Enemies/Civilian/Blood").IsAlive());
    EXPECT_FALSE(world.world.Find("Enemies/Civilian/Body").activeSelf());
}

} // namespace
} // namespace Quillon::Testing
