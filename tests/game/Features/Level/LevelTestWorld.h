#pragma once

#include "game/Common/Storage/PlayerSettingsStorage.h"
#include "game/Common/Storage/SaveKeys.h"
#include "game/Core/Boot/ProjectContext.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameCleanupSystems.h"
#include "game/Core/Entities/Generated/Meta/MetaCleanupSystems.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Core/Loop/GameController.h"
#include "game/Core/Loop/InjectableFeature.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Core/SceneBinding/SceneObjectEntityInstaller.h"
#include "game/Features/Enemies/EnemyConfig.h"
#include "game/Features/GameState/GameStateService.h"
#include "game/Features/Level/LevelInstaller.h"
#include "game/Features/Level/LevelService.h"
#include "game/Features/Level/LevelSystems.h"
#include "game/Features/Level/ZoneList.h"
#include "game/Features/Stage/SectorSystems.h"
#include "game/Features/Stage/StageSystems.h"
#include "game/Features/Timer/TimerInstaller.h"
#include "game/Features/Timer/TimerSystem.h"
#include "platform/console/Console.h"
#include "platform/di/DiContainer.h"
#include "platform/navigation/NavMesh.h"
#include "platform/prefs/PrefsStore.h"
#include "support/SceneTestWorld.h"
#include "support/TempDirectory.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillon::Testing {

// Counts kills the way the enemies' death does: a kill by an enemy that came from `spawnPoint`
// counts on the spawn point's stage, and only while that stage is the current one. Kills are not
// part of the level flow; they stand in here for the enemy feature.
inline void CountEnemyKills(Contexts& contexts, GameEntity& spawnPoint, int kills) {
    GameEntity* sector = contexts.game->currentSectorEntity();
    if (sector == nullptr || !sector->hasCurrentStage() || !spawnPoint.hasStageId()) {
        return;
    }
    GameEntity* stage = sector->currentStage().entity.Get();
    if (stage == nullptr || spawnPoint.stageId().goe == nullptr ||
        spawnPoint.stageId().goe->Entity() != stage) {
        return;
    }
    stage->ReplaceStageKillCount(stage->stageKillCount().value + kills);
}

// Kills by enemies of the current stage's first spawn point.
inline void KillOnCurrentStage(Contexts& contexts, int kills) {
    GameEntity& stage = *contexts.game->currentSectorEntity()->currentStage().entity;
    CountEnemyKills(contexts, *stage.enemySpawnPoints().goes.front()->Entity(), kills);
}

// A stage of a purpose-made level: its designer kill target and the limits of its spawn points.
struct StageLayout {
    int killTarget = 1;
    std::vector<int> spawnLimits{5};
};
using SectorLayout = std::vector<StageLayout>;

