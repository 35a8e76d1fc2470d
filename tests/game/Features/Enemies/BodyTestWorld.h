#pragma once

#include "game/Common/Pooling/ObjectPool.h"
#include "game/Common/Pooling/ObjectPoolManager.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameCleanupSystems.h"
#include "game/Core/Entities/Generated/Game/GameEventSystems.h"
#include "game/Core/Entities/Generated/Meta/MetaCleanupSystems.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Core/Loop/GameController.h"
#include "game/Core/Loop/InjectableFeature.h"
#include "game/Core/SceneBinding/EntityLink.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Core/SceneBinding/SceneObjectEntityInstaller.h"
#include "game/Features/Enemies/EnemyConfig.h"
#include "game/Features/Enemies/EnemyDeadSystem.h"
#include "game/Features/GameState/GameStateService.h"
#include "game/Features/Health/HealthSystems.h"
#include "game/Features/Timer/TimerInstaller.h"
#include "game/Features/Timer/TimerSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerLibrary.h"
#include "platform/app/Random.h"
#include "platform/di/DiContainer.h"
#include "support/InMemoryStorage.h"
#include "support/SceneTestWorld.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace Quillon::Testing {

// The death of enemies as the enemy feature runs it, here on its own.
class EnemyDeathSystems final : public InjectableFeature {
public:
    explicit EnemyDeathSystems(Contexts& contexts) : InjectableFeature("EnemySystems") {
        Add<EnemyDeadSystem>(contexts);
    }
};

// A body template as the designer builds one: binding, agent, health, colliders, a model with the
// zombie animator, a shadow hidden while buried, and the three body behaviours.
inline std::string BodyTemplate(const std::string& name, float timeToRise, float health = 10.0f) {
    return R"({"name": ")" + name + R"(", "id": "body", "layer": 9, "components": [
        {"type": "SceneObjectEntity", "componentProcessors": ["AddEnemyComponent", "AddShootableComponent"]},
        {"type": "NavMeshAgent", "radius": 0.4},
        {"type": "AddNavAgentComponent"},
        {"type": "AddHealthComponent", "health": )" +
           std::to_string(health) + R"(},
        {"type": "CapsuleCollider", "radius": 0.3, "height": 1.8, "direction": 1},
        {"type": "EnemyBehaviour", "view": {"ref": "view"}, "hitCollider": {"ref": "hit", "component": "CapsuleCollider"}},
        {"type": "EnemyZombieAnimationBehaviour", "view": {"ref": "view"}},
        {"type": "UndergroundBehaviour", "timeToRise": )" +
           std::to_string(timeToRise) + R"(,
         "disableCollidersUntilUp": [{"ref": "body", "component": "CapsuleCollider"}],
         "disableObjectsUntilUp": [{"ref": "shadow"}]}],
      "children": [
        {"name": "View", "id": "view", "components": [{"type": "Animator", "controller": "Zombie"}]},
        {"name": "Hit", "id": "hit", "layer": 9, "components": [{"type": "CapsuleCollider", "radius": 0.4, "height": 1.9}]},
        {"name": "Shadow", "id": "shadow"}]})";
}

// A headless application running the body's life: the timer, health and enemy-death systems on the
// fixed step, the Game events and cleanups on the frame, a pool service, the game state in Gameplay.
// Animator controllers come from the shipped assets; templates are registered by each test.
class BodyTestWorld {
public:
    BodyTestWorld() : world(Settings()) {
        Random::InitState(7);
        enemyConfig.corpseDuration = 1.0f;
        enemyConfig.enemyCorpseTemplate = TemplateRef("Corpse");
        world.AddTemplate("Corpse", R"({"name": "Corpse"})");
        world.EmptyScene();
        pools =
            std::make_unique<ObjectPoolManager>(world.scenes().CreateObject("Pools").transform(), container);

        container.BindInstance(contexts);
        container.BindInstance(frameTimer);
        container.BindInstance(enemyConfig);
        container.Bind<IStorageService>().FromInstance(storage);
        container.Bind<IObjectPoolService>().FromInstance(*pools);
        container.Bind<GameStateService>().AsSingle();
        container.Install<TimerInstaller>();
        container.Install<SceneObjectEntityInstaller>();
        gameStateService = &container.Resolve<GameStateService>();

        fixedSteps.Add<TimerSystem>(contexts);
        fixedSteps.Add<HealthSystems>(contexts);
        fixedSteps.Add<EnemyDeathSystems>(contexts);
        variableSteps.Add<GameEventSystems>(contexts);
        variableSteps.Add<MetaCleanupSystems>(contexts);
        variableSteps.Add<GameCleanupSystems>(contexts);
        controller = &world.scenes().CreateObject("GameController").AddComponent<GameController>();
        controller->Init(variableSteps, fixedSteps, frameTimer, container);
        gameStateService->SetState(GameState::Gameplay);
        world.RunFrame();
    }

