// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/Entities/Generated/Game/GameMatcher.h"
#include "game/Core/Entities/Generated/IContext.h"
#include "platform/ecs/Context.h"
#include "platform/ecs/EntityIndex.h"

namespace Quillon {

// The Game context, with the accessors of its unique components and its index lookups.
class GameContext final : public Context<GameEntity>, public IContext {
public:
    static constexpr const char* kColliderIndex = "Collider";
    static constexpr const char* kSceneObjectIndex = "SceneObject";

    GameContext();

    const ContextInfo& contextInfo() const override { return Context::contextInfo(); }
    int count() const override { return Context::count(); }
    std::int64_t creationIndex() const override { return Context::creationIndex(); }
    void DestroyAllEntities() override { Context::DestroyAllEntities(); }
    void Reset() override { Context::Reset(); }

    // ActiveHelicopterCP
    GameEntity* activeHelicopterCPEntity();
    bool isActiveHelicopterCP();
    void isActiveHelicopterCP(bool value);

    // ActiveLookAtCP
    GameEntity* activeLookAtCPEntity();
    bool isActiveLookAtCP();
    void isActiveLookAtCP(bool value);

    // AliveEnemiesCount
    GameEntity* aliveEnemiesCountEntity();
    AliveEnemiesCountComponent& aliveEnemiesCount();
    bool hasAliveEnemiesCount();
    GameEntity* SetAliveEnemiesCount(int newValue);
    void ReplaceAliveEnemiesCount(int newValue);
    void RemoveAliveEnemiesCount();

    // Base
    GameEntity* baseEntity();
    bool isBase();
    void isBase(bool value);

    // CurrentSector
    GameEntity* currentSectorEntity();
    CurrentSectorComponent& currentSector();
    bool hasCurrentSector();
    GameEntity* SetCurrentSector(int newIndex);
    void ReplaceCurrentSector(int newIndex);
    void RemoveCurrentSector();

    // DeployedEnemyCount
    GameEntity* deployedEnemyCountEntity();
    DeployedEnemyCountComponent& deployedEnemyCount();
    bool hasDeployedEnemyCount();
    GameEntity* SetDeployedEnemyCount(int newValue);
    void ReplaceDeployedEnemyCount(int newValue);
    void RemoveDeployedEnemyCount();

    // DeployedEnemyTimestamp
    GameEntity* deployedEnemyTimestampEntity();
    DeployedEnemyTimestampComponent& deployedEnemyTimestamp();
    bool hasDeployedEnemyTimestamp();
    GameEntity* SetDeployedEnemyTimestamp(float newValue);
    void ReplaceDeployedEnemyTimestamp(float newValue);
    void RemoveDeployedEnemyTimestamp();

    // GameBoard
    GameEntity* gameBoardEntity();
    bool isGameBoard();
    void isGameBoard(bool value);

    // HelicopterPath
    GameEntity* helicopterPathEntity();
    bool isHelicopterPath();
    void isHelicopterPath(bool value);

    // LevelLength
    GameEntity* levelLengthEntity();
    LevelLengthComponent& levelLength();
    bool hasLevelLength();
    GameEntity* SetLevelLength(float newValue);
    void ReplaceLevelLength(float newValue);
    void RemoveLevelLength();

    // Paused
    GameEntity* pausedEntity();
    bool isPaused();
    void isPaused(bool value);

    // Player
    GameEntity* playerEntity();
    bool isPlayer();
    void isPlayer(bool value);

    // PlayerLookAt
    GameEntity* playerLookAtEntity();
    bool isPlayerLookAt();
    void isPlayerLookAt(bool value);

    // SkipNextStopHelicopterCP
    GameEntity* skipNextStopHelicopterCPEntity();
    bool isSkipNextStopHelicopterCP();
    void isSkipNextStopHelicopterCP(bool value);

    // SkipNextStopLookAtCp
    GameEntity* skipNextStopLookAtCpEntity();
    bool isSkipNextStopLookAtCp();
    void isSkipNextStopLookAtCp(bool value);

    // The entity whose Collider.value is the key, or nullptr.
    GameEntity* GetEntityWithCollider(Collider* value);
    // The entity whose SceneObject.instance is the key, or nullptr.
    GameEntity* GetEntityWithSceneObject(SceneObject* instance);

    using ColliderEntityIndex = PrimaryEntityIndex<GameEntity, Collider*>;
    using SceneObjectEntityIndex = PrimaryEntityIndex<GameEntity, SceneObject*>;

private:
    ColliderEntityIndex* _colliderIndex = nullptr;
    SceneObjectEntityIndex* _sceneObjectIndex = nullptr;

    static ContextInfo MakeContextInfo();
};

} // namespace Quillon
