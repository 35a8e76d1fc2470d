/*
 * Checks the shipped levels as a set: how many there are, whether they validate, what they contain
 * and how difficulty rises between them. ReadEveryLevel loads the levels in zone list order and
 * has Read boil each one down to a LevelFacts, which two of the tests then compare without going
 * back to the scenes. The gate test loads the levels itself, because it has to change the navmesh
 * of a level while that level is loaded. SetUp must have copied the shipped zone list before a
 * test loops over it.
 */
#include "LevelTestWorld.h"

#include "game/Features/Buildings/CivilianBehaviour.h"
#include "game/Features/Buildings/GateBehaviour.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/scene/AssetValidator.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Quillon::Testing {
namespace {

// What one shipped level holds, as the game reads it once loaded.
struct LevelFacts {
    std::string scene;
    int sectors = 0;
    // The smallest stage count over the sectors, so a single short sector shows up here.
    int fewestStagesInASector = 0;
    int totalKillTarget = 0;
    // The highest enemiesPerSec over the stages of all sectors, not an average.
    int fastestStage = 0;
    // The largest upper end of a countRange among the spawnable enemy types; it stays 0 in a level
    // that has none.
    int mostBigZombiesPerWave = 0;
    // Starts true because Read narrows it with &=, so one sector lacking either kind turns it
    // false for good.
    bool everySectorHasHideoutsAndStructures = true;
    int undergroundSpawnPoints = 0;
    int surfaceSpawnPoints = 0;
    int turrets = 0;
    int gates = 0;
    int explosives = 0;
    int civilians = 0;
    int degradables = 0;
};

class ShippedLevelSet : public ::testing::Test {
protected:
    void SetUp() override {
        NavMesh::RemoveAllNavMeshData();
        auto shipped = std::dynamic_pointer_cast<ZoneList>(level.world.assets().GetConfig("ZoneList"));
        ASSERT_NE(shipped, nullptr);
        *level.zoneList = *shipped;
    }
    void TearDown() override { NavMesh::RemoveAllNavMeshData(); }

    // Sums the components found under each root of the scene. The scene must be loaded, since the
    // result of the lookup is dereferenced unchecked.
    template <class T>
    int CountInScene(const std::string& scene) {
        int count = 0;
        for (SceneObject* root : level.world.scenes().GetSceneByName(scene)->GetRootSceneObjects()) {
            count += static_cast<int>(root->GetComponentsInChildren<T>(true).size());
        }
        return count;
    }

    // Goes through the whole game context, not one scene, and so counts entities by flag where
    // CountInScene counts components.
    int CountFlagged(const std::function<bool(GameEntity&)>& flag) {
        int count = 0;
        for (GameEntity* entity : level.contexts.game->GetEntities()) {
            count += flag(*entity) ? 1 : 0;
        }
        return count;
    }

    // Describes the level that is loaded at the moment, so it must run after Load and before the
    // next one.
    LevelFacts Read() {
        LevelFacts facts;
        facts.scene = level.sceneName();
        GameEntity& board = *level.contexts.game->gameBoardEntity();
        // A start value above a real stage count, so the first sector replaces it. Without sectors
        // it would remain and pass a minimum check, which is why the sector count is tested as
        // well.
        facts.fewestStagesInASector = 1 << 30;
        for (SceneObjectEntity* sector : board.sectorsOrder().goes) {
            GameEntity& entity = *sector->Entity();
            ++facts.sectors;
            const int stages = static_cast<int>(entity.stages().goes.size());
            facts.fewestStagesInASector = std::min(facts.fewestStagesInASector, stages);
            facts.everySectorHasHideoutsAndStructures &=
                !entity.sectorHideouts().list->empty() && !entity.sectorDefensiveStructures().list.empty();
            for (SceneObjectEntity* stage : entity.stages().goes) {
                GameEntity& s = *stage->Entity();
                facts.totalKillTarget += s.stageKillTarget().value;
                facts.fastestStage = std::max(facts.fastestStage, s.enemiesPerSec().value);
                // The conditional picks one of the two counters itself, not a copy, so the
                // increment raises exactly one of them per point.
                for (SceneObjectEntity* point : s.enemySpawnPoints().goes) {
                    (point->Entity()->isUnderground() ? facts.undergroundSpawnPoints
                                                      : facts.surfaceSpawnPoints)++;
                }
            }
        }
        for (GameEntity* type :
             level.contexts.game->GetGroup(GameMatcher::SpanwableEnemyType()).GetEntities()) {
            facts.mostBigZombiesPerWave =
                std::max(facts.mostBigZombiesPerWave, type->spanwableEnemyType().countRange.y);
        }
        facts.turrets = CountFlagged([](GameEntity& e) { return e.isTurret(); });
        facts.explosives = CountFlagged([](GameEntity& e) { return e.isExplosive(); });
        facts.degradables = CountFlagged([](GameEntity& e) { return e.isDegradable(); });
        facts.gates = CountInScene<GateBehaviour>(facts.scene);
        facts.civilians = CountInScene<CivilianBehaviour>(facts.scene);
        return facts;
    }