    ~BodyTestWorld() {
        world.app().Shutdown(); // the controller tears the trees down while they live
        AnimatorControllerLibrary::Clear();
    }

    BodyTestWorld(const BodyTestWorld&) = delete;
    BodyTestWorld& operator=(const BodyTestWorld&) = delete;

    // Takes a body from the pool and starts it as the spawn does: linked, from `spawnPoint` when
    // given, buried first when `underground`.
    GameEntity& Spawn(const std::string& templateName, bool underground, GameEntity* spawnPoint = nullptr) {
        SceneObject& body = pools->Create(world.assets().GetTemplate(templateName),
                                          glm::vec3(2.0f, 0.0f, 3.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        GameEntity* entity = body.GetComponent<SceneObjectEntity>()->Entity();
        if (entity == nullptr) {
            throw std::logic_error("Spawn: the body of \"" + templateName + "\" made no entity");
        }
        LinkEntity(body, *entity);
        if (spawnPoint != nullptr) {
            entity->AddSpawnPointId(EntityRef<GameEntity>(spawnPoint));
        }
        if (underground) {
            entity->isUnderground(true);
        }
        entity->isStarted(true);
        return *entity;
    }

    // Kills as a shot does: one damage request worth all the target's health.
    void Kill(GameEntity& enemy) {
        GameEntity& request = *contexts.game->CreateEntity();
        request.AddDamage(enemy.health().value);
        request.AddShootableId(EntityRef<GameEntity>(&enemy));
    }

    // Frames until `done` holds; the game time at which it first held. Throws after `maxFrames`.
    double RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) {
                return world.app().time();
            }
            world.RunFrame();
        }
        throw std::runtime_error("RunUntil: the condition still fails after " + std::to_string(maxFrames) +
                                 " frames");
    }

    double time() { return world.app().time(); }
    GameState state() { return contexts.meta->gameState().current; }
    static SceneObject& BodyOf(GameEntity& enemy) { return *enemy.sceneObject().instance; }
    static SceneObject& Child(GameEntity& enemy, const std::string& name) {
        return BodyOf(enemy).transform().Find(name)->sceneObject();
    }
    static Animator& AnimatorOf(GameEntity& enemy) { return *Child(enemy, "View").GetComponent<Animator>(); }
    ObjectPool& PoolOf(const std::string& templateName) {
        for (ObjectPool* pool : pools->Pools()) {
            if (pool->Template() == &world.assets().GetTemplate(templateName)) {
                return *pool;
            }
        }
        throw std::logic_error("no pool for \"" + templateName + "\"");
    }

    static ApplicationSettings Settings() {
        ApplicationSettings settings = SceneTestWorld::DefaultSettings();
        settings.assetRoot = QUILLON_SOURCE_DIR "/assets";
        return settings;
    }

    // Before the application: the bindings' OnDestroy at shutdown still needs them.
    Contexts contexts;
    InMemoryStorage storage;
    EnemyConfig enemyConfig;
    DiContainer container;
    SceneTestWorld world;
    FrameTimer frameTimer{world.app()};
    std::unique_ptr<ObjectPoolManager> pools;
    InjectableFeature fixedSteps{"FixedStepSystems"};
    InjectableFeature variableSteps{"VariableStepSystems"};
    GameController* controller = nullptr;
    GameStateService* gameStateService = nullptr;
};

} // namespace Quillon::Testing
