#pragma once

#include "game/Common/Pooling/ObjectPoolManager.h"
#include "game/Common/Storage/IStorageService.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameCleanupSystems.h"
#include "game/Core/Entities/Generated/Input/InputCleanupSystems.h"
#include "game/Core/Entities/Generated/Meta/MetaCleanupSystems.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Core/Loop/GameController.h"
#include "game/Core/Loop/InjectableFeature.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Core/SceneBinding/SceneObjectEntityInstaller.h"
#include "game/Features/Enemies/EnemyConfig.h"
#include "game/Features/Enemies/EnemyMovingSpeedSystem.h"
#include "game/Features/Enemies/EnemyNavPathPendingSystem.h"
#include "game/Features/Enemies/EnemyPathSystems.h"
#include "game/Features/Enemies/HandleEnemyDestinationRequestsSystem.h"
#include "game/Features/Enemies/HandleEnemyNavPathRequestsSystem.h"
#include "game/Features/Enemies/HandleEnemyRetractNavPathRequestsSystem.h"
#include "game/Features/Enemies/RecycleInvalidEnemiesSystem.h"
#include "game/Features/Enemies/StartMovingGroundEnemiesSystem.h"
#include "game/Features/GameState/GameStateService.h"
#include "game/Features/Physics/PhysicsSystem.h"
#include "platform/app/Random.h"
#include "platform/di/DiContainer.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "support/InMemoryStorage.h"
#include "support/SceneTestWorld.h"

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quillon::Testing {

// Distance seen from above.
inline float Ground2d(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2{a.x - b.x, a.z - b.z});
}

// The route systems in the order the enemy feature runs them, between the physics step (which
// turns contacts into trigger input) and the end of the step.
class EnemyRouteSteps final : public InjectableFeature {
public:
    explicit EnemyRouteSteps(Contexts& contexts) : InjectableFeature("EnemyRouteSteps") {
        Add<PhysicsSystem>(contexts);
        Add<EnemyPathSystems>(contexts);
        Add<HandleEnemyDestinationRequestsSystem>(contexts);
        Add<HandleEnemyRetractNavPathRequestsSystem>(contexts);
        Add<HandleEnemyNavPathRequestsSystem>(contexts);
        Add<EnemyNavPathPendingSystem>(contexts);
        Add<StartMovingGroundEnemiesSystem>(contexts);
        Add<EnemyMovingSpeedSystem>(contexts);
        Add<RecycleInvalidEnemiesSystem>(contexts);
        Add<InputCleanupSystems>(contexts);
    }
};

// Runs what a test queued at the start of the next fixed step, as a system of the game would:
// requests made between steps could be cleaned up at the end of a frame before any step sees them.
class StepActions final : public IExecuteSystem {
public:
    void Execute() override {
        std::vector<std::function<void()>> due;
        due.swap(queued);
        for (const auto& action : due) {
            action();
        }
    }
    std::vector<std::function<void()>> queued;
};

// A route layout: a spawn point under a stage, one route from it through path points to the
// building "HQ", and onward routes from HQ to buildings "Far<i>". Every element carries a trigger
// with a collision detector and a path generator; objects sit on a 60 x 60 navmesh plane.
struct RouteLayout {
    glm::vec3 spawn{-16, 0, 0};
    std::vector<glm::vec3> points{{-6, 0, 0}, {4, 0, 0}};
    glm::vec3 building{14, 0, 0};
    std::vector<glm::vec3> onward;
    bool routeHasBuilding = true;
    // EnemyConfig.navPathGeneratorTemplate; "Plain" names a template without an agent.
    std::string generatorTemplate = "NavPathGenerator";
};

inline std::string Element(const std::string& name, glm::vec3 at, const std::string& processors,
                           const std::string& extra = "", const std::string& id = "") {
    auto n = [](float v) { return std::to_string(v); };
    return R"({)" + (id.empty() ? std::string() : R"("id": ")" + id + R"(", )") + R"("name": ")" + name +
           R"(", "position": [)" + n(at.x) + "," + n(at.y) + "," + n(at.z) +
           R"(], "components": [
        {"type": "SceneObjectEntity", "componentProcessors": [)" +
           processors + R"(]},
        {"type": "AddNavPathGeneratorComponent", "agentsRoot": {"ref": ")" +
           name +
           R"(Agents"}},
        {"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
        {"type": "CollisionEventsDetector"})" +
           extra + R"(],
      "children": [{"name": "Agents", "id": ")" +
           name + R"(Agents"}]})";
}

