#pragma once

#include "game/Common/Pooling/ObjectPool.h"
#include "game/Common/Pooling/ObjectPoolManager.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameCleanupSystems.h"
#include "game/Core/Entities/Generated/Game/GameEventSystems.h"
#include "game/Core/Entities/Generated/Input/InputCleanupSystems.h"
#include "game/Core/Entities/Generated/Meta/MetaCleanupSystems.h"
#include "game/Core/Entities/Generated/Meta/MetaEventSystems.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Core/Loop/GameController.h"
#include "game/Core/Loop/InjectableFeature.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Core/SceneBinding/SceneObjectEntityInstaller.h"
#include "game/Features/Camera/CameraConfig.h"
#include "game/Features/GameState/GameStateService.h"
#include "game/Features/Health/HealthSystems.h"
#include "game/Features/Physics/GameLayers.h"
#include "game/Features/Physics/PhysicsSystem.h"
#include "game/Features/Player/PlayerConfig.h"
#include "game/Features/Player/PlayerFixedStepSystems.h"
#include "game/Features/Player/PlayerVariableStepSystems.h"
#include "game/Features/Timer/TimerInstaller.h"
#include "game/Features/Timer/TimerSystem.h"
#include "platform/app/Random.h"
#include "platform/camera/Camera.h"
#include "platform/di/DiContainer.h"
#include "platform/input/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/ui/RectTransform.h"
#include "support/InMemoryStorage.h"
#include "support/SceneTestWorld.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillon::Testing {

inline std::string Vec(glm::vec3 v) {
    return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
}

// A shootable target on the enemy layer: a box of the given size around its position.
inline std::string TargetObject(const std::string& name, glm::vec3 position, float health,
                                glm::vec3 size = glm::vec3(1.0f)) {
    return R"({"name": ")" + name + R"(", "layer": 9, "position": )" + Vec(position) + R"(, "components": [
        {"type": "SceneObjectEntity", "componentProcessors": ["AddShootableComponent"]},
        {"type": "AddHealthComponent", "health": )" +
           std::to_string(health) + R"(},
        {"type": "BoxCollider", "size": )" +
           Vec(size) + "}]}";
}

// Solid scenery on the default layer: shots stop on it, but it takes no damage.
inline std::string WallObject(const std::string& name, glm::vec3 position) {
    return R"({"name": ")" + name + R"(", "layer": 0, "position": )" + Vec(position) +
           R"(, "components": [{"type": "BoxCollider", "size": [40, 40, 0.5]}]})";
}

// The rig every test starts from: a main camera at the origin looking along +z, the crosshair in
// the middle of the screen, and the player with its gun, barrel, muzzle and muzzle particles.
inline std::vector<std::string> RigObjects() {
    return {
        R"({"name": "Camera", "components": [{"type": "Camera", "isMain": true, "fieldOfView": 60}]})",
        R"({"name": "Crosshair", "components": [
            {"type": "RectTransform", "position": [640, 360], "size": [40, 40]},
            {"type": "AddCrosshairInputEntity"}]})",
        R"({"name": "Player", "position": [0, -1, 0], "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddPlayerComponent", "AddBarrelRotationComponent"]},
            {"type": "AddGunPointComponent", "gunPoint": {"ref": "playerMuzzle"}},
            {"type": "GunBehaviour", "barrelT": {"ref": "playerBarrel"},
             "muzzleParticles": {"ref": "playerParticles", "component": "ParticleSystem"}}],
          "children": [
            {"name": "Barrel", "id": "playerBarrel"},
            {"name": "Muzzle", "id": "playerMuzzle"},
            {"name": "Particles", "id": "playerParticles", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}]})",
    };
}

inline std::string SceneOf(std::vector<std::string> objects) {
    std::string json = R"({"objects": [)";
    for (std::size_t i = 0; i < objects.size(); ++i) {
        json += (i == 0 ? "" : ",") + objects[i];
    }
    return json + "]}";
}

// A headless application running the player's trees as the game orders them (the timer and the
// physics step before the player's fixed-step systems, the health feature after them; the player's
// per-frame systems before the events and cleanups), with a pool service, a seeded random and the
// screen at its headless size. The screen-input entity stands in for the touch input: tests press
// and release it directly.
class GunWorld {
public:
    static constexpr float kFixedStep = 0.02f;

