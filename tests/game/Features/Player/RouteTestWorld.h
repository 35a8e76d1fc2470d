#pragma once

#include "game/Common/Pooling/ObjectPoolManager.h"
#include "game/Core/Entities/Generated/Input/InputCleanupSystems.h"
#include "game/Features/Camera/CameraConfig.h"
#include "game/Features/Level/LevelTestWorld.h"
#include "game/Features/Physics/PhysicsSystem.h"
#include "game/Features/Player/PlayerConfig.h"
#include "game/Features/Player/PlayerFixedStepSystems.h"
#include "game/Features/Player/PlayerVariableStepSystems.h"
#include "platform/tween/PathAnimation.h"

#include <string>
#include <vector>

namespace Quillon::Testing {

// A checkpoint on a route: a box collider at `z` (on the route's line), `depth` long along it.
struct Checkpoint {
    std::string name;
    std::string processor; // AddStopHelicopterCPComponent, AddStartStageHelicopterCPComponent, ...
    float z = 0;
    float depth = 2;
};

// The routes of a test level, all along +z: the helicopter from (0, 0, 0) and the look-at marker
// from (20, 0, 0), both speed based; the player stands at (0, 2, 0) with a short path of its own.
struct RouteLayout {
    float helicopterSpeed = 10;
    float markerSpeed = 10;
    std::vector<Checkpoint> helicopterCheckpoints;
    std::vector<Checkpoint> markerCheckpoints;
};

inline std::string CheckpointObject(const Checkpoint& checkpoint, float x) {
    return R"({"name": ")" + checkpoint.name + R"(", "position": [)" + std::to_string(x) + ", 0, " +
           std::to_string(checkpoint.z) + R"(], "components": [
        {"type": "SceneObjectEntity", "componentProcessors": [")" +
           checkpoint.processor + R"("]},
        {"type": "BoxCollider", "size": [4, 4, )" +
           std::to_string(checkpoint.depth) + "]}]}";
}

inline std::string RouteObjects(const RouteLayout& layout) {
    std::string objects = R"(
        {"name": "Helicopter", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddHelicopterPathComponent"]},
            {"type": "AddAutoPathComponent"},
            {"type": "PathAnimation", "waypoints": [[0, 0, 1000]], "duration": )" +
                          std::to_string(layout.helicopterSpeed) +
                          R"(, "isSpeedBased": true, "autoPlay": false},
            {"type": "BoxCollider", "size": [0.5, 0.5, 0.5], "isTrigger": true},
            {"type": "CollisionEventsDetector"}]},
        {"name": "Player", "position": [0, 2, 0], "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddPlayerComponent"]},
            {"type": "AddAutoPathComponent"},
            {"type": "PathAnimation", "waypoints": [[1, 2, 0]], "duration": 1, "loops": -1, "loopType": "Yoyo",
             "autoPlay": false}]},
        {"name": "Marker", "position": [20, 0, 0], "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddPlayerLookAtComponent"]},
            {"type": "AddAutoPathComponent"},
            {"type": "PathAnimation", "waypoints": [[20, 0, 1000]], "duration": )" +
                          std::to_string(layout.markerSpeed) + R"(, "isSpeedBased": true, "autoPlay": false},
            {"type": "BoxCollider", "size": [0.5, 0.5, 0.5], "isTrigger": true},
            {"type": "CollisionEventsDetector"}]})";
    for (const Checkpoint& checkpoint : layout.helicopterCheckpoints) {
        objects += "," + CheckpointObject(checkpoint, 0);
    }
    for (const Checkpoint& checkpoint : layout.markerCheckpoints) {
        objects += "," + CheckpointObject(checkpoint, 20);
    }
    return objects;
}

// A level of `sectors` with the routes of `layout` in it.
inline std::string RouteLevelScene(const std::vector<SectorLayout>& sectors, const RouteLayout& layout) {
    std::string scene = LevelScene(sectors);
    scene.resize(scene.size() - 2); // reopen the object list
    return scene + "," + RouteObjects(layout) + "]}";
}

// The level flow with the player's systems where the game runs them: after the timers, physics and
// the player's fixed-step systems, then stages and sectors, and the Input cleanup at the end of each
// step; the player's per-frame systems every frame. Tweens advance every frame as in the game.
class RouteTestWorld {
public:
    void Load(const std::vector<SectorLayout>& sectors, const RouteLayout& layout) {
        level.SetZones({{"Level"}}, 0, false,
                       [&](const std::string&) { return RouteLevelScene(sectors, layout); });
        level.Load(0, 0);
    }

    // The zoom-out look-at point of the camera rig: a Meta entity on an object of its own.
    MetaEntity& AddZoomOutLookAt(glm::vec3 position) {
        Transform& transform = level.world.scenes().CreateObject("ZoomOutLookAt").transform();
        transform.position(position);
        MetaEntity& entity = *level.contexts.meta->CreateEntity();
        entity.isZoomOutLookAt(true);
        entity.AddTransform(&transform);
        entity.AddVelocity(glm::vec3(1.0f));
        return entity;
    }

    void Play() {
        level.gameStateService->SetState(GameState::Gameplay);
        level.world.RunFixedSteps(1);
    }
    void RunSeconds(float seconds) { level.world.RunFor(seconds); }
    void RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        level.RunUntil(done, maxFrames);
    }

    GameEntity& Entity(const std::string& path) { return level.EntityAt(path); }
    Transform& Object(const std::string& path) { return level.world.Find(path).transform(); }
    PathAnimation& Route(const std::string& path) { return level.world.Get<PathAnimation>(path); }
    GameEntity& Stage(int sector, int stage) {
        return Entity("GameBoard/Sectors/Sector" + std::to_string(sector) + "/Stages/Stage" +
                      std::to_string(stage));
    }
    GameEntity* CurrentStage() {
        GameEntity* sector = level.contexts.game->currentSectorEntity();
        return sector != nullptr && sector->hasCurrentStage() ? sector->currentStage().entity.Get() : nullptr;
    }
    int CurrentSectorIndex() { return level.contexts.game->currentSector().index; }
    // Clears the current stage (its kill target is 1).
    void ClearCurrentStage() {
        KillOnCurrentStage(level.contexts, 1);
        level.world.RunFixedSteps(1);
    }
    // The helicopter, stopped where it is, moved by hand into (or out of) a checkpoint.
    void PlaceHelicopter(float z) {
        Route("Helicopter").Pause();
        Object("Helicopter").position({0, 0, z});
    }

    CameraConfig cameraConfig;
    PlayerConfig playerConfig;
    // The gun's systems ride along in the player's features; their hit effects need a pool.
    std::unique_ptr<ObjectPoolManager> pools;
    LevelTestWorld level{"/nonexistent-test-assets",
                         [this](LevelTestWorld& world) {
                             world.container.BindInstance(cameraConfig);
                             world.container.BindInstance(playerConfig);
                             pools = std::make_unique<ObjectPoolManager>(
                                 world.world.scenes().CreateObject("Pools").transform(), world.container);
                             world.container.Bind<IObjectPoolService>().FromInstance(*pools);
                             world.fixedSteps.Add<InputCleanupSystems>(world.contexts);
                             world.variableSteps.Add<PlayerVariableStepSystems>(world.contexts);
                         },
                         [](LevelTestWorld& world) {
                             world.fixedSteps.Add<PhysicsSystem>(world.contexts);
                             world.fixedSteps.Add<PlayerFixedStepSystems>(world.contexts);
                         }};
};

} // namespace Quillon::Testing