    // The order of the result matters: with two zones of three levels, indexes 0 to 2 are the
    // first zone and 3 to 5 the second, so neighbours can be compared across the zone border.
    std::vector<LevelFacts> ReadEveryLevel() {
        std::vector<LevelFacts> all;
        for (int zone = 0; zone < static_cast<int>(level.zoneList->zones.size()); ++zone) {
            for (int number = 0; number < static_cast<int>(level.zoneList->zones[zone].levels.size());
                 ++number) {
                level.Load(zone, number);
                all.push_back(Read());
            }
        }
        return all;
    }

    LevelTestWorld level{QUILLON_SOURCE_DIR "/assets"};
};

TEST_F(ShippedLevelSet, IsTwoZonesOfThreeLevelsEachPassingValidation) {
    ASSERT_EQ(level.zoneList->zones.size(), 2u);
    const std::vector<std::string> errors = ValidateAssets(QUILLON_SOURCE_DIR "/assets");
    for (const ZoneConfig& zone : level.zoneList->zones) {
        ASSERT_EQ(zone.levels.size(), 3u);
        for (const auto& entry : zone.levels) {
            // Ties an error to the level whose scene file it mentions; the comparison after the
            // loops then demands that the whole asset folder has no errors, including files that
            // no level names.
            for (const std::string& error : errors) {
                EXPECT_EQ(error.find(entry.sceneName + ".json"), std::string::npos) << error;
            }
        }
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(ShippedLevelSet, EveryLevelHasTheMakingsOfARound) {
    for (const LevelFacts& facts : ReadEveryLevel()) {
        SCOPED_TRACE(facts.scene);
        EXPECT_GE(facts.sectors, 2);
        EXPECT_GE(facts.fewestStagesInASector, 2);
        EXPECT_TRUE(facts.everySectorHasHideoutsAndStructures);
        EXPECT_GT(facts.undergroundSpawnPoints, 0);
        EXPECT_GT(facts.surfaceSpawnPoints, 0);
        // All levels have been loaded by now, so this reads the same log on each turn and the
        // scene in the trace need not be the one that logged an error.
        EXPECT_EQ(level.world.log().errors(), std::vector<std::string>{});
    }
}

TEST_F(ShippedLevelSet, HoldsEveryCombatKindAndGrowsHarderFromLevelToLevel) {
    const std::vector<LevelFacts> all = ReadEveryLevel();
    ASSERT_EQ(all.size(), 6u);
    // Serves as an accumulator for the combat kinds; its other fields keep their defaults and are
    // not read.
    LevelFacts sum;
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i].scene);
        sum.turrets += all[i].turrets;
        sum.gates += all[i].gates;
        sum.explosives += all[i].explosives;
        sum.civilians += all[i].civilians;
        sum.degradables += all[i].degradables;
        sum.mostBigZombiesPerWave = std::max(sum.mostBigZombiesPerWave, all[i].mostBigZombiesPerWave);
        // The first level has no predecessor, and i - 1 would wrap round at 0. Kill targets must
        // rise strictly, so 40 after 40 fails, while the other two values may stay level.
        if (i > 0) {
            EXPECT_GT(all[i].totalKillTarget, all[i - 1].totalKillTarget) << "more zombies";
            EXPECT_GE(all[i].fastestStage, all[i - 1].fastestStage) << "waves no slower";
            EXPECT_GE(all[i].mostBigZombiesPerWave, all[i - 1].mostBigZombiesPerWave)
                << "no fewer big zombies";
        }
    }
    // The steps above allow ties throughout, so this makes sure the rate rises at least once
    // between the first level and the last.
    EXPECT_GT(all.back().fastestStage, all.front().fastestStage);
    EXPECT_GT(all.back().mostBigZombiesPerWave, all[1].mostBigZombiesPerWave);
    EXPECT_GT(sum.mostBigZombiesPerWave, 0);
    EXPECT_GT(sum.turrets, 0);
    EXPECT_GT(sum.gates, 0);
    EXPECT_GT(sum.explosives, 1) << "barrels come in pairs, so they chain";
    EXPECT_GT(sum.civilians, 0);
    EXPECT_GT(sum.degradables, 0);
}