inline std::string RouteScene(const RouteLayout& layout) {
    std::string points;
    for (std::size_t i = 0; i < layout.points.size(); ++i) {
        points += (i ? "," : "") +
                  Element("P" + std::to_string(i), layout.points[i], R"("AddEnemyPathPointComponent")");
    }
    std::string onwardRoutes;
    std::string farBuildings;
    for (std::size_t i = 0; i < layout.onward.size(); ++i) {
        const std::string far = "Far" + std::to_string(i);
        onwardRoutes += std::string(i ? "," : "") + R"({"name": "Onward)" + std::to_string(i) +
                        R"(", "components": [
            {"type": "SceneObjectEntity"},
            {"type": "AddEnemyPathComponent", "targetBuilding": {"ref": ")" +
                        far + R"(", "component": "SceneObjectEntity"}}]})";
        farBuildings += "," + Element(far, layout.onward[i], R"("AddBuildingComponent")", "", far);
    }
    const std::string target = layout.routeHasBuilding
                                   ? R"(, "targetBuilding": {"ref": "hq", "component": "SceneObjectEntity"})"
                                   : "";
    const std::string hq =
        Element("HQ", layout.building, R"("AddBuildingComponent")",
                R"(, {"type": "AddEnemyPathsComponent", "pathsRoot": {"ref": "hqRoutes"}})", "hq");
    auto n = [](float v) { return std::to_string(v); };
    return R"({"objects": [
      {"name": "Ground", "components": [{"type": "NavMeshSource", "shape": "Plane", "size": [60, 0, 60]}]},
      {"name": "Pool", "id": "pool"},
      {"name": "Stage", "components": [
          {"type": "SceneObjectEntity", "componentProcessors": ["AddStageComponent", "AddStageEnemyCountComponent"]}],
       "children": [{"name": "Spawn", "position": [)" +
           n(layout.spawn.x) + "," + n(layout.spawn.y) + "," + n(layout.spawn.z) + R"(], "components": [
          {"type": "SceneObjectEntity", "componentProcessors": ["AddEnemySpawnPointComponent"]},
          {"type": "AddSpawnCountComponent", "maxToSpawn": 50},
          {"type": "AddStageIdComponent"},
          {"type": "AddEnemyPathsComponent", "pathsRoot": {"ref": "spawnRoutes"}}]}]},
      {"name": "Routes", "id": "spawnRoutes", "children": [{"name": "Route", "components": [
          {"type": "SceneObjectEntity"},
          {"type": "AddEnemyPathComponent")" +
           target + R"(}], "children": [)" + points + R"(]}]},
      {"name": "HQRoutes", "id": "hqRoutes", "children": [)" +
           onwardRoutes + R"(]},
      )" + hq +
           farBuildings +
           R"(
    ]})";
}

// A body as the enemy templates make it: a binding that adds Enemy and NavAgent, an agent and a
// solid box the route triggers see.
inline constexpr const char* kBodyTemplate = R"({"name": "Body", "components": [
    {"type": "SceneObjectEntity", "componentProcessors": ["AddEnemyComponent"]},
    {"type": "AddNavAgentComponent"},
    {"type": "NavMeshAgent", "speed": 0, "radius": 0.4},
    {"type": "BoxCollider", "size": [0.6, 1.8, 0.6]}]})";

