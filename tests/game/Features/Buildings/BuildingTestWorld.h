/*
 * Builds a small level in memory and drives the building feature through it in fixed steps. A
 * BuildingLevel is turned into scene JSON; Load puts that into the scene world, injects its
 * components and runs a frame so the bindings create their entities. Tests then call Play, since
 * the state starts as MainMenu, aim enemies with Target and advance with RunFrames. They read the
 * outcome from the entities, found by object path, or from the FixedPassWatcher at the end of the
 * fixed step. The order of the members matters, as several have to outlive the scene world or are
 * built from it.
 */
#pragma once

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameCleanupSystems.h"
#include "game/Core/Entities/Generated/Game/GameEventSystems.h"
#include "game/Core/Entities/Generated/Meta/MetaCleanupSystems.h"
#include "game/Core/Entities/Generated/Meta/MetaEventSystems.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Core/Loop/GameController.h"
#include "game/Core/Loop/InjectableFeature.h"
#include "game/Core/SceneBinding/EntityLink.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Core/SceneBinding/SceneObjectEntityInstaller.h"
#include "game/Features/Buildings/BuildingSystems.h"
#include "game/Features/Enemies/EnemyConfig.h"
#include "game/Features/Physics/GameLayers.h"
#include "game/Features/Physics/PhysicsSystem.h"
#include "game/Features/Stage/SectorSystems.h"
#include "game/Features/Stage/StageSystems.h"
#include "game/Features/Timer/TimerInstaller.h"
#include "game/Features/Timer/TimerSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/physics/Physics.h"
#include "support/SceneTestWorld.h"

#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon::Testing {

enum class BuildingKind { Hideout, Structure, Turret };

struct BuildingLayout {
    std::string name;
    BuildingKind kind = BuildingKind::Hideout;
    // The parents, from the board down to the list, are written without a position, so this is in
    // effect a world position.
    glm::vec3 position{0.0f};
    float health = 100.0f;
};

// A purpose-made level: sectors of one stage each (kill target 1) holding buildings with a 4 x 2 x 4
// damage box, and enemy bodies (0.5 boxes on the enemy layer) standing where given. Objects:
// "Board/Sectors/Sector<i>/Hideouts|Structures/<name>", "Enemies/E<k>".
struct BuildingLevel {
    std::vector<std::vector<BuildingLayout>> sectors;
    std::vector<glm::vec3> enemies;
};

// std::to_string writes six decimals: 1.5 becomes 1.500000, and a value below half a millionth
// becomes zero.
inline std::string Vec(glm::vec3 v) {
    return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
}

// The name is pasted into the JSON unescaped and also forms the id of the collider, such as
// "H-box" for "H". Names therefore have to be plain text and differ across the whole level, not
// just within a sector.
inline std::string BuildingObject(const BuildingLayout& building) {
    std::string processors = R"("AddBuildingComponent")";
    if (building.kind == BuildingKind::Hideout) {
        processors += R"(, "AddHideoutComponent")";
    } else if (building.kind == BuildingKind::Structure) {
        processors += R"(, "AddDefensiveStructureComponent")";
    } else {
        processors += R"(, "AddTurretComponent")";
    }
    // The damage component refers by id to the collider on the child object. With a size of 4 x 2
    // x 4 the box reaches 2 from the building on x and z, and as a trigger it detects bodies
    // without blocking them.
    return R"({"name": ")" + building.name + R"(", "position": )" + Vec(building.position) +
           R"(, "components": [
        {"type": "SceneObjectEntity", "componentProcessors": [)" +
           processors + R"(]},
        {"type": "AddHealthComponent", "health": )" +
           std::to_string(building.health) + R"(},
        {"type": "AddSectorIdComponent"},
        {"type": "AddBuildingDamageBoxComponent", "boxCollider": {"ref": ")" +
           building.name + R"(-box", "component": "BoxCollider"}}],
      "children": [{"name": "DamageBox", "id": ")" +
           building.name +
           R"(-box", "components": [{"type": "BoxCollider", "size": [4, 2, 4], "isTrigger": true}]}]})";
}

