/*
 * Loads scenes whose objects carry a binding and extenders, then checks the components these leave
 * on the entities. Plain extenders are named in the binding's componentProcessors list, while
 * behaviour extenders are scene components with fields of their own, some of them references by
 * id. A frame has to run between loading and looking up an entity. Links from one entity to others
 * are checked as SceneObjectEntity pointers, not as entities. The last two tests leave a reference
 * out and look at what is logged.
 */
#include "BindingWorld.h"

#include "game/Core/SceneBinding/SceneBindingTypes.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/TypeInfo.h"

#include <gtest/gtest.h>

#include <functional>

namespace Quillon {
namespace {

// Fails with the type's name if a behaviour is missing from the registry or is registered without
// a way to create it. The null check has to stop the test, because info is read right after it.
TEST(SceneBindingTypes, EveryBehaviourIsRegisteredForTheScenes) {
    for (const std::type_info* type : SceneBindingBehaviourTypes()) {
        const TypeInfo* info = TypeRegistry::instance().Find(*type);
        ASSERT_NE(info, nullptr) << type->name();
        EXPECT_TRUE(info->canCreate()) << info->name();
    }
    EXPECT_EQ(TypeRegistry::instance().Get("SceneObjectEntity").executionOrder(), -1000);
}

// Builds one scene from the table, with an object per case that is named after its extender and
// lists only that extender. The same name later serves as the path to the entity, so the names in
// the table must be unique.
TEST(PlainExtenders, SetTheirComponentsOnTheBoundEntity) {
    struct Case {
        const char* extender;
        std::function<bool(GameEntity&)> check;
    };
    // Where an extender also adds a counter, an angle or a timestamp, the check covers its
    // starting value of 0 and not just the flag.
    const std::vector<Case> cases{
        {"AddBuildingComponent",
         [](GameEntity& e) {
             return e.isBuilding() && e.targetingEnemiesCount().value == 0 &&
                    e.attackingEnemiesCount().value == 0;
         }},
        {"AddTurretComponent",
         [](GameEntity& e) { return e.isTurret() && e.shootTimestamp().value == 0.0f; }},
        {"AddBarrelRotationComponent", [](GameEntity& e) { return e.barrelRotation().value == 0.0f; }},
        {"AddStageEnemyCountComponent", [](GameEntity& e) { return e.stageEnemyCount().value == 0; }},
        {"AddStageKillCountComponent", [](GameEntity& e) { return e.stageKillCount().value == 0; }},
        {"AddStartStageHelicopterCPComponent", [](GameEntity& e) { return e.isStartStageHelicoperCP(); }},
        {"AddPlayerComponent", [](GameEntity& e) { return e.isPlayer(); }},
        {"AddGameBoardComponent", [](GameEntity& e) { return e.isGameBoard(); }},
        {"AddUndergroundComponent", [](GameEntity& e) { return e.isUnderground(); }},
    };
    BindingWorld world;
    std::string objects;
    for (const Case& c : cases) {
        // The comma is put before each object except the first, which keeps the joined text valid
        // JSON.
        objects += std::string(objects.empty() ? "" : ",") + R"({"name": ")" + c.extender +
                   R"(", "components": [{"type": "SceneObjectEntity", "componentProcessors": [")" +
                   c.extender + R"("]}]})";
    }
    world.Load(R"({"objects": [)" + objects + "]}");
    world.RunFrame();

    for (const Case& c : cases) {
        GameEntity* entity = world.EntityOf(c.extender);
        ASSERT_NE(entity, nullptr) << c.extender;
        EXPECT_TRUE(c.check(*entity)) << c.extender;
    }
}

TEST(PlainExtenders, PlayerFlagLeavesWithTheBinding) {
    BindingWorld world;
    world.Load(R"({"objects": [
        {"name": "Rig", "components": [{"type": "SceneObjectEntity", "componentProcessors": ["AddPlayerComponent"]}]}
    ]})");
    world.RunFrame();
    ASSERT_NE(world.contexts.game->playerEntity(), nullptr);

    // No frame runs after this call, so the flag has to leave the context at once and not with the
    // next update.
    world.Get<SceneObjectEntity>("Rig").DestroyEntity();
    EXPECT_EQ(world.contexts.game->playerEntity(), nullptr);
}

