/*
 * Drives enemy spawning from request to placed body. A test loads a level, plays until its stage
 * starts, files requests for a spawn point, path, type and count, and runs steps in which the
 * systems serve them. The results are read from the enemies, from counters on the spawn point and
 * the game context, and from the object pools. Most stages have a spawn rate of zero, so only the
 * requested enemies appear.
 */
#include "EnemySpawnTestWorld.h"

#include "platform/async/Awaitables.h"
#include "platform/navigation/NavMeshAgent.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace Quillon::Testing {
namespace {

// A level load that goes on until `done` is set.
Task<> LoadingUntil(const bool& done) {
    // The coroutine keeps a reference to the caller's flag and not a copy, so the flag must live
    // until the task has finished.
    co_await WaitUntil([&done] { return done; });
}

// One stage whose zombies never come by themselves, so each test asks for what it wants.
SpawnStageLayout QuietStage(std::vector<SpawnPointLayout> points = {SpawnPointLayout{}}) {
    SpawnStageLayout stage;
    stage.killTarget = 50;
    // With a rate of zero the stage runs but sends nobody, which lets the tests check exact
    // counts.
    stage.enemiesPerSec = 0;
    stage.points = std::move(points);
    return stage;
}

TEST(EnemySpawn, ASpawnedEnemyIsPlacedInTheRadiusStartedOnItsPathCountedAndLinkedToItsBody) {
    EnemySpawnTestWorld world;
    SpawnPointLayout point;
    point.radius = 2.0f;
    point.x = 3.0f;
    point.y = 0.5f;
    point.z = -4.0f;
    world.LoadLevel({{QuietStage({point})}});
    world.PlayUntilTheStageStarts();
    GameEntity& spawnPoint = world.SpawnPoint(0, 0, 0);
    GameEntity& path = world.PathOf(0, 0, 0);
    world.Request(spawnPoint, path, EnemyType::Zombie, 4);
    world.RunSteps(1);

    ASSERT_EQ(world.Enemies().size(), 4u);
    for (GameEntity* enemy : world.Enemies()) {
        SceneObject& body = *enemy->sceneObject().instance;
        const glm::vec3 position = body.transform().position();
        EXPECT_FLOAT_EQ(position.y, 0.5f) << "the spawn point's height";
        // The spawn point is at x 3 and z -4, so these differences give the distance from its
        // centre on the ground. The small margin allows for float rounding at the edge of the
        // radius.
        EXPECT_LE(glm::length(glm::vec2(position.x - 3.0f, position.z + 4.0f)), 2.0f + 1e-4f);
        EXPECT_EQ(enemy->spawnPointId().instance.Get(), &spawnPoint);
        EXPECT_EQ(enemy->enemyPathId().instance.Get(), &path);
        EXPECT_EQ(enemy->currentPathPoint().index, 0);
        // The enemy knows its path and starts at point 0, but the navigation path itself is still
        // to be assigned after this step.
        EXPECT_TRUE(enemy->isNavPathPending());
        EXPECT_TRUE(enemy->isStarted());
        EXPECT_FALSE(enemy->isUnderground());
        NavMeshAgent& agent = *enemy->navAgent().instance;
        EXPECT_TRUE(agent.enabled());
        EXPECT_EQ(agent.speed(), 0.0f);
        EXPECT_EQ(LinkedEntity(body), enemy);
    }
    // The spawn counters move in the step that spawns, while the count of living enemies follows
    // one step later. Code that reads both in the same step sees 4 and 0.
    EXPECT_EQ(world.Spawned(), 4);
    EXPECT_EQ(spawnPoint.spawnCount().value, 4);
    EXPECT_EQ(world.game().deployedEnemyCount().value, 4);
    EXPECT_EQ(world.game().gameBoardEntity()->aliveEnemiesCount().value, 0) << "counted on the next step";
    world.RunSteps(1);
    EXPECT_EQ(world.game().gameBoardEntity()->aliveEnemiesCount().value, 4);
}

TEST(EnemySpawn, AnUndergroundEnemyStandsOnTheGroundBelowAndKeepsTheSpawnHeightWhenTheRayMisses) {
    struct Case {
        const char* where;
        float x, y;
        float expectedY;
    };
    // The ground's top is at -1.5 for |x| <= 10; the ray starts 1 above the spawn point, 6 long.
    for (const Case& c :
         {Case{"over the ground", 0.0f, 0.0f, -1.5f}, Case{"just within reach", 0.0f, 3.4f, -1.5f},
          Case{"beside the ground", 50.0f, 0.0f, 0.0f}, Case{"too high above it", 0.0f, 3.6f, 3.6f}}) {
        EnemySpawnTestWorld world;
        SpawnPointLayout point;
        point.underground = true;
        point.x = c.x;
        point.y = c.y;
        world.LoadLevel({{QuietStage({point})}});
        world.PlayUntilTheStageStarts();
        world.Request(world.SpawnPoint(0, 0, 0), world.PathOf(0, 0, 0), EnemyType::Zombie, 1);
        world.RunSteps(1);
        ASSERT_EQ(world.Enemies().size(), 1u) << c.where;
        GameEntity& enemy = *world.Enemies().front();
        const glm::vec3 position = enemy.sceneObject().instance->transform().position();
        EXPECT_NEAR(position.y, c.expectedY, 1e-3f) << c.where;
        EXPECT_FLOAT_EQ(position.x, c.x) << c.where;
        // The underground mark comes from the spawn point and is set even when the ray found no
        // ground.
        EXPECT_TRUE(enemy.isUnderground()) << c.where;
        EXPECT_TRUE(enemy.isStarted()) << c.where;
    }
}

TEST(EnemySpawn, EnemiesSpawnOnlyInGameplayAndNeverIntoALevelThatIsLoading) {
    EnemySpawnTestWorld world;
    world.LoadLevel({{QuietStage()}});
    world.PlayUntilTheStageStarts();
    GameEntity& spawnPoint = world.SpawnPoint(0, 0, 0);
    GameEntity& path = world.PathOf(0, 0, 0);

    world.level.gameStateService->SetState(GameState::MainMenu);
    // The state change gets a step of its own, so the request is made when the systems are already
    // out of gameplay.
    world.RunSteps(1);
    world.Request(spawnPoint, path, EnemyType::Zombie, 2);
    world.RunSteps(1);
    EXPECT_EQ(world.Spawned(), 0) << "nothing on the main menu";

    world.level.gameStateService->SetState(GameState::Gameplay);
    world.RunSteps(1);
    bool loaded = false;
    // The component holds a load that cannot finish before the flag is set; its presence is what
    // marks the level as loading.
    world.level.contexts.meta->ReplaceLevelLoading(LoadingUntil(loaded));
    world.Request(spawnPoint, path, EnemyType::Zombie, 2);
    world.RunSteps(1);
    EXPECT_EQ(world.Spawned(), 0) << "nothing while a level loads";

    loaded = true;
    // The waiting task has to notice the flag and the component has to be removed before spawning
    // opens again; the assertion below confirms that this happened.
    world.RunSteps(2);
    ASSERT_FALSE(world.level.contexts.meta->hasLevelLoading());
    world.Request(spawnPoint, path, EnemyType::Zombie, 2);
    world.RunSteps(1);
    // Only the last request counts. Had the two earlier ones been kept for later, there would be 6
    // enemies here.
    EXPECT_EQ(world.Spawned(), 2);
}

TEST(EnemySpawn, RequestsWhoseSpawnPointOrPathIsGoneAreSkippedAndTheRestOfTheBatchSpawns) {
    EnemySpawnTestWorld world;
    world.LoadLevel({{QuietStage({SpawnPointLayout{}, SpawnPointLayout{}})}});
    world.PlayUntilTheStageStarts();
    // This entity serves as the spawn point of one request and the path of another, and is
    // destroyed only after both are filed, so the requests outlive what they refer to.
    GameEntity* gone = world.game().CreateEntity();
    world.Request(*gone, world.PathOf(0, 0, 0), EnemyType::Zombie, 2);
    world.Request(world.SpawnPoint(0, 0, 0), *gone, EnemyType::Zombie, 2);
    gone->Destroy();
    // Here the entity is not destroyed by the test; switching off its scene object is enough to
    // have the request skipped.
    world.SpawnPoint(0, 0, 1).sceneObject().instance->SetActive(false);
    world.Request(world.SpawnPoint(0, 0, 1), world.PathOf(0, 0, 1), EnemyType::Zombie, 2);
    world.Request(world.SpawnPoint(0, 0, 0), world.PathOf(0, 0, 0), EnemyType::BigZombie, 3);
    world.RunSteps(1);
    // Of the four requests only the last is served, and skipping the others logs no error.
    EXPECT_EQ(world.Spawned(), 3);
    EXPECT_EQ(world.EnemiesNamed("TestBigZombie"), 3);
    EXPECT_EQ(world.level.world.log().errors(), std::vector<std::string>{});
}

TEST(EnemySpawn, BodiesArePrewarmedToAtLeastTheSceneCapSoSpawningMakesNoNewObjects) {
    EnemySpawnTestWorld world([](EnemyConfig& config) {
        // The zombie count is raised from 2 to the scene cap of 5. The big zombies stay at 3
        // although that is below the cap, and the corpses at 4, so the cap lifts only the plain
        // zombies.
        config.zombiePrewarmCount = 2;
        config.maxEnemiesOnScene = 5;
        config.bigZombiePrewarmCount = 3;
        config.enemyCorpsePrewarmCount = 4;
    });
    std::map<std::string, int> parked;
    for (ObjectPool* pool : world.pools->Pools()) {
        parked[pool->Template()->name()] = pool->Count();
    }
    EXPECT_EQ(parked,
              (std::map<std::string, int>{{"TestZombie", 5}, {"TestBigZombie", 3}, {"TestCorpse", 4}}));

    SpawnStageLayout stage;
    // At 10 a second, one second would bring about 10 zombies, so the scene cap of 5 is reached
    // and holds.
    stage.enemiesPerSec = 10;
    world.LoadLevel({{stage}});
    world.PlayUntilTheStageStarts();
    world.RunSeconds(1.0f);
    EXPECT_EQ(world.Enemies().size(), 5u);
    for (ObjectPool* pool : world.pools->Pools()) {
        if (pool->Template()->name() == "TestZombie") {
            // A high-water mark equal to the 5 bodies parked at the start, with none parked now,
            // shows that spawning had to create no further body.
            EXPECT_EQ(pool->HighWaterMark(), 5) << "every body came from the pool";
            EXPECT_EQ(pool->Count(), 0);
        }
    }
}

TEST(EnemySpawn, ABodyTemplateThatIsNotSetIsReportedByItsField) {
    struct Case {
        EnemyType type;
        const char* field;
    };
    for (const Case& c :
         {Case{EnemyType::Zombie, "zombieTemplate"}, {EnemyType::BigZombie, "bigZombieTemplate"}}) {
        EnemySpawnTestWorld world([](EnemyConfig& config) {
            // Both templates are cleared in both cases, so the single error expected below must
            // name the field of the requested type and leave the other one out.
            config.zombieTemplate = TemplateRef();
            config.bigZombieTemplate = TemplateRef();
        });
        world.LoadLevel({{QuietStage()}});
        world.PlayUntilTheStageStarts();
        world.Request(world.SpawnPoint(0, 0, 0), world.PathOf(0, 0, 0), c.type, 1);
        world.RunSteps(1);
        // A missing template costs the spawn and one logged error, but the step itself runs to its
        // end.
        EXPECT_EQ(world.Spawned(), 0);
        const std::vector<std::string> errors = world.level.world.log().errors();
        ASSERT_EQ(errors.size(), 1u) << c.field;
        EXPECT_NE(errors[0].find(std::string("EnemyConfig field \"") + c.field + "\" is not set"),
                  std::string::npos)
            << errors[0];
    }
}

} // namespace
} // namespace Quillon::Testing