// A gate stands in the only way to the building behind it: open while routes are computed, and with
// its obstacles closed (as in play) nothing walks round it.
TEST_F(ShippedLevelSet, AGateWithItsObstaclesClosedShutsTheOnlyWayToTheBuildingBehindIt) {
    // Counts the ways tested with closed obstacles, so the test cannot pass just because no gate
    // was found.
    int gates = 0;
    for (int zone = 0; zone < static_cast<int>(level.zoneList->zones.size()); ++zone) {
        for (int number = 0; number < static_cast<int>(level.zoneList->zones[zone].levels.size()); ++number) {
            level.Load(zone, number);
            SCOPED_TRACE(level.sceneName());
            struct Way {
                glm::vec3 from;
                glm::vec3 to;
            };
            std::vector<Way> ways;
            std::vector<NavMeshObstacle*> obstacles;
            for (SceneObject* root :
                 level.world.scenes().GetSceneByName(level.sceneName())->GetRootSceneObjects()) {
                for (GateBehaviour* gate : root->GetComponentsInChildren<GateBehaviour>(true)) {
                    GameEntity& entity = *gate->sceneObject().GetComponent<SceneObjectEntity>()->Entity();
                    ASSERT_TRUE(entity.hasEnemyPaths()) << "a gate leads on to what it guards";
                    // Takes the end of the gate's first route as the building behind it.
                    SceneObjectEntity* behind =
                        entity.enemyPaths().list.front()->Entity()->enemyPath().targets.back();
                    // From in front of the gate, on the side the camera looks at.
                    const glm::vec3 front = gate->transform().position() + glm::vec3(0.0f, 0.0f, -4.0f);
                    ways.push_back({front, behind->transform().position()});
                    for (const Ref<NavMeshObstacle>& obstacle : gate->obstacles()) {
                        ASSERT_NE(obstacle.get(), nullptr);
                        obstacles.push_back(obstacle.get());
                    }
                }
            }
            // The open ways are all checked before an obstacle is enabled; otherwise a way that
            // was never walkable would look as if the gate had shut it.
            for (const Way& way : ways) {
                NavMeshPath path;
                ASSERT_TRUE(NavMesh::CalculatePath(way.from, way.to, path));
                EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete) << "open before play";
            }
            // Holds for the level as a whole: gates without a single obstacle among them fail
            // here.
            ASSERT_EQ(obstacles.empty(), ways.empty());
            // The obstacles of all gates in the level close together, so each way below is tested
            // with the other gates shut too.
            for (NavMeshObstacle* obstacle : obstacles) {
                obstacle->enabled(true);
            }
            // A frame has to run between enabling the obstacles and asking for paths again, so
            // that what they do during a frame has taken effect.
            level.world.RunFrames(1);
            for (const Way& way : ways) {
                NavMeshPath path;
                // The return value is left aside because the status decides: having no path and
                // having an incomplete one both count as shut.
                NavMesh::CalculatePath(way.from, way.to, path);
                EXPECT_NE(path.status(), NavMeshPathStatus::PathComplete) << "closed";
                ++gates;
            }
        }
    }
    EXPECT_GT(gates, 0);
}

} // namespace
} // namespace Quillon::Testing