// Builds the text from the inside out: buildings, the sectors around them, the enemies, then the
// board. An empty list ends up as an empty children array, so a level without enemies or without
// buildings is still valid JSON.
inline std::string BuildingLevelScene(const BuildingLevel& level) {
    std::string sectors;
    for (std::size_t i = 0; i < level.sectors.size(); ++i) {
        // Prefix for the ids in this sector, and for the refs to them: sector 1 uses "s1-stages",
        // "s1-points" and so on, so a ref cannot land in another sector.
        const std::string id = "s" + std::to_string(i);
        std::string hideouts;
        std::string structures;
        for (const BuildingLayout& building : level.sectors[i]) {
            // Turrets go in with the structures, so the sector finds them under its structures
            // parent.
            std::string& list = building.kind == BuildingKind::Hideout ? hideouts : structures;
            // The comma goes in front of every entry but the first, because JSON allows none after
            // the last.
            list += (list.empty() ? "" : ",") + BuildingObject(building);
        }
        sectors += std::string(i ? "," : "") + R"({"name": "Sector)" + std::to_string(i) +
                   R"(", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddSectorComponent"]},
            {"type": "AddStagesComponent", "stagesRoot": {"ref": ")" +
                   id + R"(-stages"}},
            {"type": "AddSectorHideoutsComponent", "hideoutsParent": {"ref": ")" +
                   id + R"(-hideouts"}},
            {"type": "AddSectorDefensiveStructuresComponent", "structuresParent": {"ref": ")" +
                   id + R"(-structures"}}],
          "children": [
            {"name": "Stages", "id": ")" +
                   id + R"(-stages", "children": [{"name": "Stage0", "components": [
                {"type": "SceneObjectEntity",
                 "componentProcessors": ["AddStageComponent", "AddStageKillCountComponent", "AddStageEnemyCountComponent"]},
                {"type": "AddStageKillTargetComponent", "killTarget": 1},
                {"type": "AddEnemySpawnPointsComponent", "spawnPointsRoot": {"ref": ")" +
                   id + R"(-points"}}],
              "children": [{"name": "SpawnPoints", "id": ")" +
                   id + R"(-points", "children": [{"name": "Point0", "components": [
                {"type": "SceneObjectEntity"}, {"type": "AddSpawnCountComponent", "maxToSpawn": 10}]}]}]}]},
            {"name": "Hideouts", "id": ")" +
                   id + R"(-hideouts", "children": [)" + hideouts + R"(]},
            {"name": "Structures", "id": ")" +
                   id + R"(-structures", "children": [)" + structures + "]}]}";
    }
    std::string enemies;
    for (std::size_t k = 0; k < level.enemies.size(); ++k) {
        // The layer is the one enemyLayer is set to in BuildingTestWorld. The body needs a
        // collider as well, and at a size of 0.5 it reaches 0.25 from its centre.
        enemies += std::string(k ? "," : "") + R"({"name": "E)" + std::to_string(k) + R"(", "layer": )" +
                   std::to_string(GameLayers::Enemy) + R"(, "position": )" + Vec(level.enemies[k]) +
                   R"(, "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddEnemyComponent"]},
            {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}]})";
    }
    // The enemies get a root of their own beside the board, outside the sectors root that the
    // board's component refers to.
    return R"({"objects": [
        {"name": "Board", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddGameBoardComponent"]},
            {"type": "AddSectorsOrderComponent", "sectorsRoot": {"ref": "sectors"}}],
         "children": [{"name": "Sectors", "id": "sectors", "children": [)" +
           sectors + R"(]}]},
        {"name": "Enemies", "children": [)" +
           enemies + "]}]}";
}

// Stands in for the systems after the building feature in the fixed step: notes, on every pass,
// the requests that reach them (gone by the end of the frame) and how the round stands.
class FixedPassWatcher final : public IExecuteSystem {
public:
    // One entry per fixed step, holding the values as the systems before the watcher left them.
    struct Pass {
        GameState state;
        GameResult result;
        int deadBuildings;
    };

    explicit FixedPassWatcher(Contexts& contexts) : _contexts(contexts) {}

    void Execute() override {
        GameContext& game = *_contexts.game;
        // This request is an entity of its own that points at the enemy, while the retract request
        // below sits on the enemy itself; hence the two ways of collecting them.
        for (GameEntity* request : game.GetGroup(GameMatcher::NextPathRequest()).GetEntities()) {
            nextPathEnemies.push_back(request->nextPathRequest().enemy.Get());
        }
        // The lists grow over the whole life of the world and are not cleared here, so an enemy
        // that still carries its request on a second step in the same frame is noted twice.
        for (GameEntity* enemy : game.GetGroup(GameMatcher::RetractNavPathRequest()).GetEntities()) {
            retractingEnemies.push_back(enemy);
        }
        // Counts the buildings that are dead now, not those that died in this step, so the number
        // stays up while a dead building exists.
        const int dead =
            game.GetGroup(Matcher::AllOf({GameComponentsLookup::Building, GameComponentsLookup::Dead}))
                .count();
        passes.push_back({_contexts.meta->gameState().current, _contexts.meta->gameResult().value, dead});
    }

    std::vector<GameEntity*> nextPathEnemies;
    std::vector<GameEntity*> retractingEnemies;
    std::vector<Pass> passes;

private:
    Contexts& _contexts;
};

// A headless application with fresh contexts and a game controller running the building feature
// where the game runs it: timers, physics, buildings, then the stage and sector flow on the fixed
// step; the event systems and cleanups on the frame. Frames are driven with a chosen number of
// fixed steps each.
class BuildingTestWorld {
public:
    // `assetRoot`: where templates and animator controllers are read from; none by default.
    explicit BuildingTestWorld(std::string assetRoot = "/nonexistent-test-assets")
        : world(Settings(std::move(assetRoot))) {
        // Physics is static state; resetting it here and in the destructor keeps colliders from
        // passing between tests.
        Physics::Reset();
        // The config wants a mask and not a layer number: layer 3, for example, would become 1 <<
        // 3 = 8.
        enemyConfig.enemyLayer = 1 << GameLayers::Enemy;
        enemyConfig.enemyDamagePerSec = 5.0f;
        enemyConfig.minEnemyCountAbleToDmg = 1;
        enemyConfig.stageDelay = 0.0f;
        // Bound before the controller receives the container and before Load injects scene
        // components, so both can resolve these.
        container.BindInstance(contexts);
        container.BindInstance(frameTimer);
        container.BindInstance(enemyConfig);
        container.Install<TimerInstaller>();
        container.Install<SceneObjectEntityInstaller>();

        // Systems run in the order they are added. Buildings scan after physics, the stage and
        // sector flow sees a building's death in the same step, and the watcher comes last so that
        // requests made earlier in the step reach it.
        fixedSteps.Add<TimerSystem>(contexts);
        fixedSteps.Add<PhysicsSystem>(contexts);
        buildingSystems = &fixedSteps.Add<BuildingSystems>(contexts);
        fixedSteps.Add<StageSystems>(contexts);
        fixedSteps.Add<SectorSystems>(contexts);
        watcher = &fixedSteps.Add<FixedPassWatcher>(contexts);
        variableSteps.Add<GameEventSystems>(contexts);
        variableSteps.Add<MetaEventSystems>(contexts);
        // The cleanups follow the event systems, which could otherwise find that what they report
        // has already been removed.
        variableSteps.Add<MetaCleanupSystems>(contexts);
        variableSteps.Add<GameCleanupSystems>(contexts);
        // Both have to be set before the first step: the watcher reads them on every pass, and
        // SetState reads the current state to pass it on as the previous one.
        contexts.meta->ReplaceGameState(GameState::MainMenu, GameState::None);
        contexts.meta->ReplaceGameResult(GameResult::None);
        world.EmptyScene("Controller");
        controller = &world.scenes().CreateObject("GameController").AddComponent<GameController>();
        controller->Init(variableSteps, fixedSteps, frameTimer, container);
    }

    ~BuildingTestWorld() {
        // Called explicitly because the system trees are declared after world and would be
        // destroyed before it.
        world.app().Shutdown(); // the controller tears the trees down while they live
        Physics::Reset();
    }

    BuildingTestWorld(const BuildingTestWorld&) = delete;
    BuildingTestWorld& operator=(const BuildingTestWorld&) = delete;

    // Replaces the asset root and keeps the other defaults. It is static because the constructor
    // calls it while members are still being initialised.
    static ApplicationSettings Settings(std::string assetRoot) {
        ApplicationSettings settings = SceneTestWorld::DefaultSettings();
        settings.assetRoot = std::move(assetRoot);
        return settings;
    }

    // Loads and injects a scene (after `prepare` has had it), starts its bindings and links every
    // enemy body to its entity, as the spawn does.
    void Load(std::string_view json, const std::function<void(Scene&)>& prepare = {}) {
        // Numbered names, Level1, Level2 and so on, keep the scenes of repeated Load calls apart.
        Scene& scene = world.LoadScene("Level" + std::to_string(++_sceneCount), json);
        // Runs before the injection and the first frame, so components that `prepare` adds are
        // injected and started with the rest.
        if (prepare) {
            prepare(scene);
        }
        // Has to come before the frame below, because the bindings start there and call extenders
        // that may rely on injected members.
        for (SceneObject* object : scene.allSceneObjects()) {
            for (std::size_t i = 0; i < object->componentCount(); ++i) {
                container.Inject(object->GetComponentAt(i));
            }
        }
        // This frame also runs a fixed step in whatever state is set, which is MainMenu unless the
        // test has changed it.
        RunFrames(1);
        for (SceneObject* object : scene.allSceneObjects()) {
            auto* binding = object->GetComponent<SceneObjectEntity>();
            // The entity is null on an object that has not started, such as an inactive one; such
            // a body gets no link.
            if (binding != nullptr && binding->Entity() != nullptr && binding->Entity()->isEnemy()) {
                LinkEntity(*object, *binding->Entity());
            }
        }
    }
    void Load(const BuildingLevel& level, const std::function<void(Scene&)>& prepare = {}) {
        Load(BuildingLevelScene(level), prepare);
    }

    // `count` frames of `fixedStepsPerFrame` fixed steps each (0.02 s per step).
    void RunFrames(int count, int fixedStepsPerFrame = 1) {
        for (int i = 0; i < count; ++i) {
            // The frame lasts exactly as long as its steps, so three steps make a frame of 0.06 s.
            world.app().RunFrame(0.02 * fixedStepsPerFrame);
        }
    }
    void RunSeconds(float seconds, int fixedStepsPerFrame = 1) {
        // Adding a half rounds to the nearest frame: 1 s at three steps per frame is 16.67 frames
        // and runs as 17. Without it, a float quotient just under 50 would be cut to 49.
        RunFrames(static_cast<int>(seconds / (0.02f * fixedStepsPerFrame) + 0.5f), fixedStepsPerFrame);
    }

    void SetState(GameState state) {
        // The state in force is read as an argument, before the replacement, and becomes the
        // previous state.
        contexts.meta->ReplaceGameState(state, contexts.meta->gameState().current);
    }
    void Play() { SetState(GameState::Gameplay); }
    GameState state() { return contexts.meta->gameState().current; }
    GameResult result() { return contexts.meta->gameResult().value; }

    // Throws with the path in the message when the object has not started or has lost its entity,
    // so a test stops with a reason and not on a null pointer.
    GameEntity& EntityAt(std::string_view path) {
        GameEntity* entity = world.Get<SceneObjectEntity>(path).Entity();
        if (entity == nullptr) {
            throw std::runtime_error("the binding on \"" + std::string(path) + "\" has no entity");
        }
        return *entity;
    }
    // Looks in the hideouts first and then in the structures, through all loaded scenes, so the
    // caller need not know the kind. Find is asked first because EntityAt is meant for a path that
    // exists.
    GameEntity& Building(int sector, const std::string& name) {
        for (const char* list : {"/Hideouts/", "/Structures/"}) {
            const std::string path = "Board/Sectors/Sector" + std::to_string(sector) + list + name;
            for (int i = 0; i < world.scenes().sceneCount(); ++i) {
                if (world.scenes().GetSceneAt(i).Find(path) != nullptr) {
                    return EntityAt(path);
                }
            }
        }
        throw std::runtime_error("no building \"" + name + "\" in sector " + std::to_string(sector));
    }
    GameEntity& Sector(int sector) { return EntityAt("Board/Sectors/Sector" + std::to_string(sector)); }
    GameEntity& Enemy(int k) { return EntityAt("Enemies/E" + std::to_string(k)); }
    SceneObject& EnemyBody(int k) { return world.Find("Enemies/E" + std::to_string(k)); }

    // What an enemy arriving at its target building does (the path feature's part).
    void Target(GameEntity& enemy, GameEntity& building) {
        enemy.ReplaceAttackTarget(&building);
        // Adds one on every call without looking at the enemy's earlier target, so aiming the same
        // enemy twice counts it twice. The number of attackers is left to the building systems.
        building.ReplaceTargetingEnemiesCount(building.targetingEnemiesCount().value + 1);
    }
    // Kills the current stage's target, so the flow moves to the next sector.
    void ClearCurrentStage() {
        // To be called while a sector is in progress, because the sector and its current stage are
        // both dereferenced here.
        GameEntity& stage = *contexts.game->currentSectorEntity()->currentStage().entity;
        // Sets the count to the target itself, which is 1 in levels made from a BuildingLevel. The
        // flow reacts on a later step, so frames have to run before the next sector can be
        // checked.
        stage.ReplaceStageKillCount(stage.stageKillTarget().value);
    }
    int Count(const Matcher& matcher) { return contexts.game->GetGroup(matcher).count(); }

    // Before the application: the bindings' OnDestroy at shutdown still needs them.
    Contexts contexts;
    // The stage's one spawn point could bring its kill target, so a stage stays open until the
    // test clears it.
    EnemyConfig enemyConfig = [] {
        EnemyConfig config;
        config.sectorEnemyCountProportion = 1.0f;
        return config;
    }();
    // Declared before world as well, so it is still there while the scene's components are
    // destroyed.
    DiContainer container;
    SceneTestWorld world;
    // Takes the application from world, so it has to stay below world in the order of declaration.
    FrameTimer frameTimer{world.app()};
    InjectableFeature fixedSteps{"FixedStepSystems"};
    InjectableFeature variableSteps{"VariableStepSystems"};
    BuildingSystems* buildingSystems = nullptr;
    FixedPassWatcher* watcher = nullptr;
    GameController* controller = nullptr;

private:
    int _sceneCount = 0;
};

} // namespace Quillon::Testing