// A small sector: designer fields of the behaviour extenders load from the scene and end up on
// the right entities.
class SectorSceneTest : public ::testing::Test {
protected:
    // One nested scene covers the ordinary and the special cases: Decoration has no binding,
    // Cabin, Point2 and Skipped are inactive, and the paths root of Point3 has no children.
    // References may point forward in the text, as the sector's lookAt does to an object declared
    // among its children.
    void SetUp() override {
        world.Load(R"({"objects": [
            {"name": "Sector", "components": [
                {"type": "SceneObjectEntity", "componentProcessors": ["AddSectorComponent"]},
                {"type": "AddSectorHideoutsComponent", "hideoutsParent": {"ref": "hideouts"}},
                {"type": "AddSectorDefensiveStructuresComponent", "structuresParent": {"ref": "structures"}},
                {"type": "AddSectorLookAtComponent", "lookAt": {"ref": "look"}}],
             "children": [
                {"name": "LookAt", "id": "look"},
                {"name": "Hideouts", "id": "hideouts", "children": [
                    {"name": "Hut", "id": "hut", "components": [{"type": "SceneObjectEntity"},
                                                    {"type": "AddHealthComponent", "health": 50},
                                                    {"type": "AddSectorIdComponent"}]},
                    {"name": "Decoration"},
                    {"name": "Cabin", "active": false, "components": [{"type": "SceneObjectEntity"}]}]},
                {"name": "Structures", "id": "structures", "children": [
                    {"name": "Wall", "components": [{"type": "SceneObjectEntity"},
                                                     {"type": "AddBuildingEnemyCapacityComponent", "enemyCapacity": 4},
                                                     {"type": "AddBuildingIdComponent",
                                                      "buildingGoes": [{"ref": "hut", "component": "SceneObjectEntity"}]}]}]},
                {"name": "Stage", "components": [
                    {"type": "SceneObjectEntity", "componentProcessors": ["AddStageComponent", "AddStageKillCountComponent"]},
                    {"type": "AddStageKillTargetComponent", "killTarget": 12},
                    {"type": "AddEnemiesPerSecComponent", "enemiesPerSec": 2},
                    {"type": "AddEnemySpawnPointsComponent", "spawnPointsRoot": {"ref": "points"}}],
                 "children": [{"name": "SpawnPoints", "id": "points", "children": [
                    {"name": "Point1", "components": [
                        {"type": "SceneObjectEntity", "componentProcessors": ["AddEnemySpawnPointComponent"]},
                        {"type": "AddSpawnCountComponent", "maxToSpawn": 9},
                        {"type": "AddStageIdComponent"},
                        {"type": "AddEnemyPathsComponent", "pathsRoot": {"ref": "paths1"}}],
                     "children": [{"name": "Paths", "id": "paths1", "children": [
                        {"name": "Path", "components": [
                            {"type": "SceneObjectEntity"},
                            {"type": "AddEnemyPathComponent", "targetBuilding": {"ref": "hut", "component": "SceneObjectEntity"}}],
                         "children": [
                            {"name": "A", "components": [{"type": "SceneObjectEntity"}]},
                            {"name": "Skipped", "active": false, "components": [{"type": "SceneObjectEntity"}]},
                            {"name": "B", "components": [{"type": "SceneObjectEntity"}]}]}]}]},
                    {"name": "Point2", "active": false, "components": [{"type": "SceneObjectEntity"}]},
                    {"name": "Point3", "components": [
                        {"type": "SceneObjectEntity"},
                        {"type": "AddEnemyPathsComponent", "pathsRoot": {"ref": "paths3"}}],
                     "children": [{"name": "NoPaths", "id": "paths3"}]}]}]}]}
        ]})");
        world.RunFrame();
    }

    // Gives the binding itself, which also works for inactive objects such as Cabin, so expected
    // lists can name them by path.
    SceneObjectEntity* Binding(std::string_view path) { return &world.Get<SceneObjectEntity>(path); }

    BindingWorld world;
};

// Building lists keep inactive children, so Cabin is expected here. The lists of spawn points and
// path points in the stage test leave inactive children out.
TEST_F(SectorSceneTest, SectorListsItsBuildingsInChildOrder) {
    GameEntity& sector = *world.EntityOf("Sector");
    std::vector<SceneObjectEntity*> hideouts{Binding("Sector/Hideouts/Hut"),
                                             Binding("Sector/Hideouts/Cabin")};
    EXPECT_EQ(*sector.sectorHideouts().list, hideouts) << "active or not, objects without a binding left out";
    // Compares the two list handles and not their contents. Because both components share one
    // list, a building removed through one is gone from the other as well.
    EXPECT_EQ(sector.sectorAliveHideouts().list, sector.sectorHideouts().list)
        << "one list seen through both";
    EXPECT_EQ(sector.sectorDefensiveStructures().list,
              std::vector<SceneObjectEntity*>{Binding("Sector/Structures/Wall")});
    EXPECT_EQ(sector.sectorLookAt().instance, &world.Object("Sector/LookAt").transform());
    EXPECT_TRUE(sector.isSector());

    GameEntity& hut = *world.EntityOf("Sector/Hideouts/Hut");
    // The single health field sets both the current and the maximum value, here 50 and 50.
    EXPECT_EQ(hut.health().value, 50.0f);
    EXPECT_EQ(hut.maxHealth().value, 50.0f);
    // The scene gives AddSectorIdComponent no field, so the sector is found through the hierarchy:
    // from Hut up past Hideouts, which has no binding, to Sector.
    EXPECT_EQ(hut.sectorId().goe, Binding("Sector"));

    GameEntity& wall = *world.EntityOf("Sector/Structures/Wall");
    EXPECT_EQ(wall.buildingEnemyCapacity().value, 4);
    // Unlike the sector id, this link does not follow the hierarchy. Hut stands under another
    // parent and is named by the wall's buildingGoes field.
    EXPECT_EQ(wall.buildingId().goes, std::vector<SceneObjectEntity*>{Binding("Sector/Hideouts/Hut")});
}

