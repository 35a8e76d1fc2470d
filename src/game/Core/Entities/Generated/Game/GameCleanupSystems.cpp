// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Game/GameCleanupSystems.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "platform/ecs/CleanupSystems.h"

namespace Quillon {

// Removes TurretShoot from every Game entity holding it.
class RemoveTurretShootGameSystem final : public RemoveComponentCleanupSystem<GameEntity> {
public:
    explicit RemoveTurretShootGameSystem(Contexts& contexts)
        : RemoveComponentCleanupSystem(contexts.game->GetGroup(GameMatcher::TurretShoot()),
                                       GameComponentsLookup::TurretShoot) {}
};

// Removes EnemyDestinationRequest from every Game entity holding it.
class RemoveEnemyDestinationRequestGameSystem final : public RemoveComponentCleanupSystem<GameEntity> {
public:
    explicit RemoveEnemyDestinationRequestGameSystem(Contexts& contexts)
        : RemoveComponentCleanupSystem(contexts.game->GetGroup(GameMatcher::EnemyDestinationRequest()),
                                       GameComponentsLookup::EnemyDestinationRequest) {}
};

// Removes EnemyNavPathRequest from every Game entity holding it.
class RemoveEnemyNavPathRequestGameSystem final : public RemoveComponentCleanupSystem<GameEntity> {
public:
    explicit RemoveEnemyNavPathRequestGameSystem(Contexts& contexts)
        : RemoveComponentCleanupSystem(contexts.game->GetGroup(GameMatcher::EnemyNavPathRequest()),
                                       GameComponentsLookup::EnemyNavPathRequest) {}
};

// Destroys every Game entity holding EnemySpawnRequest.
class DestroyEnemySpawnRequestGameSystem final : public DestroyEntitiesCleanupSystem<GameEntity> {
public:
    explicit DestroyEnemySpawnRequestGameSystem(Contexts& contexts)
        : DestroyEntitiesCleanupSystem(contexts.game->GetGroup(GameMatcher::EnemySpawnRequest())) {}
};

// Destroys every Game entity holding EnemyTypeSpawnRequest.
class DestroyEnemyTypeSpawnRequestGameSystem final : public DestroyEntitiesCleanupSystem<GameEntity> {
public:
    explicit DestroyEnemyTypeSpawnRequestGameSystem(Contexts& contexts)
        : DestroyEntitiesCleanupSystem(contexts.game->GetGroup(GameMatcher::EnemyTypeSpawnRequest())) {}
};

// Removes RetractNavPathRequest from every Game entity holding it.
class RemoveRetractNavPathRequestGameSystem final : public RemoveComponentCleanupSystem<GameEntity> {
public:
    explicit RemoveRetractNavPathRequestGameSystem(Contexts& contexts)
        : RemoveComponentCleanupSystem(contexts.game->GetGroup(GameMatcher::RetractNavPathRequest()),
                                       GameComponentsLookup::RetractNavPathRequest) {}
};

// Destroys every Game entity holding NextPathRequest.
class DestroyNextPathRequestGameSystem final : public DestroyEntitiesCleanupSystem<GameEntity> {
public:
    explicit DestroyNextPathRequestGameSystem(Contexts& contexts)
        : DestroyEntitiesCleanupSystem(contexts.game->GetGroup(GameMatcher::NextPathRequest())) {}
};

// Removes Shoot from every Game entity holding it.
class RemoveShootGameSystem final : public RemoveComponentCleanupSystem<GameEntity> {
public:
    explicit RemoveShootGameSystem(Contexts& contexts)
        : RemoveComponentCleanupSystem(contexts.game->GetGroup(GameMatcher::Shoot()),
                                       GameComponentsLookup::Shoot) {}
};

// Destroys every Game entity holding NextSectorRequest.
class DestroyNextSectorRequestGameSystem final : public DestroyEntitiesCleanupSystem<GameEntity> {
public:
    explicit DestroyNextSectorRequestGameSystem(Contexts& contexts)
        : DestroyEntitiesCleanupSystem(contexts.game->GetGroup(GameMatcher::NextSectorRequest())) {}
};

GameCleanupSystems::GameCleanupSystems(Contexts& contexts) : Feature("GameCleanupSystems") {
    Add<RemoveTurretShootGameSystem>(contexts);
    Add<RemoveEnemyDestinationRequestGameSystem>(contexts);
    Add<RemoveEnemyNavPathRequestGameSystem>(contexts);
    Add<DestroyEnemySpawnRequestGameSystem>(contexts);
    Add<DestroyEnemyTypeSpawnRequestGameSystem>(contexts);
    Add<RemoveRetractNavPathRequestGameSystem>(contexts);
    Add<DestroyNextPathRequestGameSystem>(contexts);
    Add<RemoveShootGameSystem>(contexts);
    Add<DestroyNextSectorRequestGameSystem>(contexts);
}

} // namespace Quillon
