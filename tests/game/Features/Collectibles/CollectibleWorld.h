#pragma once

#include "../Level/LevelTestWorld.h"

#include "game/Core/Entities/Generated/Game/GameEventSystems.h"
#include "game/Core/Entities/Generated/Input/InputCleanupSystems.h"
#include "game/Features/Collectibles/CollectibleConfig.h"
#include "game/Features/Collectibles/CollectibleKey.h"
#include "game/Features/Collectibles/CollectibleSystems.h"
#include "game/Features/Physics/PhysicsSystem.h"
#include "game/Features/Resources/ResourceInstaller.h"
#include "game/Features/Resources/ResourceService.h"
#include "game/Features/Resources/ResourceSystems.h"
#include "platform/physics/Physics.h"

#include <fstream>
#include <sstream>
#include <string>

namespace Quillon::Testing {

// The text of a shipped pickup template, placed as a scene object at `position` ("[x, y, z]").
inline std::string PickupObject(const std::string& templateName, const std::string& position) {
    std::ifstream file(std::string(QUILLON_SOURCE_DIR "/assets/templates/") + templateName + ".json");
    std::stringstream text;
    text << file.rdbuf();
    std::string object = text.str();
    if (object.empty() || object.front() != '{') {
        throw std::runtime_error("no pickup template \"" + templateName + "\"");
    }
    return "{\"position\": " + position + ", " + object.substr(1);
}

// A one-stage level holding the shipped coin pickup at (0, 1, 2) and the shipped key pickup at
// (5, 1, 0), with a helicopter, a player, a zombie and a prop standing far off. The helicopter
// reports its trigger contacts as the route's detector does.
inline std::string PickupLevelScene(const std::string&) {
    std::string scene = LevelScene({{StageLayout{3, {5}}}});
    scene.resize(scene.rfind(']')); // reopen the object list
    return scene + "," + PickupObject("CoinPickup", "[0, 1, 2]") + "," +
           PickupObject("KeyPickup", "[5, 1, 0]") +
           R"(,
        {"name": "Helicopter", "position": [0, 50, 0], "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddHelicopterPathComponent"]},
            {"type": "BoxCollider", "size": [1, 1, 1], "isTrigger": true},
            {"type": "CollisionEventsDetector"}]},
        {"name": "Player", "position": [0, 60, 0], "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddPlayerComponent"]}]},
        {"name": "Zombie", "position": [0, 70, 0], "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddEnemyComponent"]}]},
        {"name": "Prop", "position": [0, 80, 0], "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddExplosiveComponent"]}]}
    ]})";
}

// The level flow of the game with the pickup, physics and resource features where the game runs
// them, over two zones of four levels that all use PickupLevelScene. Configurations and
// templates come from the shipped assets; the store lives as long as the world.
class CollectibleWorld {
public:
    static constexpr const char* kCoinPath = "CoinPickup";
    static constexpr const char* kKeyPath = "KeyPickup";

    explicit CollectibleWorld(int numLevelsForKeys = 1) {
        config.numLevelsForKeys = numLevelsForKeys;
        level = std::make_unique<LevelTestWorld>(QUILLON_SOURCE_DIR "/assets", [this](LevelTestWorld& w) {
            Physics::Reset();
            w.container.BindInstance(config);
            w.container.Install<ResourceInstaller>();
            w.fixedSteps.Add<PhysicsSystem>(w.contexts);
            w.fixedSteps.Add<CollectibleSystems>(w.contexts);
            w.fixedSteps.Add<ResourceSystems>(w.contexts);
            w.fixedSteps.Add<InputCleanupSystems>(w.contexts);
            w.variableSteps.Add<GameEventSystems>(w.contexts);
        });
        level->SetZones({{"Z0L0", "Z0L1", "Z0L2", "Z0L3"}, {"Z1L0", "Z1L1", "Z1L2", "Z1L3"}}, 0, false,
                        PickupLevelScene);
    }

    ~CollectibleWorld() {
        level.reset();
        Physics::Reset();
    }

    void Load(int zone, int levelNumber) { level->Load(zone, levelNumber); }
    // Enters play; the step after it starts the round.
    void Play() {
        level->gameStateService->SetState(GameState::Gameplay);
        RunSteps(1);
    }
    void RunSteps(int count) { level->world.RunFixedSteps(count); }
    void RunFrames(int count) { level->world.RunFrames(count); }

    // Kills on the current stage until the round is won.
    void WinRound() {
        level->RunUntil([&] {
            if (level->state() != GameState::Gameplay) {
                return true;
            }
            KillOnCurrentStage(level->contexts, 1);
            return false;
        });
        EXPECT_EQ(level->result(), GameResult::Success);
    }
    // The round ends as a fallen sector ends it.
    void LoseRound() {
        level->contexts.meta->ReplaceGameResult(GameResult::Failure);
        level->gameStateService->SetState(GameState::GameOver);
        RunSteps(1);
    }

    // The helicopter flies onto the pickup at `path` and the physics step reports the contact.
    void FlyHelicopterTo(const char* path) {
        level->world.Find("Helicopter").transform().position(Object(path).transform().position());
        RunSteps(1);
    }
    // A contact as the physics step reports it: `detector`'s trigger meets `other`.
    void Touch(const char* detector, const char* other) {
        InputEntity& contact = *level->contexts.input->CreateEntity();
        contact.AddTrigger(EntityRef<GameEntity>(&Entity(detector)), EntityRef<GameEntity>(&Entity(other)),
                           CollisionEventType::Enter);
    }

    SceneObject& Object(const char* path) { return level->world.Find(path); }
    bool Exists(const char* path) {
        for (int i = 0; i < level->world.scenes().sceneCount(); ++i) {
            if (level->world.scenes().GetSceneAt(i).Find(path) != nullptr) {
                return true;
            }
        }
        return false;
    }
    GameEntity& Entity(const char* path) { return level->EntityAt(path); }
    int RoundCoins() { return level->contexts.meta->roundResources().values.at(ResourceType::Coin); }
    int BankedCoins() { return Resources().GetAmount(ResourceType::Coin); }
    ResourceService& Resources() { return level->container.Resolve<ResourceService>(); }
    bool Stored(const std::string& key) { return level->storage.GetBool(key, false); }

    CollectibleConfig config;
    std::unique_ptr<LevelTestWorld> level;
};

} // namespace Quillon::Testing