// A headless application with a route scene loaded, its navmesh baked and its path generators
// computing: the route systems run on every fixed step through a game controller, requests are
// cleaned up at the end of every frame, and bodies come from a real object pool.
class EnemyRouteWorld {
public:
    explicit EnemyRouteWorld(const RouteLayout& layout = {}) {
        Physics::Reset();
        NavMesh::RemoveAllNavMeshData();
        Random::InitState(7);
        enemyConfig.enemySpeed = 6.0f;
        enemyConfig.navPathGeneratorTemplate = TemplateRef(layout.generatorTemplate);
        world.AddTemplate("NavPathGenerator", R"({"name": "NavPathGenerator", "components": [
            {"type": "NavMeshAgent", "speed": 0, "radius": 0.4, "angularSpeed": 0}]})");
        world.AddTemplate("Plain", R"({"name": "Plain"})");
        world.AddTemplate("Body", kBodyTemplate);
        container.BindInstance(contexts);
        container.BindInstance(frameTimer);
        container.BindInstance(enemyConfig);
        container.Bind<IStorageService>().FromInstance(storage);
        container.Bind<GameStateService>().AsSingle();
        container.Install<SceneObjectEntityInstaller>();
        gameStateService = &container.Resolve<GameStateService>();

        Scene& scene = world.LoadScene("Level", RouteScene(layout));
        for (SceneObject* object : scene.allSceneObjects()) {
            for (std::size_t i = 0; i < object->componentCount(); ++i) {
                container.Inject(object->GetComponentAt(i));
            }
        }
        pool = std::make_shared<ObjectPoolManager>(world.Find("Pool").transform(), container);
        container.Bind<IObjectPoolService>().FromInstance(pool);
        NavMesh::Bake();

        stepActions = &fixedSteps.Add<StepActions>();
        fixedSteps.Add<EnemyRouteSteps>(contexts);
        variableSteps.Add<MetaCleanupSystems>(contexts);
        variableSteps.Add<GameCleanupSystems>(contexts);
        controller = &world.scenes().CreateObject("GameController").AddComponent<GameController>();
        controller->Init(variableSteps, fixedSteps, frameTimer, container);
        gameStateService->SetState(GameState::MainMenu);
        // The bindings start, the generators get their agents and the engine computes their paths.
        world.RunFrames(2);
    }

    ~EnemyRouteWorld() { world.app().Shutdown(); }
    EnemyRouteWorld(const EnemyRouteWorld&) = delete;
    EnemyRouteWorld& operator=(const EnemyRouteWorld&) = delete;

    void Play() {
        gameStateService->SetState(GameState::Gameplay);
        world.RunFixedSteps(1);
    }

    // Runs `action` at the start of the next fixed step, then that step.
    void InNextStep(std::function<void()> action) {
        stepActions->queued.push_back(std::move(action));
        world.RunFixedSteps(1);
    }

    GameEntity& EntityAt(std::string_view path) { return *world.Get<SceneObjectEntity>(path).Entity(); }
    GameEntity& Route() { return EntityAt("Routes/Route"); }
    GameEntity& Spawn() { return EntityAt("Stage/Spawn"); }
    GameEntity& Stage() { return EntityAt("Stage"); }
    GameEntity& Building() { return EntityAt("HQ"); }

    // A body taken from the pool at `at` and set up as the spawn sets it up, following `path`
    // from its first element.
    GameEntity& SpawnEnemy(glm::vec3 at, GameEntity* path = nullptr, bool underground = false) {
        SceneObject& body = pool->Create(TemplateRef("Body"), at, glm::quat{1, 0, 0, 0});
        GameEntity& enemy = *body.GetComponent<SceneObjectEntity>()->Entity();
        GameEntity& spawn = Spawn();
        spawn.ReplaceSpawnCount(spawn.spawnCount().value + 1);
        Stage().ReplaceStageEnemyCount(Stage().stageEnemyCount().value + 1);
        enemy.AddSpawnPointId(&spawn);
        enemy.AddEnemyPathId(path != nullptr ? path : &Route());
        enemy.AddCurrentPathPoint(0);
        enemy.isNavPathPending(true);
        NavMeshAgent& agent = *enemy.navAgent().instance;
        agent.enabled(true);
        agent.speed(0.0f);
        enemy.isUnderground(underground);
        enemy.isStarted(true);
        return enemy;
    }

    int EnemyCount() { return contexts.game->GetGroup(GameMatcher::Enemy()).count(); }
    // Fixed steps (each with its frames) until `done` holds; false after `maxSteps`.
    template <class Done>
    bool RunUntil(Done done, int maxSteps = 1500) {
        for (int i = 0; i < maxSteps; ++i) {
            if (done()) {
                return true;
            }
            world.RunFixedSteps(1);
        }
        return done();
    }

    // Before the application: the bindings' OnDestroy at shutdown still needs them.
    Contexts contexts;
    InMemoryStorage storage;
    EnemyConfig enemyConfig;
    SceneTestWorld world;
    DiContainer container;
    FrameTimer frameTimer{world.app()};
    std::shared_ptr<ObjectPoolManager> pool;
    InjectableFeature fixedSteps{"FixedStepSystems"};
    InjectableFeature variableSteps{"VariableStepSystems"};
    StepActions* stepActions = nullptr;
    GameController* controller = nullptr;
    GameStateService* gameStateService = nullptr;
};

} // namespace Quillon::Testing
