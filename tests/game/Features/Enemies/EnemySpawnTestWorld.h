#pragma once

#include "game/Common/Pooling/ObjectPoolManager.h"
#include "game/Core/SceneBinding/EntityLink.h"
#include "game/Features/Enemies/CountAliveEnemiesSystem.h"
#include "game/Features/Enemies/DeployEnemiesSystem.h"
#include "game/Features/Enemies/EnemyTypeSpawnRequestHandlerSystem.h"
#include "game/Features/Enemies/InitializeEnemyPoolSystem.h"
#include "game/Features/Enemies/InitializeEnemyTypesSpawnIntervalsSystem.h"
#include "game/Features/Enemies/SpawnEnemiesSystem.h"
#include "game/Features/Enemies/StartingSpawnPointRequestOnMainMenuSystem.h"
#include "game/Features/Level/LevelTestWorld.h"
#include "game/Features/Physics/GameLayers.h"
#include "platform/app/Random.h"
#include "platform/ecs/ReactiveSystem.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quillon::Testing {

// A spawn point of a purpose-made level. Every spawn point has one path (a bare binding).
struct SpawnPointLayout {
    int maxToSpawn = 100;
    float radius = -1.0f; // below 0: no AddSpawnPointRadiusComponent
    bool underground = false;
    std::vector<std::string> types{"Zombie", "BigZombie"};
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

// Waves of big zombies, as AddSpawnableEnemiesComponent gets them.
struct WaveLayout {
    bool isSpawnable = false;
    float initialSpawnDelay = 1.0f;
    int countMin = 1, countMax = 1;
    float intervalMin = 1.0f, intervalMax = 1.0f;
};

struct SpawnStageLayout {
    int killTarget = 10;
    int enemiesPerSec = 1;
    std::vector<SpawnPointLayout> points{SpawnPointLayout{}};
    WaveLayout bigZombie;
};
using SpawnSectorLayout = std::vector<SpawnStageLayout>;

// A level scene: a board, its sectors and stages, their spawn points ("GameBoard/Sectors/Sector<i>/
// Stages/Stage<j>/SpawnPoints/Point<k>"), and "Ground": a box on the ground layer whose top is at
// y = -1.5, spanning x and z from -10 to 10.
inline std::string SpawnLevelScene(const std::vector<SpawnSectorLayout>& sectors) {
    using nlohmann::json;
    json sectorObjects = json::array();
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        const std::string sectorId = "s" + std::to_string(i);
        json stageObjects = json::array();
        for (std::size_t j = 0; j < sectors[i].size(); ++j) {
            const SpawnStageLayout& stage = sectors[i][j];
            const std::string stageId = sectorId + "t" + std::to_string(j);
            json points = json::array();
            for (std::size_t k = 0; k < stage.points.size(); ++k) {
                const SpawnPointLayout& point = stage.points[k];
                const std::string pointId = stageId + "p" + std::to_string(k);
                json processors = {"AddEnemySpawnPointComponent"};
                if (point.underground) {
                    processors.push_back("AddUndergroundComponent");
                }
                json components = {
                    {{"type", "SceneObjectEntity"}, {"componentProcessors", processors}},
                    {{"type", "AddSpawnCountComponent"}, {"maxToSpawn", point.maxToSpawn}},
                    {{"type", "AddStageIdComponent"}},
                    {{"type", "AddEnemySpawnPointSpawnableTypesComponent"}, {"spawnableTypes", point.types}},
                    {{"type", "AddEnemyPathsComponent"}, {"pathsRoot", {{"ref", pointId + "paths"}}}},
                };
                if (point.radius >= 0.0f) {
                    components.push_back({{"type", "SphereCollider"}, {"radius", point.radius}});
                    components.push_back(
                        {{"type", "AddSpawnPointRadiusComponent"},
                         {"sphereCollider", {{"ref", pointId}, {"component", "SphereCollider"}}}});
                }
                points.push_back(
                    {{"name", "Point" + std::to_string(k)},
                     {"id", pointId},
                     {"position", {point.x, point.y, point.z}},
                     {"components", components},
                     {"children",
                      {{{"name", "Paths"},
                        {"id", pointId + "paths"},
                        {"children",
                         {{{"name", "Path0"}, {"components", {{{"type", "SceneObjectEntity"}}}}}}}}}}});
            }
            json stageComponents = {
                {{"type", "SceneObjectEntity"},
                 {"componentProcessors",
                  {"AddStageComponent", "AddStageKillCountComponent", "AddStageEnemyCountComponent"}}},
                {{"type", "AddStageKillTargetComponent"}, {"killTarget", stage.killTarget}},
                {{"type", "AddEnemiesPerSecComponent"}, {"enemiesPerSec", stage.enemiesPerSec}},
                {{"type", "AddEnemySpawnPointsComponent"},
                 {"spawnPointsRoot", {{"ref", stageId + "points"}}}},
                {{"type", "AddSpawnableEnemiesComponent"},
                 {"bigZombie",
                  {{"isSpawnable", stage.bigZombie.isSpawnable},
                   {"initialSpawnDelay", stage.bigZombie.initialSpawnDelay},
                   {"countRange", {stage.bigZombie.countMin, stage.bigZombie.countMax}},
                   {"intervalRange", {stage.bigZombie.intervalMin, stage.bigZombie.intervalMax}}}}},
            };
            stageObjects.push_back(
                {{"name", "Stage" + std::to_string(j)},
                 {"components", stageComponents},
                 {"children",
                  {{{"name", "SpawnPoints"}, {"id", stageId + "points"}, {"children", points}}}}});
        }
        sectorObjects.push_back(
            {{"name", "Sector" + std::to_string(i)},
             {"components",
              {{{"type", "SceneObjectEntity"}, {"componentProcessors", {"AddSectorComponent"}}},
               {{"type", "AddStagesComponent"}, {"stagesRoot", {{"ref", sectorId + "stages"}}}}}},
             {"children", {{{"name", "Stages"}, {"id", sectorId + "stages"}, {"children", stageObjects}}}}});
    }
    json scene = {
        {"objects",
         {{{"name", "LevelContext"}, {"components", {{{"type", "SceneContext"}}}}},
          {{"name", "Ground"},
           {"position", {0.0, -2.0, 0.0}},
           {"layer", GameLayers::Ground},
           {"components", {{{"type", "BoxCollider"}, {"size", {20.0, 1.0, 20.0}}}}}},
          {{"name", "GameBoard"},
           {"components",
            {{{"type", "SceneObjectEntity"}, {"componentProcessors", {"AddGameBoardComponent"}}},
             {{"type", "AddSectorsOrderComponent"}, {"sectorsRoot", {{"ref", "sectors"}}}}}},
           {"children", {{{"name", "Sectors"}, {"id", "sectors"}, {"children", sectorObjects}}}}}}}};
    return scene.dump();
}

