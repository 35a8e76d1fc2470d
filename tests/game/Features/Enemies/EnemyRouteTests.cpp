/*
 * Checks how enemies follow a route of path points to a building, by running the route systems
 * headlessly and reading entity state between fixed steps. Each test builds its own
 * EnemyRouteWorld, calls Play to enter Gameplay, spawns bodies from the pool, then steps until the
 * state of interest appears. Entities hold the progress: the current path point index, the stored
 * path, the attack target and the counters on stage, spawn and building. Requests go through
 * InNextStep, while components and flags are set directly between steps.
 */
#include "EnemyRouteWorld.h"

#include "game/Features/Enemies/EnemyPathQueries.h"
#include "platform/navigation/NavMeshPath.h"

#include <gtest/gtest.h>

#include <set>

namespace Quillon::Testing {
namespace {

// Compares pointers, not corners, so an equal path computed separately does not count. An element
// with no stored paths gives false.
bool IsStoredOn(GameEntity& element, const std::shared_ptr<const NavMeshPath>& path) {
    for (const auto& stored : element.navPathGenerator().paths) {
        if (stored == path) {
            return true;
        }
    }
    return false;
}

TEST(EnemyRoutes, TwoPathPointsGiveThreeSegmentsEachStoredOnTheElementItEndsAt) {
    EnemyRouteWorld level;
    struct Case {
        const char* element;
        glm::vec3 from;
        glm::vec3 to;
    };
    // The default layout spawns at x = -16, has points at -6 and 4 and the building at 14. Each
    // segment starts where the previous one ends, so two points give three segments of 10 units.
    const Case cases[] = {{"Routes/Route/P0", {-16, 0, 0}, {-6, 0, 0}},
                          {"Routes/Route/P1", {-6, 0, 0}, {4, 0, 0}},
                          {"HQ", {4, 0, 0}, {14, 0, 0}}};
    // The world's constructor has already run two frames in MainMenu, so the agents exist here,
    // but no path is stored until Play.
    for (const Case& c : cases) {
        EXPECT_EQ(level.EntityAt(c.element).navPathGenerator().agents.size(), 1u) << c.element;
        EXPECT_TRUE(level.EntityAt(c.element).navPathGenerator().paths.empty())
            << "kept on entering Gameplay";
    }
    level.Play();
    for (const Case& c : cases) {
        auto& generator = level.EntityAt(c.element).navPathGenerator();
        // An assertion rather than an expectation, because front() below needs at least one path.
        ASSERT_EQ(generator.paths.size(), 1u) << c.element;
        const NavMeshPath& path = *generator.paths.front();
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
        // Height is ignored and half a unit is tolerated, since corners lie on the navmesh and
        // need not match the element's position exactly.
        EXPECT_LT(Ground2d(path.corners().front(), c.from), 0.5f) << c.element;
        EXPECT_LT(Ground2d(path.corners().back(), c.to), 0.5f) << c.element;
        EXPECT_FALSE(generator.root->activeSelf()) << "generators are hidden in play";
    }
}

TEST(EnemyRoutes, AnEnemyWalksAtTheConfiguredSpeedTimesItsKindsFactor) {
    EnemyRouteWorld level;
    level.Play();
    GameEntity& plain = level.SpawnEnemy({-16, 0, 0});
    // Two units to the side of the first body, more than the 0.8 at which two agents of radius 0.4
    // would touch.
    GameEntity& slow = level.SpawnEnemy({-16, 0, 2});
    slow.ReplaceEnemySpeedFactor(0.5f);
    level.world.RunFixedSteps(1);
    ASSERT_TRUE(plain.isMoving() && slow.isMoving());
    EXPECT_EQ(plain.navAgent().instance->speed(), level.enemyConfig.enemySpeed);
    // With the fixture's speed of 6 and a factor of 0.5 this is exactly 3, so comparing floats for
    // equality works.
    EXPECT_EQ(slow.navAgent().instance->speed(), level.enemyConfig.enemySpeed * 0.5f);
}

TEST(EnemyRoutes, AnEnemyWalksItsRouteSegmentBySegmentOnSharedPathsAndTargetsTheBuilding) {
    EnemyRouteWorld level;
    level.Play();
    GameEntity& enemy = level.SpawnEnemy({-16, 0, 0});
    level.world.RunFixedSteps(1);
    EXPECT_TRUE(enemy.isMoving());
    EXPECT_EQ(enemy.navAgent().instance->speed(), level.enemyConfig.enemySpeed);

    const char* elements[] = {"Routes/Route/P0", "Routes/Route/P1", "HQ"};
    std::vector<int> indices;
    bool everyPathShared = true;
    // The lambda runs before each fixed step, so it samples the enemy on the way and not only at
    // the end. An index is recorded only when it differs from the last one, which turns many
    // samples into the sequence 0, 1, 2.
    ASSERT_TRUE(level.RunUntil([&] {
        if (indices.empty() || indices.back() != enemy.currentPathPoint().index) {
            indices.push_back(enemy.currentPathPoint().index);
        }
        // Index 2 is one past the last path point and stands for the building. The cap keeps the
        // lookup inside the three-entry array.
        const int index = std::min(enemy.currentPathPoint().index, 2);
        everyPathShared = everyPathShared && enemy.hasNavPath() &&
                          IsStoredOn(level.EntityAt(elements[index]), enemy.navPath().instance);
        return enemy.hasAttackTarget();
    }));
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(everyPathShared) << "each segment is a path stored on the element it heads for";
    EXPECT_EQ(enemy.attackTarget().instance.Get(), &level.Building());
    EXPECT_EQ(level.Building().targetingEnemiesCount().value, 1);
    // Gives RecycleInvalidEnemiesSystem 60 more steps in which it could take back an enemy that
    // has stopped at its target.
    level.world.RunFixedSteps(60);
    EXPECT_EQ(level.EnemyCount(), 1) << "an enemy with a target is not stuck";
}

TEST(EnemyRoutes, GroundEnemiesWalkOnceStartedAndUndergroundOnesOnlyOnceTheyAreSetMoving) {
    EnemyRouteWorld level;
    level.Play();
    GameEntity& ground = level.SpawnEnemy({-16, 0, 0});
    GameEntity& underground = level.SpawnEnemy({-16, 0, 3}, nullptr, true);
    level.world.RunFixedSteps(3);
    EXPECT_TRUE(ground.isMoving());
    EXPECT_EQ(ground.navAgent().instance->speed(), 6.0f);
    EXPECT_FALSE(underground.isMoving());
    EXPECT_EQ(underground.navAgent().instance->speed(), 0.0f);
    EXPECT_TRUE(underground.hasNavPath()) << "it has its segment while it waits";
    EXPECT_LT(Ground2d(underground.sceneObject().instance->transform().position(), {-16, 0, 3}), 1e-3f)
        << "it stands still";

    underground.isMoving(true); // risen
    level.world.RunFixedSteps(1);
    EXPECT_EQ(underground.navAgent().instance->speed(), 6.0f);
}

TEST(EnemyRoutes, ContactsWithElementsAnEnemyDoesNotHeadForChangeNothing) {
    struct Case {
        const char* entered;
        int index;
        bool lured;
        int expectedIndex;
        bool targetsBuilding;
    };
    // With two path points, index 0 heads for P0, 1 for P1 and 2 for HQ. Of these contacts only
    // two change anything: P0 at index 0 moves the index to 1, and HQ at index 2 makes the
    // building the target.
    const Case cases[] = {
        {"Routes/Route/P1", 0, false, 0, false}, // a later path point
        {"Routes/Route/P0", 0, false, 1, false}, // its current one
        {"Routes/Route/P0", 0, true, 0, false},  // lured off its route
        {"HQ", 0, false, 0, false},              // its building, too early
        {"Far0", 2, false, 2, false},            // a building that is not its target
        {"HQ", 2, false, 2, true},               // its target
    };
    for (const Case& c : cases) {
        RouteLayout layout;
        // One onward entry is what creates the building Far0, used below both as a lure and as a
        // wrong building.
        layout.onward = {{14, 0, 14}};
        EnemyRouteWorld level(layout);
        level.Play();
        // Starts at z = -20, well away from the element triggers, so that the only contact is the
        // one the case stages.
        GameEntity& enemy = level.SpawnEnemy({-16, 0, -20});
        enemy.ReplaceCurrentPathPoint(c.index);
        if (c.lured) {
            enemy.ReplaceAttackTarget(&level.EntityAt("Far0"));
        }
        level.world.RunFixedSteps(1);
        // Stops the agent before the body is placed inside the trigger, so that walking does not
        // carry it into another element.
        enemy.navAgent().instance->speed(0.0f);
        enemy.sceneObject().instance->transform().position(
            level.world.Find(c.entered).transform().position());
        level.world.RunFixedSteps(2);
        EXPECT_EQ(enemy.currentPathPoint().index, c.expectedIndex) << c.entered << " at index " << c.index;
        EXPECT_EQ(enemy.hasAttackTarget() && enemy.attackTarget().instance.Get() == &level.Building(),
                  c.targetsBuilding)
            << c.entered << " at index " << c.index;
        // The lured enemy does have a target, but it is Far0, so HQ's count must stay 0 for that
        // case as well.
        EXPECT_EQ(level.Building().targetingEnemiesCount().value, c.targetsBuilding ? 1 : 0);
    }
}

TEST(EnemyRoutes, AtASafeBuildingAnEnemyTakesAnOnwardRouteFromItsStartOrIsRecycledWithoutOne) {
    struct Case {
        std::vector<glm::vec3> onward;
    };
    // The first case offers two onward routes from HQ, the second none, which leaves the enemies
    // nowhere to go.
    for (const Case& c : {Case{{{14, 0, 14}, {14, 0, -14}}}, Case{{}}}) {
        RouteLayout layout;
        layout.onward = c.onward;
        EnemyRouteWorld level(layout);
        level.Building().isSafe(true);
        level.Play();
        std::vector<GameEntity*> enemies;
        // Recycled enemies are detected through these references, which then give null. The raw
        // pointers would not show it, so they serve only to build the references.
        std::vector<EntityRef<GameEntity>> refs;
        for (int i = 0; i < 6; ++i) {
            enemies.push_back(&level.SpawnEnemy({-16, 0, -3.0f + i}));
            refs.emplace_back(enemies.back());
        }
        ASSERT_EQ(level.Stage().stageEnemyCount().value, 6);
        std::set<std::string> routesTaken;
        // An enemy is settled once it is gone or follows a path other than the first route. All
        // six must be settled in the same sample.
        ASSERT_TRUE(level.RunUntil([&] {
            int settled = 0;
            for (const EntityRef<GameEntity>& ref : refs) {
                GameEntity* enemy = ref.Get();
                if (enemy == nullptr) {
                    ++settled;
                } else if (enemy->enemyPathId().instance.Get() != &level.Route()) {
                    ++settled;
                    routesTaken.insert(enemy->enemyPathId().instance->sceneObject().instance->name());
                    // Checked in every sample after the switch, not just the first. Onward routes
                    // have no path points, so the index has nothing to advance past and stays 0.
                    EXPECT_EQ(enemy->currentPathPoint().index, 0);
                }
            }
            return settled == 6;
        }));
        if (c.onward.empty()) {
            EXPECT_EQ(level.EnemyCount(), 0) << "every enemy recycled";
            EXPECT_EQ(level.Stage().stageEnemyCount().value, 0);
            EXPECT_EQ(level.Spawn().spawnCount().value, 0);
        } else {
            EXPECT_EQ(level.EnemyCount(), 6);
            EXPECT_EQ(routesTaken, (std::set<std::string>{"Onward0", "Onward1"})) << "drawn among both";
            // Switching routes must leave the stage count alone, whereas recycling lowers both the
            // stage and the spawn count.
            EXPECT_EQ(level.Stage().stageEnemyCount().value, 6);
        }
    }
}

TEST(EnemyRoutes, FiveEnemiesArrivingTogetherAtARoutesEndAreAllRecycled) {
    EnemyRouteWorld level;
    level.Building().isSafe(true);
    level.Play();
    for (int i = 0; i < 5; ++i) {
        // Neighbours stand about 0.58 apart (0.3 in x, 0.5 in z), closer than two agent radii of
        // 0.4, so the group travels crowded and reaches the end nearly at once.
        level.SpawnEnemy({-16.0f + 0.3f * (i % 2), 0, -1.0f + 0.5f * i});
    }
    ASSERT_TRUE(level.RunUntil([&] { return level.EnemyCount() == 0; }));
    EXPECT_EQ(level.Stage().stageEnemyCount().value, 0);
    EXPECT_EQ(level.Spawn().spawnCount().value, 0);
}

TEST(EnemyRoutes, AnEnemyWithATargetIgnoresSegmentsButTakesDestinationsAndGoesBackToItsPath) {
    EnemyRouteWorld level;
    level.Play();
    GameEntity& enemy = level.SpawnEnemy({-16, 0, 0});
    level.world.RunFixedSteps(1);
    ASSERT_TRUE(enemy.hasNavPath());
    // Holding the shared pointer lets later checks compare identity, showing that the enemy keeps
    // this very path and not a recomputed one.
    const std::shared_ptr<const NavMeshPath> stored = enemy.navPath().instance;
    NavMeshAgent& agent = *enemy.navAgent().instance;
    // Set by hand while the enemy is still heading for P0, so it has a target without having
    // reached the building.
    enemy.ReplaceAttackTarget(&level.EntityAt("HQ"));

    level.InNextStep([&] { enemy.ReplaceEnemyNavPathRequest(&level.EntityAt("Routes/Route/P1")); });
    EXPECT_EQ(enemy.navPath().instance, stored) << "segment request ignored";
    // Still P0, the end of the first segment; P1 would have put it at x = 4.
    EXPECT_LT(Ground2d(agent.destination(), {-6, 0, 0}), 0.5f);

    level.InNextStep([&] { enemy.ReplaceEnemyDestinationRequest(glm::vec3{-12, 0, 10}); });
    level.world.RunFixedSteps(1);
    EXPECT_LT(Ground2d(agent.destination(), {-12, 0, 10}), 0.5f);
    EXPECT_EQ(enemy.navPath().instance, stored) << "the stored path stays for the way back";

    level.InNextStep([&] { enemy.isRetractNavPathRequest(true); });
    // Exact equality, unlike the tolerances above, because the destination has to be the stored
    // path's own last corner.
    EXPECT_EQ(agent.destination(), stored->corners().back());
    // No path computation is outstanding after the return, which fits reusing the stored path.
    EXPECT_FALSE(agent.pathPending());
}

TEST(EnemyRoutes, RequestsOutsideGameplayChangeNothing) {
    EnemyRouteWorld level;
    level.Play();
    GameEntity& enemy = level.SpawnEnemy({-16, 0, 0});
    level.world.RunFixedSteps(1);
    NavMeshAgent& agent = *enemy.navAgent().instance;
    // A copy taken before the state changes, to compare with after the requests.
    const glm::vec3 destination = agent.destination();
    level.gameStateService->SetState(GameState::GameOver);
    // All three kinds of request are made in one step, so a single handler acting outside Gameplay
    // would be enough to move the destination.
    level.InNextStep([&] {
        enemy.ReplaceEnemyDestinationRequest(glm::vec3{-12, 0, 10});
        enemy.ReplaceEnemyNavPathRequest(&level.EntityAt("HQ"));
        enemy.isRetractNavPathRequest(true);
    });
    level.world.RunFixedSteps(1);
    EXPECT_EQ(agent.destination(), destination);
    EXPECT_FALSE(enemy.hasEnemyDestinationRequest()) << "dropped by the cleanup";
}

} // namespace
} // namespace Quillon::Testing
