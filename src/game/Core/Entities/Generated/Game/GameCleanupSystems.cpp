// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Game/GameCleanupSystems.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Quillon {

// Removes TurretShoot from every Game entity holding it.
class RemoveTurretShootGameSystem final : public ICleanupSystem {
public:
    explicit RemoveTurretShootGameSystem(Contexts& contexts)
        : _group(contexts.game->GetGroup(GameMatcher::TurretShoot())) {}

    void Cleanup() override {
        _group.GetEntities(_buffer);
        for (GameEntity* entity : _buffer) {
            entity->isTurretShoot(false);
        }
    }

private:
    Group<GameEntity>& _group;
    std::vector<GameEntity*> _buffer;
};

// Removes EnemyDestinationRequest from every Game entity holding it.
class RemoveEnemyDestinationRequestGameSystem final : public ICleanupSystem {
public:
    explicit RemoveEnemyDestinationRequestGameSystem(Contexts& contexts)
        : _group(contexts.game->GetGroup(GameMatcher::EnemyDestinationRequest())) {}

    void Cleanup() override {
        _group.GetEntities(_buffer);
        for (GameEntity* entity : _buffer) {
            entity->RemoveEnemyDestinationRequest();
        }
    }

private:
    Group<GameEntity>& _group;
    std::vector<GameEntity*> _buffer;
};

// Removes EnemyNavPathRequest from every Game entity holding it.
class RemoveEnemyNavPathRequestGameSystem final : public ICleanupSystem {
public:
    explicit RemoveEnemyNavPathRequestGameSystem(Contexts& contexts)
        : _group(contexts.game->GetGroup(GameMatcher::EnemyNavPathRequest())) {}

    void Cleanup() override {
        _group.GetEntities(_buffer);
        for (GameEntity* entity : _buffer) {
            entity->RemoveEnemyNavPathRequest();
        }
    }

private:
    Group<GameEntity>& _group;
    std::vector<GameEntity*> _buffer;
};

// Destroys every Game entity holding EnemySpawnRequest.
class DestroyEnemySpawnRequestGameSystem final : public ICleanupSystem {
public:
    explicit DestroyEnemySpawnRequestGameSystem(Contexts& contexts)
        : _group(contexts.game->GetGroup(GameMatcher::EnemySpawnRequest())) {}

    void Cleanup() override {
        _group.GetEntities(_buffer);
        for (GameEntity* entity : _buffer) {
            entity->Destroy();
        }
    }

private:
    Group<GameEntity>& _group;
    std::vector<GameEntity*> _buffer;
};

// Destroys every Game entity holding EnemyTypeSpawnRequest.
class DestroyEnemyTypeSpawnRequestGameSystem final : public ICleanupSystem {
public:
    explicit DestroyEnemyTypeSpawnRequestGameSystem(Contexts& contexts)
        : _group(contexts.game->GetGroup(GameMatcher::EnemyTypeSpawnRequest())) {}

    void Cleanup() override {
        _group.GetEntities(_buffer);
        for (GameEntity* entity : _buffer) {
            entity->Destroy();
        }
    }

private:
    Group<GameEntity>& _group;
    std::vector<GameEntity*> _buffer;
};

// Removes RetractNavPathRequest from every Game entity holding it.
class RemoveRetractNavPathRequestGameSystem final : public ICleanupSystem {
public:
    explicit RemoveRetractNavPathRequestGameSystem(Contexts& contexts)
        : _group(contexts.game->GetGroup(GameMatcher::RetractNavPathRequest())) {}

    void Cleanup() override {
        _group.GetEntities(_buffer);
        for (GameEntity* entity : _buffer) {
            entity->isRetractNavPathRequest(false);
        }
    }

private:
    Group<GameEntity>& _group;
    std::vector<GameEntity*> _buffer;
};

// Destroys every Game entity holding NextPathRequest.
class DestroyNextPathRequestGameSystem final : public ICleanupSystem {
public:
    explicit DestroyNextPathRequestGameSystem(Contexts& contexts)
        : _group(contexts.game->GetGroup(GameMatcher::NextPathRequest())) {}

    void Cleanup() override {
        _group.GetEntities(_buffer);
        for (GameEntity* entity : _buffer) {
            entity->Destroy();
        }
    }

private:
    Group<GameEntity>& _group;
    std::vector<GameEntity*> _buffer;
};

// Removes Shoot from every Game entity holding it.
class RemoveShootGameSystem final : public ICleanupSystem {
public:
    explicit RemoveShootGameSystem(Contexts& contexts)
        : _group(contexts.game->GetGroup(GameMatcher::Shoot())) {}

    void Cleanup() override {
        _group.GetEntities(_buffer);
        for (GameEntity* entity : _buffer) {
            entity->isShoot(false);
        }
    }

private:
    Group<GameEntity>& _group;
    std::vector<GameEntity*> _buffer;
};

// Destroys every Game entity holding NextSectorRequest.
class DestroyNextSectorRequestGameSystem final : public ICleanupSystem {
public:
    explicit DestroyNextSectorRequestGameSystem(Contexts& contexts)
        : _group(contexts.game->GetGroup(GameMatcher::NextSectorRequest())) {}

    void Cleanup() override {
        _group.GetEntities(_buffer);
        for (GameEntity* entity : _buffer) {
            entity->Destroy();
        }
    }

private:
    Group<GameEntity>& _group;
    std::vector<GameEntity*> _buffer;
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
