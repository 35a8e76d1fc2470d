/*
 * Checks the JSON picture of a running game that WriteGameSnapshot builds from the entity contexts
 * and an optional tally of the round. The tests create enemies and buildings by hand, then compare
 * the "enemies" and "buildings" parts with exact JSON. Living enemies are counted from the
 * entities, while deployed, killed and recycled numbers come from the tally; the two are reported
 * side by side and needn't add up.
 */
#include "game/Core/Boot/GameSnapshot.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Enemies/EnemyTally.h"
#include "platform/scene/SceneObject.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Quillon {
namespace {

class GameSnapshotTest : public ::testing::Test {
protected:
    // The dead flag is set apart from the kind, so a dying enemy still exists as an entity of its
    // kind.
    GameEntity* Enemy(EnemyType type, bool dead) {
        GameEntity* enemy = contexts.game->CreateEntity();
        enemy->isEnemy(true);
        enemy->AddEnemyKind(type);
        enemy->isDead(dead);
        return enemy;
    }

    GameEntity* Building(SceneObject& object, float health, float maxHealth) {
        GameEntity* building = contexts.game->CreateEntity();
        building->isBuilding(true);
        building->AddSceneObject(&object);
        building->AddHealth(health);
        building->AddMaxHealth(maxHealth);
        return building;
    }

    // Buildings hold pointers to this world's scene objects. Since it is declared first, it is
    // destroyed after the contexts and the tally.
    Testing::SceneTestWorld world;
    Contexts contexts;
    EnemyTally tally{contexts};
};

TEST_F(GameSnapshotTest, EnemiesAreCountedPerKindLivingAndAsTheRoundsTallySaysDeployedKilledAndTakenBack) {
    Enemy(EnemyType::Zombie, false);
    Enemy(EnemyType::Zombie, false);
    Enemy(EnemyType::Zombie, true); // dying this step
    Enemy(EnemyType::BigZombie, false);
    // An enemy with no kind counts towards the total of 3 + 1 + 1 = 5 entities but falls under no
    // kind.
    GameEntity* kindless = contexts.game->CreateEntity();
    kindless->isEnemy(true);
    tally.CountDeployed(EnemyType::Zombie, 7);
    tally.CountKilled(EnemyType::Zombie);
    tally.CountRecycled(EnemyType::Zombie);
    tally.CountDeployed(EnemyType::BigZombie, 1);

    // The part is copied out, because the snapshot it comes from is a temporary that ends with
    // this statement.
    const nlohmann::json enemies = WriteGameSnapshot(contexts, &tally)["enemies"];
    EXPECT_EQ(enemies["entities"], 5);
    // Three Zombies exist but one is dead, so 2 are living; the tally supplies 7, 1 and 1
    // unchanged.
    EXPECT_EQ(enemies["kinds"]["Zombie"],
              (nlohmann::json{{"living", 2}, {"deployed", 7}, {"killed", 1}, {"recycled", 1}}));
    EXPECT_EQ(enemies["kinds"]["BigZombie"],
              (nlohmann::json{{"living", 1}, {"deployed", 1}, {"killed", 0}, {"recycled", 0}}));

    const nlohmann::json withoutTally = WriteGameSnapshot(contexts, nullptr)["enemies"]["kinds"]["Zombie"];
    EXPECT_EQ(withoutTally, (nlohmann::json{{"living", 2}})) << "no round counts to show";
}

TEST_F(GameSnapshotTest, EachBuildingShowsItsNamePathHealthAndWhetherItIsDeadOrSafe) {
    world.LoadScene("Level", R"({"objects": [{"name": "Sector1", "children": [
        {"name": "Hideout1"}, {"name": "Gate"}, {"name": "Tower"}]}]})");
    Building(world.Find("Sector1/Hideout1"), 40.0f, 100.0f);
    Building(world.Find("Sector1/Gate"), 0.0f, 250.0f)->isDead(true);
    Building(world.Find("Sector1/Tower"), 80.0f, 80.0f)->isSafe(true);
    // A building with no scene object or health is still listed: missing values become null, while
    // the two flags read false.
    GameEntity* bare = contexts.game->CreateEntity();
    bare->isBuilding(true);

    const nlohmann::json buildings = WriteGameSnapshot(contexts, &tally)["buildings"];
    const nlohmann::json expected = nlohmann::json::parse(R"([
        {"name": "Hideout1", "path": "Sector1/Hideout1", "health": 40.0, "maxHealth": 100.0, "dead": false, "safe": false},
        {"name": "Gate", "path": "Sector1/Gate", "health": 0.0, "maxHealth": 250.0, "dead": true, "safe": false},
        {"name": "Tower", "path": "Sector1/Tower", "health": 80.0, "maxHealth": 80.0, "dead": false, "safe": true},
        {"name": null, "path": null, "health": null, "maxHealth": null, "dead": false, "safe": false}])");
    // Array order matters in this comparison, so the buildings must appear in the order they were
    // created; the order of keys within an object doesn't matter.
    EXPECT_EQ(buildings, expected);
}

} // namespace
} // namespace Quillon