// What the spawn was asked for: each EnemySpawnRequest as made, in order, with the fixed step.
struct RecordedRequest {
    GameEntity* spawnPoint;
    EnemyType type;
    int count;
    std::int64_t step;
};

// Runs after the enemy systems and writes down every spawn request they made in that step.
class RecordSpawnRequestsSystem final : public ReactiveSystem<GameEntity> {
public:
    RecordSpawnRequestsSystem(Contexts& contexts, Application& app, std::vector<RecordedRequest>& requests)
        : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::EnemySpawnRequest().Added())), _app(app),
          _requests(requests) {}

protected:
    bool Filter(GameEntity& entity) override { return entity.hasEnemySpawnRequest(); }
    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            const auto& request = entity->enemySpawnRequest();
            _requests.push_back(
                {request.spawnPoint.Get(), request.type, request.count, _app.fixedStepCount()});
        }
    }

private:
    Application& _app;
    std::vector<RecordedRequest>& _requests;
};

// Runs what a test queued, at the start of the enemy systems' place in the next fixed step. Requests
// are made there as the game makes them: the end of a frame without a fixed step would destroy
// requests made between frames before any system saw them.
class RunQueuedActionsSystem final : public IExecuteSystem {
public:
    explicit RunQueuedActionsSystem(std::vector<std::function<void()>>& actions) : _actions(actions) {}
    void Execute() override {
        std::vector<std::function<void()>> actions;
        actions.swap(_actions);
        for (const auto& action : actions) {
            action();
        }
    }

private:
    std::vector<std::function<void()>>& _actions;
};

