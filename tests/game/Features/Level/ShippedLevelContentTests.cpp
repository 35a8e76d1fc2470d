/*
 * Loads the shipped levels one after another and checks that their scene data holds what combat
 * needs. The fixture copies the shipped zone list into its LevelTestWorld, ForEachLevel loads a
 * level and hands its board entity to a check, and both tests walk from that board through sectors
 * and stages to spawn points. One test compares spawn limits with kill targets, the other follows
 * enemy routes over the navmesh through ExpectRoutesWalkable. Navmesh data is reached through
 * static calls, so it is cleared before and after a test.
 */
#include "LevelTestWorld.h"

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/Navigation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Quillon::Testing {
namespace {

// The pieces the combat systems read without checking, on every shipped level.
class ShippedLevelContent : public ::testing::Test {
protected:
    void SetUp() override {
        NavMesh::RemoveAllNavMeshData();
        // The cast gives null both when the config is missing and when it has another type, so the
        // assertion has to come before the copy below.
        auto shipped = std::dynamic_pointer_cast<ZoneList>(level.world.assets().GetConfig("ZoneList"));
        ASSERT_NE(shipped, nullptr);
        *level.zoneList = *shipped;
        config = std::dynamic_pointer_cast<EnemyConfig>(level.world.assets().GetConfig("EnemyConfig"));
        ASSERT_NE(config, nullptr);
    }
    void TearDown() override { NavMesh::RemoveAllNavMeshData(); }

    // A failed ASSERT inside `check` returns from the check alone, so the loop goes on to the next
    // level. A failed ASSERT in this function, such as an error logged while loading, ends the
    // loop and leaves the later levels unchecked.
    template <class Check>
    void ForEachLevel(Check check) {
        for (int zone = 0; zone < static_cast<int>(level.zoneList->zones.size()); ++zone) {
            for (int number = 0; number < static_cast<int>(level.zoneList->zones[zone].levels.size());
                 ++number) {
                level.Load(zone, number);
                SCOPED_TRACE(level.sceneName());
                // Comparing with an empty vector, not testing for emptiness, makes a failure print
                // the logged messages.
                ASSERT_EQ(level.world.log().errors(), std::vector<std::string>{});
                GameEntity* board = level.contexts.game->gameBoardEntity();
                ASSERT_NE(board, nullptr);
                check(*board);
            }
        }
    }

    // Every route of `owner` ends at a building, and each of its segments has a whole path on the mesh.
    void ExpectRoutesWalkable(SceneObjectEntity& binding) {
        GameEntity& owner = *binding.Entity();
        const std::string what = binding.sceneObject().path();
        ASSERT_TRUE(owner.hasEnemyPaths()) << what;
        ASSERT_FALSE(owner.enemyPaths().list.empty()) << what;
        for (SceneObjectEntity* path : owner.enemyPaths().list) {
            ASSERT_TRUE(path->Entity()->hasEnemyPath()) << what;
            const std::vector<SceneObjectEntity*>& targets = path->Entity()->enemyPath().targets;
            ASSERT_FALSE(targets.empty()) << what;
            // Each path starts again from the owner and then moves on target by target: with
            // targets B and C, the segments checked are owner to B and B to C, and C must be the
            // building.
            glm::vec3 from = binding.transform().position();
            for (SceneObjectEntity* target : targets) {
                ASSERT_NE(target, nullptr) << what << ": a path without its target building";
                GameEntity& element = *target->Entity();
                EXPECT_TRUE(element.hasNavPathGenerator()) << target->sceneObject().path();
                const glm::vec3 to = target->transform().position();
                NavMeshPath segment;
                EXPECT_TRUE(NavMesh::CalculatePath(from, to, segment)) << target->sceneObject().path();
                // The status is checked besides the return value, so a route that is reported as
                // found but is not complete still fails.
                EXPECT_EQ(segment.status(), NavMeshPathStatus::PathComplete) << target->sceneObject().path();
                from = to;
            }
            // The last target exists because an empty list was ruled out above; the targets before
            // it need not be buildings.
            GameEntity& building = *targets.back()->Entity();
            EXPECT_TRUE(building.isBuilding()) << targets.back()->sceneObject().path();
            EXPECT_TRUE(building.hasBuildingDamageBox() && building.hasHealth() && building.hasSectorId())
                << targets.back()->sceneObject().path();
        }
    }

    LevelTestWorld level{QUILLON_SOURCE_DIR "/assets"};
    std::shared_ptr<EnemyConfig> config;
};

TEST_F(ShippedLevelContent, EveryStageCanSpawnAsManyEnemiesAsItsKillTarget) {
    ForEachLevel([&](GameEntity& board) {
        for (SceneObjectEntity* sector : board.sectorsOrder().goes) {
            ASSERT_TRUE(sector->Entity()->hasStages()) << sector->sceneObject().path();
            for (SceneObjectEntity* stage : sector->Entity()->stages().goes) {
                GameEntity& entity = *stage->Entity();
                const int target = entity.stageKillTarget().value;
                int limits = 0;
                for (SceneObjectEntity* point : entity.enemySpawnPoints().goes) {
                    limits += point->Entity()->spawnCountMax().value;
                }
                // The cast drops the fraction, so a proportion of 0.95 with a target of 10 gives 9
                // and fails, while 1.5 with a target of 5 gives 7 and passes. The summed limits
                // must reach the target too: points allowing 4 and 6 meet a target of 10, points
                // allowing 4 and 5 do not.
                const int proportionCap =
                    static_cast<int>(config->sectorEnemyCountProportion * static_cast<float>(target));
                EXPECT_GE(proportionCap, target) << stage->sceneObject().path();
                EXPECT_GE(limits, target) << stage->sceneObject().path();
                EXPECT_GE(entity.enemiesPerSec().value, 1) << stage->sceneObject().path();
            }
        }
    });
}

TEST_F(ShippedLevelContent, EverySpawnPointAndBuildingRouteLeadsOverTheNavmeshToABuilding) {
    ForEachLevel([&](GameEntity& board) {
        ASSERT_TRUE(Navigation::world().hasNavMesh());
        // Read once per level, then compared with each spawn point below. The match goes both
        // ways: a point must list spawnable types when the level has such enemy entities, and must
        // not when it has none.
        const bool waves =
            !level.contexts.game->GetGroup(GameMatcher::SpanwableEnemyType()).GetEntities().empty();
        for (SceneObjectEntity* sector : board.sectorsOrder().goes) {
            GameEntity& sectorEntity = *sector->Entity();
            ASSERT_TRUE(sectorEntity.hasSectorHideouts());
            EXPECT_FALSE(sectorEntity.sectorHideouts().list->empty()) << sector->sceneObject().path();
            for (SceneObjectEntity* stage : sectorEntity.stages().goes) {
                for (SceneObjectEntity* point : stage->Entity()->enemySpawnPoints().goes) {
                    GameEntity& spawn = *point->Entity();
                    const std::string where = point->sceneObject().path();
                    EXPECT_TRUE(spawn.hasSpawnPointRadius() && spawn.spawnPointRadius().value > 0.0f)
                        << where;
                    EXPECT_TRUE(spawn.hasSpawnCount()) << where;
                    EXPECT_EQ(spawn.hasEnemySpawnPointSpawnableTypes(), waves) << where;
                    NavMeshHit hit;
                    EXPECT_TRUE(NavMesh::SamplePosition(point->transform().position(), hit, 0.5f)) << where;
                    ExpectRoutesWalkable(*point);
                }
            }
            // This is a copy, so adding the structures below leaves the sector's own hideout list
            // unchanged.
            std::vector<SceneObjectEntity*> buildings = *sectorEntity.sectorHideouts().list;
            ASSERT_TRUE(sectorEntity.hasSectorDefensiveStructures());
            for (SceneObjectEntity* structure : sectorEntity.sectorDefensiveStructures().list) {
                buildings.push_back(structure);
            }
            for (SceneObjectEntity* building : buildings) {
                // A building may have no routes and is then skipped, whereas a spawn point without
                // routes fails inside ExpectRoutesWalkable.
                if (building->Entity()->hasEnemyPaths()) {
                    ExpectRoutesWalkable(*building);
                }
            }
        }
    });
}

} // namespace
} // namespace Quillon::Testing
