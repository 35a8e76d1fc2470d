/*
 * Checks how enemy routes are turned into navigation paths and how enemies use them, with faulty
 * as well as sound level data. Most tests build a small route world, enter gameplay so that the
 * path generators fill their lists, then step an enemy along the route elements. A generator holds
 * agents and the paths computed by them, and an enemy refers to one of those paths by shared
 * pointer. The last test loads the real assets instead, to check the configured generator
 * template.
 */
#include "EnemyRouteWorld.h"

#include "game/Features/Enemies/EnemyPathQueries.h"
#include "platform/navigation/NavMeshPath.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

ApplicationSettings ShippedAssetSettings() {
    ApplicationSettings settings = SceneTestWorld::DefaultSettings();
    // The macro is a string literal, so the compiler joins it with the suffix into one path to the
    // assets in the source tree.
    settings.assetRoot = QUILLON_SOURCE_DIR "/assets";
    return settings;
}

TEST(RouteData, APathWithoutItsBuildingIsReportedAndNeverHandedOut) {
    RouteLayout layout;
    layout.routeHasBuilding = false;
    EnemyRouteWorld level(layout);
    const std::vector<std::string> errors = level.world.log().errors();
    // Exactly one error is wanted, so the fault must not be reported again by later stages. The
    // name and the message are searched for separately, which leaves the rest of the wording free.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Route"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(" path has not target building"), std::string::npos) << errors[0];
    EXPECT_FALSE(IsUsablePath(level.Route()));
    // The route is still in the spawn's list, so the draw has to pass over it and return null when
    // nothing usable is left.
    EXPECT_EQ(DrawUsablePath(level.Spawn().enemyPaths().list), nullptr);
    EXPECT_TRUE(level.EntityAt("Routes/Route/P0").navPathGenerator().agents.empty()) << "no segments made";
}

TEST(RouteData, AMissingOrAgentlessPathGeneratorTemplateIsReportedByName) {
    struct Case {
        const char* generatorTemplate;
        const char* message;
    };
    // The first case leaves the template name empty; the second names a template that exists but
    // lacks the agent.
    for (const Case& c : {Case{"", "EnemyConfig.navPathGeneratorTemplate is not set"},
                          Case{"Plain", "the template \"Plain\" has no NavMeshAgent"}}) {
        RouteLayout layout;
        layout.generatorTemplate = c.generatorTemplate;
        EnemyRouteWorld level(layout);
        // Other errors may be logged as well, so it is enough that one of them contains the
        // message.
        bool reported = false;
        for (const std::string& error : level.world.log().errors()) {
            reported = reported || error.find(c.message) != std::string::npos;
        }
        EXPECT_TRUE(reported) << c.message;
        EXPECT_TRUE(level.EntityAt("Routes/Route/P0").navPathGenerator().agents.empty());
    }
}

TEST(RouteData, PathIndicesOutsideTheRouteAskForNothing) {
    // The route's last index is 2, so 3 is the first value past the end; -1 and 1000 cover the
    // other side and a distant value.
    for (int index : {-1, 3, 1000}) {
        EnemyRouteWorld level;
        level.Play();
        GameEntity& enemy = level.SpawnEnemy({-16, 0, 0});
        level.world.RunFixedSteps(1);
        // Kept to compare identity afterwards: the enemy must still hold this very path object,
        // not an equal one computed anew.
        const std::shared_ptr<const NavMeshPath> path = enemy.navPath().instance;
        enemy.ReplaceCurrentPathPoint(index);
        enemy.sceneObject().instance->transform().position({4, 0, 0}); // into P1, far from its end
        level.world.RunFixedSteps(2);
        EXPECT_EQ(enemy.currentPathPoint().index, index);
        EXPECT_EQ(enemy.navPath().instance, path) << "index " << index;
        EXPECT_TRUE(level.world.log().errors().empty());
    }
}

TEST(RouteData, OnlyNonEmptyValidPathsOfTheGeneratorAgentsAreKept) {
    EnemyRouteWorld level;
    // A designer agent that stands off the navmesh computes nothing.
    SceneObject& stray =
        level.world.scenes().CreateObject("Stray", &level.world.Find("HQ/Agents").transform());
    stray.transform().position({100, 0, 100});
    NavMeshAgent& agent = stray.AddComponent<NavMeshAgent>();
    EXPECT_FALSE(agent.SetDestination({14, 0, 0}));
    // The generator now has a failing agent beside its own working one, so a single stored path
    // shows that the failed result was dropped.
    level.Building().navPathGenerator().agents.push_back(&agent);
    level.Play();
    // Taken by reference, so the last check sees the list as it stands after the second entry into
    // gameplay.
    auto& paths = level.Building().navPathGenerator().paths;
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_FALSE(paths.front()->corners().empty());
    EXPECT_NE(paths.front()->status(), NavMeshPathStatus::PathInvalid);

    // Gameplay again (after a pause, say): the hidden agents hold nothing, nothing is added.
    level.gameStateService->SetState(GameState::MainMenu);
    // A step in the menu state lets the systems see that gameplay was left before it is entered
    // again.
    level.world.RunFixedSteps(1);
    level.Play();
    EXPECT_EQ(paths.size(), 1u);
}

