#pragma once

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameCleanupSystems.h"
#include "game/Core/Entities/Generated/Game/GameEventSystems.h"
#include "game/Core/Entities/Generated/Game/GameMatcher.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Core/Loop/GameController.h"
#include "game/Core/Loop/InjectableFeature.h"
#include "game/Core/SceneBinding/EntityLink.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Core/SceneBinding/SceneObjectEntityInstaller.h"
#include "game/Features/Enemies/EnemyConfig.h"
#include "game/Features/Explosives/ExplosiveConfig.h"
#include "game/Features/Physics/GameLayers.h"
#include "game/Features/Physics/PhysicsSystem.h"
#include "game/Features/Player/PlayerConfig.h"
#include "game/Features/Turrets/TurretConfig.h"
#include "platform/di/DiContainer.h"
#include "platform/ecs/Systems.h"
#include "platform/physics/Physics.h"
#include "platform/scene/TemplateRef.h"
#include "support/SceneTestWorld.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon::Testing {

// A damage request as the health feature would receive it.
struct DamageRecord {
    std::string target; // path of the target's scene object; empty when the target is gone
    float damage = 0.0f;
    float time = 0.0f; // scaled seconds of the fixed step that saw it
};

// Stands in for the health feature, which is not part of these tests: takes every damage request,
// notes it, and (when `apply`) lowers the target's health and marks it dead at zero.
class DamageRequestsStandIn final : public IExecuteSystem {
public:
    DamageRequestsStandIn(Contexts& contexts, const FrameTimer& frameTimer, bool apply)
        : _requests(contexts.game->GetGroup(
              GameMatcher::AllOf({GameMatcher::Damage(), GameMatcher::ShootableId()}))),
          _frameTimer(frameTimer), _apply(apply) {}

    void Execute() override {
        _requests.GetEntities(_buffer);
        for (GameEntity* request : _buffer) {
            GameEntity* target = request->shootableId().instance.Get();
            const float damage = request->damage().value;
            records.push_back({target != nullptr && target->hasSceneObject()
                                   ? target->sceneObject().instance->path()
                                   : std::string(),
                               damage, _frameTimer.ScaledTime()});
            if (_apply && target != nullptr && !target->isDead() && target->hasHealth()) {
                const float health = std::max(target->health().value - damage, 0.0f);
                target->ReplaceHealth(health);
                if (health <= 0.0f) {
                    target->isDead(true);
                }
            }
            request->Destroy();
        }
    }

    // Requests for the object at `path`.
    int CountFor(std::string_view path) const {
        return static_cast<int>(std::count_if(records.begin(), records.end(),
                                              [&](const DamageRecord& r) { return r.target == path; }));
    }

    std::vector<DamageRecord> records;

private:
    Group<GameEntity>& _requests;
    std::vector<GameEntity*> _buffer;
    const FrameTimer& _frameTimer;
    bool _apply;
};

// A headless application on the simulated clock with fresh contexts, the combat configurations
// bound in a container, and a game controller running the trees a test fills: the physics step
// first on the fixed step; the Game events and cleanup on the frame. Loaded scenes are injected as
// the game's are, and the state is Gameplay.
class CombatWorld {
public:
    // `assetRoot`: where templates and configurations are read from; none by default.
    explicit CombatWorld(std::string assetRoot = "/nonexistent-test-assets")
        : world(Settings(std::move(assetRoot))) {
        Physics::Reset();
        enemyConfig.enemyLayer = 1 << GameLayers::Enemy;
        playerConfig.weaponConfig.shootDetectionLayers =
            (1 << GameLayers::Default) | (1 << GameLayers::Enemy) | (1 << GameLayers::Explosive);
        turretConfig.shootInterval = 0.25f;
        turretConfig.damage = 10.0f;
        turretConfig.cannonRotationSpeed = 1000.0f; // a full turn toward the target on each step
        turretConfig.bulletRadius = 0.1f;
        explosiveConfig.explosiveLayer =
            (1 << GameLayers::Enemy) | (1 << GameLayers::Building) | (1 << GameLayers::Explosive);
        explosiveConfig.damage = 50.0f;

        container.BindInstance(contexts);
        container.BindInstance(frameTimer);
        container.BindInstance(enemyConfig);
        container.BindInstance(playerConfig);
        container.BindInstance(turretConfig);
        container.BindInstance(explosiveConfig);
        container.Install<SceneObjectEntityInstaller>();
        contexts.meta->ReplaceGameState(GameState::Gameplay, GameState::MainMenu);
        fixedSteps.Add<PhysicsSystem>(contexts);
        world.EmptyScene("Core");
    }