TEST_F(SectorSceneTest, StageListsItsActiveSpawnPointsAndEachPointItsPaths) {
    GameEntity& stage = *world.EntityOf("Sector/Stage");
    EXPECT_EQ(stage.stageKillTarget().value, 12);
    EXPECT_EQ(stage.enemiesPerSec().value, 2);
    EXPECT_EQ(stage.stageKillCount().value, 0);
    // Point2 is inactive and left out, and the remaining points keep their child order.
    std::vector<SceneObjectEntity*> points{Binding("Sector/Stage/SpawnPoints/Point1"),
                                           Binding("Sector/Stage/SpawnPoints/Point3")};
    EXPECT_EQ(stage.enemySpawnPoints().goes, points);

    GameEntity& point1 = *world.EntityOf("Sector/Stage/SpawnPoints/Point1");
    EXPECT_TRUE(point1.isEnemySpawnPoint());
    // The maxToSpawn field sets only the limit of 9, while the running count starts at 0.
    EXPECT_EQ(point1.spawnCountMax().value, 9);
    EXPECT_EQ(point1.spawnCount().value, 0);
    // Found through the hierarchy like the sector id, two levels above the point.
    EXPECT_EQ(point1.stageId().goe, Binding("Sector/Stage"));
    EXPECT_EQ(point1.enemyPaths().list,
              std::vector<SceneObjectEntity*>{Binding("Sector/Stage/SpawnPoints/Point1/Paths/Path")});
    // The root is set here but empty. Code that reads the paths has to test for the component
    // first, since it will not find an empty list.
    EXPECT_FALSE(world.EntityOf("Sector/Stage/SpawnPoints/Point3")->hasEnemyPaths())
        << "no paths, no component";

    GameEntity& path = *world.EntityOf("Sector/Stage/SpawnPoints/Point1/Paths/Path");
    // The active children come first in child order and the target building is added last, which
    // gives A, B, Hut. Skipped is inactive and does not appear.
    std::vector<SceneObjectEntity*> targets{Binding("Sector/Stage/SpawnPoints/Point1/Paths/Path/A"),
                                            Binding("Sector/Stage/SpawnPoints/Point1/Paths/Path/B"),
                                            Binding("Sector/Hideouts/Hut")};
    EXPECT_EQ(path.enemyPath().targets, targets);
    // Inactive objects, a child without a binding and an empty paths root are ordinary data and
    // must not be logged as errors.
    EXPECT_TRUE(world.log().errors().empty());
}

// Without a target building the list simply ends with the last point and gets no null entry. The
// message is checked only where DEBUG_LOG is defined, but the list is checked in every build.
TEST(AddEnemyPathComponent, PathWithoutTargetBuildingKeepsItsPointsAndIsLoggedInLoggingBuilds) {
    BindingWorld world;
    world.Load(R"({"objects": [
        {"name": "Path7", "components": [{"type": "SceneObjectEntity"}, {"type": "AddEnemyPathComponent"}],
         "children": [{"name": "A", "components": [{"type": "SceneObjectEntity"}]}]}
    ]})");
    world.RunFrame();

#ifdef DEBUG_LOG
    EXPECT_TRUE(world.log().Contains("Path7 (AddEnemyPathComponent) path has not target building"));
#endif
    EXPECT_EQ(world.EntityOf("Path7")->enemyPath().targets,
              std::vector<SceneObjectEntity*>{&world.Get<SceneObjectEntity>("Path7/A")});
}

// The message has to name the object, the extender and the field, so that the gap can be found in
// the scene. There is no DEBUG_LOG condition here, so the report is expected in every build. The
// frame must also finish without letting an exception out.
TEST(BehaviourExtenders, RootFieldLeftUnsetIsReportedWithObjectAndField) {
    BindingWorld world;
    world.Load(R"({"objects": [
        {"name": "Sector", "components": [{"type": "SceneObjectEntity"}, {"type": "AddStagesComponent"}]}
    ]})");
    world.RunFrame();
    EXPECT_TRUE(
        world.log().Contains("object \"Sector\": AddStagesComponent: field \"stagesRoot\" is not set"));
}

} // namespace
} // namespace Quillon