// The level flow of LevelTestWorld with the enemy systems after the sector systems, a pool over
// "ObjectPools" in the core scene, and tiny body templates: "TestZombie" and "TestBigZombie" (a
// binding with AddEnemyComponent and a navigation agent), "TestCorpse". `configure` may change the
// enemy configuration before the pool is prewarmed.
class EnemySpawnTestWorld {
public:
    explicit EnemySpawnTestWorld(const std::function<void(EnemyConfig&)>& configure = {},
                                 std::string assetRoot = "/nonexistent-test-assets")
        : level(std::move(assetRoot), [&](LevelTestWorld& world) { Extend(world, configure); }) {
        Random::InitState(20260101u);
    }

    void LoadLevel(const std::vector<SpawnSectorLayout>& sectors) {
        level.SetZones({{"Level"}}, 0, false,
                       [sectors](const std::string&) { return SpawnLevelScene(sectors); });
        level.Load(0, 0);
    }

    // Enters Gameplay and runs fixed steps until the current stage has started.
    void PlayUntilTheStageStarts() {
        level.gameStateService->SetState(GameState::Gameplay);
        level.world.RunFixedSteps(1);
        for (int i = 0; i < 500 && (CurrentStage() == nullptr || !CurrentStage()->isStarted()); ++i) {
            level.world.RunFixedSteps(1);
        }
        if (CurrentStage() == nullptr || !CurrentStage()->isStarted()) {
            throw std::runtime_error("PlayUntilTheStageStarts: the stage never started");
        }
    }
    void RunSteps(int steps) { level.world.RunFixedSteps(steps); }
    // Fixed steps for `seconds` of game time.
    void RunSeconds(float seconds) { RunSteps(static_cast<int>(seconds / 0.02f + 0.5f)); }

    GameContext& game() { return *level.contexts.game; }
    GameEntity* CurrentStage() {
        GameEntity* sector = game().currentSectorEntity();
        return sector != nullptr && sector->hasCurrentStage() ? sector->currentStage().entity.Get() : nullptr;
    }
    GameEntity& Stage(int sector, int stage) {
        return level.EntityAt("GameBoard/Sectors/Sector" + std::to_string(sector) + "/Stages/Stage" +
                              std::to_string(stage));
    }
    GameEntity& SpawnPoint(int sector, int stage, int point) {
        return level.EntityAt("GameBoard/Sectors/Sector" + std::to_string(sector) + "/Stages/Stage" +
                              std::to_string(stage) + "/SpawnPoints/Point" + std::to_string(point));
    }
    GameEntity& PathOf(int sector, int stage, int point) {
        return level.EntityAt("GameBoard/Sectors/Sector" + std::to_string(sector) + "/Stages/Stage" +
                              std::to_string(stage) + "/SpawnPoints/Point" + std::to_string(point) +
                              "/Paths/Path0");
    }

    std::vector<GameEntity*> Enemies() {
        std::vector<GameEntity*> enemies;
        game().GetGroup(GameMatcher::Enemy()).GetEntities(enemies);
        return enemies;
    }
    int EnemiesNamed(const std::string& templateName) {
        int count = 0;
        for (GameEntity* enemy : Enemies()) {
            count += enemy->sceneObject().instance->name() == templateName ? 1 : 0;
        }
        return count;
    }
    int EnemiesFrom(GameEntity& spawnPoint) {
        int count = 0;
        for (GameEntity* enemy : Enemies()) {
            count += enemy->spawnPointId().instance.Get() == &spawnPoint ? 1 : 0;
        }
        return count;
    }
    int Spawned(int sector = 0, int stage = 0) { return Stage(sector, stage).stageEnemyCount().value; }

    // Stands in for the enemies' death: each of the first `count` enemies counts a kill on its spawn
    // point's stage (while that stage is current) and its body goes back to the pool.
    void KillEnemies(int count) {
        std::vector<GameEntity*> enemies = Enemies();
        for (int i = 0; i < count && i < static_cast<int>(enemies.size()); ++i) {
            GameEntity& enemy = *enemies[static_cast<std::size_t>(i)];
            CountEnemyKills(level.contexts, *enemy.spawnPointId().instance, 1);
            pools->Destroy(*enemy.sceneObject().instance);
        }
    }