// A level scene: a scene context, and a game board whose sectors and stages follow `sectors`.
// Objects are named "GameBoard/Sectors/Sector<i>/Stages/Stage<j>/SpawnPoints/Point<k>".
inline std::string LevelScene(const std::vector<SectorLayout>& sectors) {
    std::string sectorObjects;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        const std::string sector = "s" + std::to_string(i);
        std::string stageObjects;
        for (std::size_t j = 0; j < sectors[i].size(); ++j) {
            const StageLayout& layout = sectors[i][j];
            const std::string stage = sector + "t" + std::to_string(j);
            std::string points;
            for (std::size_t k = 0; k < layout.spawnLimits.size(); ++k) {
                points += std::string(k ? "," : "") + R"({"name": "Point)" + std::to_string(k) +
                          R"(", "components": [
                    {"type": "SceneObjectEntity", "componentProcessors": ["AddEnemySpawnPointComponent"]},
                    {"type": "AddSpawnCountComponent", "maxToSpawn": )" +
                          std::to_string(layout.spawnLimits[k]) + R"(},
                    {"type": "AddStageIdComponent"}]})";
            }
            stageObjects += std::string(j ? "," : "") + R"({"name": "Stage)" + std::to_string(j) +
                            R"(", "components": [
                {"type": "SceneObjectEntity",
                 "componentProcessors": ["AddStageComponent", "AddStageKillCountComponent", "AddStageEnemyCountComponent"]},
                {"type": "AddStageKillTargetComponent", "killTarget": )" +
                            std::to_string(layout.killTarget) + R"(},
                {"type": "AddEnemySpawnPointsComponent", "spawnPointsRoot": {"ref": ")" +
                            stage + R"(p"}}],
              "children": [{"name": "SpawnPoints", "id": ")" +
                            stage + R"(p", "children": [)" + points + "]}]}";
        }
        std::string stagesExtender;
        if (!sectors[i].empty()) {
            stagesExtender =
                R"(, {"type": "AddStagesComponent", "stagesRoot": {"ref": ")" + sector + R"(s"}})";
        }
        sectorObjects += std::string(i ? "," : "") + R"({"name": "Sector)" + std::to_string(i) +
                         R"(", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddSectorComponent"]})" +
                         stagesExtender + R"(],
          "children": [{"name": "Stages", "id": ")" +
                         sector + R"(s", "children": [)" + stageObjects + "]}]}";
    }
    return R"({"objects": [
        {"name": "LevelContext", "components": [{"type": "SceneContext"}]},
        {"name": "GameBoard", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddGameBoardComponent"]},
            {"type": "AddSectorsOrderComponent", "sectorsRoot": {"ref": "sectors"}}],
         "children": [{"name": "Sectors", "id": "sectors", "children": [)" +
           sectorObjects + "]}]}]}";
}

// A level scene with nothing in it but its name, for tests of where the flow goes.
inline std::string MarkerScene(const std::string& name) {
    return R"({"objects": [{"name": "Marker)" + name + R"("}]})";
}

// A headless application with the level flow as the game runs it: fresh contexts, a store over a
// temporary directory, a container with the level, game-state, timer and scene-binding services,
// and a game controller running purpose-made trees (the level, timer, stage and sector features on
// the fixed step; the Meta and Game cleanups on the frame). Level scenes get their behaviours
// injected by their own scene context, a child of this container.
class LevelTestWorld {
public:
    // `assetRoot`: where level scenes and configurations are read from; none by default, so tests
    // register the text of their own scenes. `extend` runs once the core scene is loaded, before the
    // trees are injected and initialised: it may bind more services, register templates and add
    // features to the fixed-step tree after the sector systems. `beforeStages` adds features to the
    // fixed-step tree between the timer and the stage systems (where physics and the player's
    // systems run in the game).
    explicit LevelTestWorld(std::string assetRoot = "/nonexistent-test-assets",
                            const std::function<void(LevelTestWorld&)>& extend = {},
                            const std::function<void(LevelTestWorld&)>& beforeStages = {})
        : world(Settings(std::move(assetRoot))) {
        // The navmesh is process-wide: one baked by an earlier test must not snap this world's agents.
        NavMesh::RemoveAllNavMeshData();
        zoneList->assetName("ZoneList");
        enemyConfig.stageDelay = 0.1f;
        // Every stage can deploy its whole kill target, so the kill targets alone end the stages.
        enemyConfig.sectorEnemyCountProportion = 1.0f;
        container.BindInstance(contexts);
        container.Bind<IStorageService>().FromInstance(storage);
        container.BindInstance(prefs);
        container.BindInstance(console);
        container.BindInstance(frameTimer);
        container.BindInstance(*zoneList);
        container.BindInstance(enemyConfig);
        container.Bind<GameStateService>().AsSingle();
        container.Install<TimerInstaller>();
        container.Install<SceneObjectEntityInstaller>();
        container.Install<LevelInstaller>();
        levelService = &container.Resolve<LevelService>();
        gameStateService = &container.Resolve<GameStateService>();

        fixedSteps.Add<LevelSystems>(contexts);
        fixedSteps.Add<TimerSystem>(contexts);
        if (beforeStages) {
            beforeStages(*this);
        }
        fixedSteps.Add<StageSystems>(contexts);
        fixedSteps.Add<SectorSystems>(contexts);
        variableSteps.Add<MetaCleanupSystems>(contexts);
        variableSteps.Add<GameCleanupSystems>(contexts);
        // Shipped level scenes make their containers children of the core scene's.
        world.LoadScene(
            "Core", R"({"objects": [{"name": "CoreContext", "components": [{"type": "SceneContext"}]}]})");
        if (extend) {
            extend(*this);
        }
        controller = &world.scenes().CreateObject("GameController").AddComponent<GameController>();
        controller->Init(variableSteps, fixedSteps, frameTimer, container);
    }

    ~LevelTestWorld() {
        world.app().Shutdown(); // the controller tears the trees down while they live
    }

    LevelTestWorld(const LevelTestWorld&) = delete;
    LevelTestWorld& operator=(const LevelTestWorld&) = delete;

    // Zone i holds the levels named in zones[i]; each gets the scene `scene` makes for it (none when
    // it makes an empty text). The current level points into the list: set it before loading.
    void SetZones(const std::vector<std::vector<std::string>>& zones, int loopAgainFrom, bool loopRandom,
                  const std::function<std::string(const std::string&)>& scene = MarkerScene) {
        zoneList->zones.clear();
        for (const auto& levels : zones) {
            ZoneConfig zone;
            for (const std::string& name : levels) {
                zone.levels.push_back(LevelConfig{name});
                std::string text = scene ? scene(name) : std::string();
                if (!text.empty()) {
                    world.AddScene(name, std::move(text));
                }
            }
            zoneList->zones.push_back(std::move(zone));
        }
        zoneList->loopAgainFrom = loopAgainFrom;
        zoneList->loopRandom = loopRandom;
    }

    // Zones of `counts[i]` levels named "Z<i>L<j>".
    void SetZoneSizes(const std::vector<int>& counts, int loopAgainFrom, bool loopRandom = false) {
        std::vector<std::vector<std::string>> zones;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            zones.emplace_back();
            for (int j = 0; j < counts[i]; ++j) {
                zones.back().push_back("Z" + std::to_string(i) + "L" + std::to_string(j));
            }
        }
        SetZones(zones, loopAgainFrom, loopRandom);
    }

    // Runs the load to its end (and the step after it, which clears LevelLoading).
    void Load(int zoneNumber, int levelNumber) { Finish(levelService->LoadLevel(zoneNumber, levelNumber)); }
    void Finish(Task<> load) {
        world.RunUntilCompleted(load);
        load.Wait();
        world.RunFixedSteps(1);
    }
    // Frames until `done` holds; throws after `maxFrames`.
    void RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            world.RunFrame();
        }
        if (!done()) {
            throw std::runtime_error("RunUntil: the condition still fails after " +
                                     std::to_string(maxFrames) + " frames");
        }
    }

    // Plays the loaded level from the main menu until the round ends: kills come while a stage runs,
    // and the first stage of a later sector is started here as the helicopter route would.
    void PlayToTheEnd(int maxFrames = 6000) {
        gameStateService->SetState(GameState::Gameplay);
        RunUntil(
            [&] {
                if (state() != GameState::Gameplay) {
                    return true;
                }
                GameEntity* sector = contexts.game->currentSectorEntity();
                if (sector != nullptr && sector->hasCurrentStage()) {
                    GameEntity& stage = *sector->currentStage().entity;
                    if (!stage.isStarted() && contexts.game->currentSector().index > 0) {
                        stage.isStarted(true);
                    } else if (stage.isStarted()) {
                        KillOnCurrentStage(contexts, 1);
                    }
                }
                return false;
            },
            maxFrames);
    }

    GameState state() { return contexts.meta->gameState().current; }
    GameResult result() { return contexts.meta->gameResult().value; }
    int zoneNumber() { return contexts.meta->currentZone().number; }
    int levelNumber() { return contexts.meta->currentLevel().number; }
    const std::string& sceneName() { return contexts.meta->currentLevel().levelConfig->sceneName; }
    bool IsLoaded(const std::string& scene) { return world.scenes().GetSceneByName(scene) != nullptr; }
    int storedLevel() { return storage.GetInt(SaveKeys::level, -1); }
    int storedZone() { return storage.GetInt(SaveKeys::zone, -1); }
    GameEntity& EntityAt(std::string_view path) { return *world.Get<SceneObjectEntity>(path).Entity(); }

    static ApplicationSettings Settings(std::string assetRoot) {
        ApplicationSettings settings = SceneTestWorld::DefaultSettings();
        settings.assetRoot = std::move(assetRoot);
        return settings;
    }

    TempDirectory directory;
    PrefsStore prefs{directory.path()};
    PlayerSettingsStorage storage{prefs};
    // Before the application: the bindings' OnDestroy at shutdown still needs them.
    Contexts contexts;
    std::shared_ptr<ZoneList> zoneList = std::make_shared<ZoneList>();
    EnemyConfig enemyConfig;
    Console console;
    SceneTestWorld world;
    ProjectContext project{world.app()};
    DiContainer& container = project.container();
    FrameTimer frameTimer{world.app()};
    InjectableFeature fixedSteps{"FixedStepSystems"};
    InjectableFeature variableSteps{"VariableStepSystems"};
    GameController* controller = nullptr;
    LevelService* levelService = nullptr;
    GameStateService* gameStateService = nullptr;
};

} // namespace Quillon::Testing