TEST(RouteData, AnElementWithoutStoredPathsSendsEnemiesStraightToItAndBackToItAfterALure) {
    RouteLayout layout;
    layout.spawn = {-40, 0, 0}; // off the navmesh: the first segment's generator finds no path
    EnemyRouteWorld level(layout);
    level.Play();
    ASSERT_TRUE(level.EntityAt("Routes/Route/P0").navPathGenerator().paths.empty());
    ASSERT_EQ(level.EntityAt("Routes/Route/P1").navPathGenerator().paths.size(), 1u);

    GameEntity& enemy = level.SpawnEnemy({-16, 0, 0});
    level.world.RunFixedSteps(1);
    NavMeshAgent& agent = *enemy.navAgent().instance;
    // The component is present although its path is null, so code that reads it must check the
    // instance as well as the component.
    ASSERT_TRUE(enemy.hasNavPath());
    EXPECT_EQ(enemy.navPath().instance, nullptr) << "nothing stored to return to";
    // The destination is the end of the first segment, compared on the ground plane with half a
    // unit of slack.
    EXPECT_LT(Ground2d(agent.destination(), {-6, 0, 0}), 0.5f);

    // Lured away and released: it asks for its segment again.
    enemy.ReplaceAttackTarget(&level.Building());
    level.InNextStep([&] { enemy.ReplaceEnemyDestinationRequest(glm::vec3{-16, 0, 10}); });
    level.world.RunFixedSteps(1);
    EXPECT_LT(Ground2d(agent.destination(), {-16, 0, 10}), 0.5f);
    enemy.RemoveAttackTarget();
    level.InNextStep([&] { enemy.isRetractNavPathRequest(true); });
    level.world.RunFixedSteps(1);
    // Without a stored path to go back to, the release has to set the segment's end as the
    // destination again, the same point as before the lure.
    EXPECT_LT(Ground2d(agent.destination(), {-6, 0, 0}), 0.5f);

    ASSERT_TRUE(level.RunUntil([&] { return enemy.hasAttackTarget(); }));
    // Index 2 is the last one, so the enemy went on through the remaining segments after the one
    // that had no stored path.
    EXPECT_EQ(enemy.currentPathPoint().index, 2);
}

TEST(RouteData, PrecomputedPathsAreSharedByTheirEnemiesAndFreedWhenTheLevelsEntitiesGo) {
    EnemyRouteWorld level;
    level.Play();
    GameEntity& enemy = level.SpawnEnemy({-16, 0, 0});
    level.world.RunFixedSteps(1);
    // A weak pointer watches the path without keeping it alive; a shared one would itself stop the
    // final expiry.
    const std::weak_ptr<const NavMeshPath> path = enemy.navPath().instance;
    ASSERT_FALSE(path.expired());
    EXPECT_EQ(path.lock(), level.EntityAt("Routes/Route/P0").navPathGenerator().paths.front())
        << "not a copy";
    // A level change: bodies back to the pool, the level scene unloaded, the Game context reset.
    level.pool->Clean();
    // Cleaning the pool takes away the enemies' bodies only. The path goes once the scene and the
    // entities holding it are gone too.
    EXPECT_FALSE(path.expired()) << "the element still holds it";
    level.world.scenes().UnloadScene(*level.world.scenes().GetSceneByName("Level"));
    level.contexts.game->Reset();
    EXPECT_TRUE(path.expired());
}

TEST(RouteData, TheShippedEnemyConfigNamesAPathGeneratorWithANavigationAgent) {
    SceneTestWorld world(ShippedAssetSettings());
    auto config = std::dynamic_pointer_cast<EnemyConfig>(world.assets().GetConfig("EnemyConfig"));
    // The cast gives null both for a missing config and for one of another type, so this must stop
    // the test before the pointer is used.
    ASSERT_NE(config, nullptr);
    ASSERT_FALSE(config->navPathGeneratorTemplate.empty());
    EXPECT_NE(config->navPathGeneratorTemplate.get().GetComponent<NavMeshAgent>(), nullptr);
}

} // namespace
} // namespace Quillon::Testing