    ~CombatWorld() {
        world.app().Shutdown(); // the controller tears the trees down while they live
        Physics::Reset();
    }

    CombatWorld(const CombatWorld&) = delete;
    CombatWorld& operator=(const CombatWorld&) = delete;

    // The health feature's place in the fixed tree: after the turrets, before the explosives.
    void AddDamageStandIn(bool applyDamage) {
        damage = &fixedSteps.Add<DamageRequestsStandIn>(contexts, frameTimer, applyDamage);
    }

    // Ends the frame tree with the Game events and cleanup, then starts the controller.
    void Start() {
        variableSteps.Add<GameEventSystems>(contexts);
        variableSteps.Add<GameCleanupSystems>(contexts);
        controller = &world.scenes().CreateObject("GameController").AddComponent<GameController>();
        controller->Init(variableSteps, fixedSteps, frameTimer, container);
    }

    // Loads and injects; the bindings make their entities with the next frame.
    Scene& Load(std::string_view json) {
        Scene& scene = world.LoadScene("Test" + std::to_string(++_sceneCount), json);
        for (SceneObject* object : scene.allSceneObjects()) {
            for (std::size_t i = 0; i < object->componentCount(); ++i) {
                container.Inject(object->GetComponentAt(i));
            }
        }
        return scene;
    }

    // Loads, runs one frame so the bindings make their entities, and links every enemy body to its
    // entity as the spawn does.
    Scene& LoadAndBind(std::string_view json) {
        Scene& scene = Load(json);
        world.RunFrame();
        for (SceneObject* object : scene.allSceneObjects()) {
            LinkIfEnemy(*object);
        }
        return scene;
    }

    // A copy of a template, injected like the game's objects; its binding makes its entity with
    // the next frame.
    SceneObject& Instantiate(const std::string& templateName, glm::vec3 position) {
        SceneObject& object = world.scenes().Instantiate(TemplateRef(templateName), position,
                                                         glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        for (auto* behaviour : object.GetComponentsInChildren<Behaviour>(true)) {
            container.Inject(*behaviour);
        }
        return object;
    }

    // Links an enemy body to its entity as the spawn does.
    void LinkIfEnemy(SceneObject& object) {
        auto* binding = object.GetComponent<SceneObjectEntity>();
        if (binding != nullptr && binding->Entity() != nullptr && binding->Entity()->isEnemy()) {
            LinkEntity(object, *binding->Entity());
        }
    }

    GameEntity& Entity(std::string_view path) {
        GameEntity* entity = world.Get<SceneObjectEntity>(path).Entity();
        if (entity == nullptr) {
            throw std::runtime_error("object \"" + std::string(path) + "\" has no entity");
        }
        return *entity;
    }
    SceneObject& Object(std::string_view path) { return world.Find(path); }
    void RunFixedSteps(int count) { world.RunFixedSteps(count); }
    void State(GameState state) {
        contexts.meta->ReplaceGameState(state, contexts.meta->gameState().current);
    }

    static ApplicationSettings Settings(std::string assetRoot) {
        ApplicationSettings settings = SceneTestWorld::DefaultSettings();
        settings.assetRoot = std::move(assetRoot);
        return settings;
    }

    // Before the application: the bindings' OnDestroy at shutdown still needs them.
    Contexts contexts;
    DiContainer container;
    EnemyConfig enemyConfig;
    PlayerConfig playerConfig;
    TurretConfig turretConfig;
    ExplosiveConfig explosiveConfig;
    SceneTestWorld world;
    FrameTimer frameTimer{world.app()};
    InjectableFeature fixedSteps{"FixedStepSystems"};
    InjectableFeature variableSteps{"VariableStepSystems"};
    DamageRequestsStandIn* damage = nullptr;
    GameController* controller = nullptr;

private:
    int _sceneCount = 0;
};

} // namespace Quillon::Testing