    GunWorld() : world(Settings()) {
        Physics::Reset();
        Screen::Reset();
        Random::InitState(11);
        WeaponConfig& weapon = playerConfig.weaponConfig;
        weapon.sphereCastRadius = 0.1f;
        weapon.shootDelay = 0.5f;
        weapon.barrelMaxRotationSpeed = 1000.0f;
        weapon.shootDetectionLayers = (1 << GameLayers::Default) | (1 << GameLayers::Enemy);
        weapon.hitExplosionTemplate = TemplateRef("Hit");
        weapon.hitExplosionDuration = 0.5f;
        weapon.shootInterval = 0.2f;
        weapon.spread = 0.0f;
        weapon.damage = 4.0f;
        weapon.rotationAngles = {10.0f, 10.0f};
        playerConfig.crosshairConfig.freeSpeed = 1000.0f;
        playerConfig.crosshairConfig.dumping = 0.5f;
        cameraConfig.mainCameraFov = 60.0f;
        cameraConfig.zoomCameraFov = 30.0f;
        world.AddTemplate("Hit", R"({"name": "Hit", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddHitExplosionComponent"]},
            {"type": "HitExplosionBehaviour", "explosionParticle": {"ref": "hitParticles", "component": "ParticleSystem"}}],
          "children": [{"name": "Particles", "id": "hitParticles",
                        "components": [{"type": "ParticleSystem", "playOnAwake": false, "looping": true}]}]})");
        world.EmptyScene("Core");
        pools =
            std::make_unique<ObjectPoolManager>(world.scenes().CreateObject("Pools").transform(), container);

        container.BindInstance(contexts);
        container.BindInstance(frameTimer);
        container.BindInstance(playerConfig);
        container.BindInstance(cameraConfig);
        container.Bind<IStorageService>().FromInstance(storage);
        container.Bind<IObjectPoolService>().FromInstance(*pools);
        container.Bind<GameStateService>().AsSingle();
        container.Install<TimerInstaller>();
        container.Install<SceneObjectEntityInstaller>();
        gameStateService = &container.Resolve<GameStateService>();

        screenInput = contexts.input->CreateEntity();
        screenInput->isScreenInput(true);
    }

    ~GunWorld() {
        world.app().Shutdown(); // the controller tears the trees down while they live
        Physics::Reset();
        Screen::Reset();
    }

    GunWorld(const GunWorld&) = delete;
    GunWorld& operator=(const GunWorld&) = delete;

    // Loads the scene, injects it as the game's scenes are, starts the trees and enters play.
    void Start(const std::vector<std::string>& objects, GameState state = GameState::Gameplay) {
        Scene& scene = world.LoadScene("Level", SceneOf(objects));
        for (SceneObject* object : scene.allSceneObjects()) {
            for (std::size_t i = 0; i < object->componentCount(); ++i) {
                container.Inject(object->GetComponentAt(i));
            }
        }
        fixedSteps.Add<TimerSystem>(contexts);
        fixedSteps.Add<PhysicsSystem>(contexts);
        fixedSteps.Add<PlayerFixedStepSystems>(contexts);
        fixedSteps.Add<HealthSystems>(contexts);
        variableSteps.Add<PlayerVariableStepSystems>(contexts);
        variableSteps.Add<GameEventSystems>(contexts);
        variableSteps.Add<MetaEventSystems>(contexts);
        variableSteps.Add<MetaCleanupSystems>(contexts);
        variableSteps.Add<GameCleanupSystems>(contexts);
        // Here a drag made before a frame lives until that frame's systems have read it, as the
        // game's pointer dispatch arranges it.
        variableSteps.Add<InputCleanupSystems>(contexts);
        controller = &world.scenes().CreateObject("GameController").AddComponent<GameController>();
        controller->Init(variableSteps, fixedSteps, frameTimer, container);
        world.RunFrame(); // the bindings make their entities
        gameStateService->SetState(state);
        world.RunFrame();
    }

    void Press() { screenInput->isPressed(true); }
    void Release() { screenInput->isPressed(false); }
    void State(GameState state) { gameStateService->SetState(state); }

    // Frames until `done` holds. Throws after `maxFrames`.
    void RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) {
                return;
            }
            world.RunFrame();
        }
        throw std::runtime_error("RunUntil: the condition still fails after " + std::to_string(maxFrames) +
                                 " frames");
    }

    // Presses until the first shot has gone, then lifts the finger in that same frame.
    void FireOneShot() {
        Press();
        RunUntil([&] { return player().isShooting(); });
        Release();
        world.RunFrame();
    }

    // Runs `steps` fixed steps; after each, notes the step number of every health drop of `target`.
    std::vector<long long> ShotSteps(GameEntity& target, int steps) {
        std::vector<long long> shots;
        float health = target.health().value;
        const long long end = world.app().fixedStepCount() + steps;
        while (world.app().fixedStepCount() < end) {
            world.RunFixedSteps(1);
            if (target.health().value < health) {
                shots.push_back(world.app().fixedStepCount());
                health = target.health().value;
            }
        }
        return shots;
    }

    GameEntity& player() { return *contexts.game->playerEntity(); }
    GameEntity& Entity(std::string_view path) {
        GameEntity* entity = world.Get<SceneObjectEntity>(path).Entity();
        if (entity == nullptr) {
            throw std::runtime_error("object \"" + std::string(path) + "\" has no entity");
        }
        return *entity;
    }
    float Health(std::string_view path) { return Entity(path).health().value; }
    RectTransform& crosshair() { return world.Get<RectTransform>("Crosshair"); }
    bool CrosshairShown() { return world.Find("Crosshair").activeSelf(); }
    Camera& camera() { return world.Get<Camera>("Camera"); }
    ObjectPool* HitPool() {
        for (ObjectPool* pool : pools->Pools()) {
            if (pool->Template() == &world.assets().GetTemplate("Hit")) {
                return pool;
            }
        }
        return nullptr;
    }

    static ApplicationSettings Settings() { return SceneTestWorld::DefaultSettings(); }

    // Before the application: the bindings' OnDestroy at shutdown still needs them.
    Contexts contexts;
    InMemoryStorage storage;
    PlayerConfig playerConfig;
    CameraConfig cameraConfig;
    DiContainer container;
    SceneTestWorld world;
    FrameTimer frameTimer{world.app()};
    std::unique_ptr<ObjectPoolManager> pools;
    InjectableFeature fixedSteps{"FixedStepSystems"};
    InjectableFeature variableSteps{"VariableStepSystems"};
    GameController* controller = nullptr;
    GameStateService* gameStateService = nullptr;
    InputEntity* screenInput = nullptr;
};

} // namespace Quillon::Testing
