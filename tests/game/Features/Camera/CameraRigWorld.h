#pragma once

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameEventSystems.h"
#include "game/Core/Entities/Generated/Meta/MetaEventSystems.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Features/Camera/CameraConfig.h"
#include "game/Features/Camera/CameraSystems.h"
#include "game/Features/Player/PlayerConfig.h"
#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace Quillon::Testing {

// The core scene's camera rig, cut down to what the rig's behaviours need: the real camera with
// its brain, the three virtual cameras at the origin looking along +z, the gun camera and the zoom
// target. Blends cut (blendDuration 0) unless a test sets one, so each frame shows the chosen view.
inline const char* kCameraRigScene = R"({"objects": [
    {"name": "MainCamera", "id": "mainCamera", "components": [
        {"type": "Camera", "isMain": true, "fieldOfView": 60},
        {"type": "CameraBrain"},
        {"type": "AddMainCameraEntity"},
        {"type": "VirtualCameraManager",
         "mainVcam": {"ref": "mainVcam", "component": "VirtualCamera"},
         "zoomVcam": {"ref": "zoomVcam", "component": "VirtualCamera"},
         "freeVcam": {"ref": "freeVcam", "component": "VirtualCamera"}}]},
    {"name": "MainVcam", "id": "mainVcam", "components": [
        {"type": "VirtualCamera", "priority": 0}, {"type": "CameraFollowPlayer"}]},
    {"name": "ZoomVcam", "id": "zoomVcam", "components": [{"type": "VirtualCamera", "priority": 0}]},
    {"name": "FreeVcam", "id": "freeVcam", "components": [{"type": "VirtualCamera", "priority": 0}]},
    {"name": "GunCamera", "components": [
        {"type": "Camera", "fieldOfView": 60, "depth": 1}, {"type": "GunCameraBehaviour"}]},
    {"name": "ZoomLookAt", "position": [0, 0, 100], "components": [
        {"type": "AddZoomLookAtEntity"}, {"type": "ZoomLookAtBehaviour", "mainCamera": {"ref": "mainCamera"}}]}]})";

class CameraRigWorld : public ::testing::Test {
protected:
    CameraRigWorld() {
        cameraConfig.isZoomInput = true;
        cameraConfig.blendDuration = 0.0f;
        cameraConfig.mainCameraFov = 60.0f;
        cameraConfig.zoomCameraFov = 30.0f;
        cameraConfig.gunCameraFov = 60.0f;
        cameraConfig.gunCameraZoomFov = 40.0f;
        playerConfig.crosshairConfig.zoomInspeed = 10.0f;
        playerConfig.crosshairConfig.zoomOutspeed = 30.0f;
        container.BindInstance(contexts);
        container.BindInstance(cameraConfig);
        container.BindInstance(playerConfig);
        container.BindInstance(timer);
    }
    ~CameraRigWorld() override { Tween::manager().KillAll(); }

    // Loads the rig and injects every behaviour of it, as the core scene's context does.
    void LoadRig() {
        Scene& scene = world.LoadScene("Core", kCameraRigScene);
        for (SceneObject* object : scene.allSceneObjects()) {
            for (Behaviour* behaviour : object->GetComponents<Behaviour>()) {
                container.Inject(*behaviour);
            }
        }
        systems.IncjectSelfAndChildren(container);
    }

    // A level with the player on it; the player's entity is bound to its transform.
    GameEntity& LoadLevelWithPlayer(glm::vec3 position) {
        world.LoadScene("Level", R"({"objects": [{"name": "Player"}]})");
        Transform& transform = world.Find("Player").transform();
        transform.position(position);
        GameEntity* player = contexts.game->CreateEntity();
        player->isPlayer(true);
        player->AddTransform(&transform);
        return *player;
    }

    void SetState(GameState state) {
        const GameState previous =
            contexts.meta->hasGameState() ? contexts.meta->gameState().current : GameState::None;
        contexts.meta->ReplaceGameState(state, previous);
    }

    // One frame in the game's order: the per-frame systems and event delivery, then the scene's
    // updates, LateUpdate and the cameras.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            timer.Update();
            systems.Execute();
            gameEvents.Execute();
            metaEvents.Execute();
            world.RunFrame();
        }
    }

    InputEntity& Drag(glm::vec2 inches) {
        InputEntity* drag = contexts.input->CreateEntity();
        drag->AddDragInput(inches);
        return *drag;
    }

    Camera& mainCamera() { return world.Get<Camera>("MainCamera"); }
    Camera& gunCamera() { return world.Get<Camera>("GunCamera"); }
    VirtualCamera& vcam(const char* name) { return world.Get<VirtualCamera>(name); }
    Transform& zoomTarget() { return world.Find("ZoomLookAt").transform(); }
    MetaEntity& zoomEntity() { return *contexts.meta->zoomLookAtEntity(); }

    // Before the world: the scene's shutdown destroys the rig's entities.
    Contexts contexts;
    CameraConfig cameraConfig;
    PlayerConfig playerConfig;
    SceneTestWorld world;
    FrameTimer timer{world.app()};
    DiContainer container;
    CameraSystems systems{contexts};
    GameEventSystems gameEvents{contexts};
    MetaEventSystems metaEvents{contexts};
};

} // namespace Quillon::Testing
