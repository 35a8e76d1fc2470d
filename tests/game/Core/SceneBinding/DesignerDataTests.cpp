/*
 * Loads components with designer fields from scene text and compares the resulting entity data
 * with the values written there. The entities are read only after the first frame, in which the
 * bindings start.
 */
#include "BindingWorld.h"

#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Features/Enemies/EnemyType.h"
#include "game/Features/Resources/Resource.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quillon {
namespace {

// The type is not written in the record but follows from the bigZombie field that holds it.
// Two-element arrays become ranges, [1, 3] in whole numbers and [0.5, 1.5] in floats. With
// isSpawnable false the entity gets no component at all, although Quiet also gives a delay.
TEST(AddSpawnableEnemiesComponent, SpawnableBigZombieComesInWavesOfTheRecordsValues) {
    BindingWorld world;
    world.Load(R"({"objects": [
        {"name": "Stage", "components": [{"type": "SceneObjectEntity"},
            {"type": "AddSpawnableEnemiesComponent", "bigZombie": {"isSpawnable": true, "initialSpawnDelay": 2,
                                                                   "countRange": [1, 3], "intervalRange": [0.5, 1.5]}}]},
        {"name": "Quiet", "components": [{"type": "SceneObjectEntity"},
            {"type": "AddSpawnableEnemiesComponent", "bigZombie": {"isSpawnable": false, "initialSpawnDelay": 2}}]}
    ]})");
    world.RunFrame();

    const SpanwableEnemyTypeComponent& wave = world.EntityOf("Stage")->spanwableEnemyType();
    EXPECT_EQ(wave.type, EnemyType::BigZombie);
    EXPECT_EQ(wave.initialSpawnDelay, 2.0f);
    EXPECT_EQ(wave.countRange, glm::ivec2(1, 3));
    EXPECT_EQ(wave.intervalRange, glm::vec2(0.5f, 1.5f));
    EXPECT_FALSE(world.EntityOf("Quiet")->hasSpanwableEnemyType());
}

// Enum values are written by name in the scene. The list of types keeps its order, and the nested
// resource record is compared as one value, five of Gem.
TEST(BehaviourExtenders, EnumAndResourceFieldsLoadFromTheScene) {
    BindingWorld world;
    world.Load(R"({"objects": [
        {"name": "Point", "components": [{"type": "SceneObjectEntity"},
            {"type": "AddEnemySpawnPointSpawnableTypesComponent", "spawnableTypes": ["Zombie", "BigZombie"]}]},
        {"name": "Coin", "components": [{"type": "SceneObjectEntity"},
            {"type": "AddResourceComponent", "resource": {"resourceType": "Gem", "amount": 5}}]}
    ]})");
    world.RunFrame();

    EXPECT_EQ(world.EntityOf("Point")->enemySpawnPointSpawnableTypes().values,
              (std::vector<EnemyType>{EnemyType::Zombie, EnemyType::BigZombie}));
    EXPECT_EQ(world.EntityOf("Coin")->resource().value, (Resource{ResourceType::Gem, 5}));
}

} // namespace
} // namespace Quillon