    // A request as the deployment or a wave makes it, made in the next fixed step.
    void Request(GameEntity& spawnPoint, GameEntity& path, EnemyType type, int count) {
        EntityRef<GameEntity> point(&spawnPoint);
        EntityRef<GameEntity> route(&path);
        OnNextFixedStep([this, point, route, type, count] {
            game().CreateEntity()->AddEnemySpawnRequest(point, route, type, count);
        });
    }
    // A wave as its timer makes it, in the next fixed step.
    void RequestWave(EnemyType type, glm::ivec2 countRange, glm::vec2 intervalRange) {
        OnNextFixedStep([this, type, countRange, intervalRange] {
            game().CreateEntity()->AddEnemyTypeSpawnRequest(type, countRange, intervalRange);
        });
    }
    void OnNextFixedStep(std::function<void()> action) { queuedActions.push_back(std::move(action)); }

    static constexpr const char* kZombieTemplate = R"({"name": "TestZombie", "layer": 9, "components": [
        {"type": "SceneObjectEntity", "componentProcessors": ["AddEnemyComponent"]},
        {"type": "NavMeshAgent"}, {"type": "AddNavAgentComponent"}]})";
    static constexpr const char* kBigZombieTemplate = R"({"name": "TestBigZombie", "layer": 9, "components": [
        {"type": "SceneObjectEntity", "componentProcessors": ["AddEnemyComponent"]},
        {"type": "NavMeshAgent"}, {"type": "AddNavAgentComponent"}]})";
    static constexpr const char* kCorpseTemplate = R"({"name": "TestCorpse"})";

    std::vector<RecordedRequest> requests;
    std::vector<std::function<void()>> queuedActions;
    ObjectPoolManager* pools = nullptr;
    InjectableFeature* enemySystems = nullptr;
    LevelTestWorld level;

private:
    void Extend(LevelTestWorld& world, const std::function<void(EnemyConfig&)>& configure) {
        world.world.AddTemplate("TestZombie", kZombieTemplate);
        world.world.AddTemplate("TestBigZombie", kBigZombieTemplate);
        world.world.AddTemplate("TestCorpse", kCorpseTemplate);
        EnemyConfig& config = world.enemyConfig;
        config.zombieTemplate = TemplateRef("TestZombie");
        config.bigZombieTemplate = TemplateRef("TestBigZombie");
        config.enemyCorpseTemplate = TemplateRef("TestCorpse");
        config.maxEnemiesOnScene = 100;
        config.groundLayer = 1 << GameLayers::Ground;
        if (configure) {
            configure(config);
        }
        SceneObject& root = world.world.scenes().CreateObject("ObjectPools");
        auto manager = std::make_shared<ObjectPoolManager>(root.transform(), world.container);
        pools = manager.get();
        world.container.Bind<IObjectPoolService>().FromInstance(
            std::static_pointer_cast<IObjectPoolService>(manager));
        world.fixedSteps.Add<RunQueuedActionsSystem>(queuedActions);
        // The spawning part of the enemy feature, in its order. The path systems would take back
        // every enemy at once: these levels have no navmesh and no routes to walk.
        InjectableFeature& spawning = world.fixedSteps.Add<InjectableFeature>("EnemySpawning");
        spawning.Add<InitializeEnemyPoolSystem>();
        spawning.Add<StartingSpawnPointRequestOnMainMenuSystem>(world.contexts);
        spawning.Add<InitializeEnemyTypesSpawnIntervalsSystem>(world.contexts);
        spawning.Add<EnemyTypeSpawnRequestHandlerSystem>(world.contexts);
        spawning.Add<CountAliveEnemiesSystem>(world.contexts);
        spawning.Add<DeployEnemiesSystem>(world.contexts);
        spawning.Add<SpawnEnemiesSystem>(world.contexts);
        enemySystems = &spawning;
        world.fixedSteps.Add<RecordSpawnRequestsSystem>(world.contexts, world.world.app(), requests);
    }
};

} // namespace Quillon::Testing
