// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Game/GameContext.h"

#include "game/Core/Entities/Generated/Components/ActiveComponent.h"
#include "game/Core/Entities/Generated/Components/ActiveHelicopterCPComponent.h"
#include "game/Core/Entities/Generated/Components/ActiveLookAtCPComponent.h"
#include "game/Core/Entities/Generated/Components/AttackingComponent.h"
#include "game/Core/Entities/Generated/Components/BaseComponent.h"
#include "game/Core/Entities/Generated/Components/BuildingComponent.h"
#include "game/Core/Entities/Generated/Components/CollectedComponent.h"
#include "game/Core/Entities/Generated/Components/CollectibleComponent.h"
#include "game/Core/Entities/Generated/Components/CompletedComponent.h"
#include "game/Core/Entities/Generated/Components/DeadComponent.h"
#include "game/Core/Entities/Generated/Components/DefensiveStructureComponent.h"
#include "game/Core/Entities/Generated/Components/DegradableComponent.h"
#include "game/Core/Entities/Generated/Components/DegradableObjectComponent.h"
#include "game/Core/Entities/Generated/Components/DegradedComponent.h"
#include "game/Core/Entities/Generated/Components/ElevationComponent.h"
#include "game/Core/Entities/Generated/Components/EnemyComponent.h"
#include "game/Core/Entities/Generated/Components/EnemyPathPointComponent.h"
#include "game/Core/Entities/Generated/Components/EnemySpawnPointComponent.h"
#include "game/Core/Entities/Generated/Components/ExplosiveComponent.h"
#include "game/Core/Entities/Generated/Components/GameBoardComponent.h"
#include "game/Core/Entities/Generated/Components/HelicopterPathComponent.h"
#include "game/Core/Entities/Generated/Components/HideoutComponent.h"
#include "game/Core/Entities/Generated/Components/HitExplosionComponent.h"
#include "game/Core/Entities/Generated/Components/LoadShootingComponent.h"
#include "game/Core/Entities/Generated/Components/MovingComponent.h"
#include "game/Core/Entities/Generated/Components/NavPathPendingComponent.h"
#include "game/Core/Entities/Generated/Components/NextStageRequestComponent.h"
#include "game/Core/Entities/Generated/Components/OverheatedComponent.h"
#include "game/Core/Entities/Generated/Components/PausedComponent.h"
#include "game/Core/Entities/Generated/Components/PlayerComponent.h"
#include "game/Core/Entities/Generated/Components/PlayerLookAtComponent.h"
#include "game/Core/Entities/Generated/Components/ReachedComponent.h"
#include "game/Core/Entities/Generated/Components/RetractNavPathRequestComponent.h"
#include "game/Core/Entities/Generated/Components/SafeComponent.h"
#include "game/Core/Entities/Generated/Components/SectorActivatorComponent.h"
#include "game/Core/Entities/Generated/Components/SectorComponent.h"
#include "game/Core/Entities/Generated/Components/ShootComponent.h"
#include "game/Core/Entities/Generated/Components/ShootableComponent.h"
#include "game/Core/Entities/Generated/Components/ShootingComponent.h"
#include "game/Core/Entities/Generated/Components/SkipNextStopHelicopterCPComponent.h"
#include "game/Core/Entities/Generated/Components/SkipNextStopLookAtCpComponent.h"
#include "game/Core/Entities/Generated/Components/StageComponent.h"
#include "game/Core/Entities/Generated/Components/StartStageHelicoperCPComponent.h"
#include "game/Core/Entities/Generated/Components/StartedComponent.h"
#include "game/Core/Entities/Generated/Components/StartingSpawnPointComponent.h"
#include "game/Core/Entities/Generated/Components/StopHelicopterCPComponent.h"
#include "game/Core/Entities/Generated/Components/StopLookAtCPComponent.h"
#include "game/Core/Entities/Generated/Components/TurretComponent.h"
#include "game/Core/Entities/Generated/Components/TurretShootComponent.h"
#include "game/Core/Entities/Generated/Components/UndergroundComponent.h"
#include "game/Core/Entities/Generated/Game/GameMatcher.h"
#include "game/Core/Entities/Generated/UniqueComponentErrors.h"

#include <memory>

namespace Quillon {

ContextInfo GameContext::MakeContextInfo() {
    return {"Game", GameComponentsLookup::componentNames(), GameComponentsLookup::componentTypes()};
}

GameContext::GameContext() : Context(GameComponentsLookup::TotalComponents, 0, MakeContextInfo()) {
    // Flags share one instance per context.
    RegisterSharedFlag(GameComponentsLookup::Active, std::make_unique<ActiveComponent>());
    RegisterSharedFlag(GameComponentsLookup::ActiveHelicopterCP,
                       std::make_unique<ActiveHelicopterCPComponent>());
    RegisterSharedFlag(GameComponentsLookup::ActiveLookAtCP, std::make_unique<ActiveLookAtCPComponent>());
    RegisterSharedFlag(GameComponentsLookup::Attacking, std::make_unique<AttackingComponent>());
    RegisterSharedFlag(GameComponentsLookup::Base, std::make_unique<BaseComponent>());
    RegisterSharedFlag(GameComponentsLookup::Building, std::make_unique<BuildingComponent>());
    RegisterSharedFlag(GameComponentsLookup::Collected, std::make_unique<CollectedComponent>());
    RegisterSharedFlag(GameComponentsLookup::Collectible, std::make_unique<CollectibleComponent>());
    RegisterSharedFlag(GameComponentsLookup::Completed, std::make_unique<CompletedComponent>());
    RegisterSharedFlag(GameComponentsLookup::Dead, std::make_unique<DeadComponent>());
    RegisterSharedFlag(GameComponentsLookup::DefensiveStructure,
                       std::make_unique<DefensiveStructureComponent>());
    RegisterSharedFlag(GameComponentsLookup::Degradable, std::make_unique<DegradableComponent>());
    RegisterSharedFlag(GameComponentsLookup::DegradableObject, std::make_unique<DegradableObjectComponent>());
    RegisterSharedFlag(GameComponentsLookup::Degraded, std::make_unique<DegradedComponent>());
    RegisterSharedFlag(GameComponentsLookup::Elevation, std::make_unique<ElevationComponent>());
    RegisterSharedFlag(GameComponentsLookup::Enemy, std::make_unique<EnemyComponent>());
    RegisterSharedFlag(GameComponentsLookup::EnemyPathPoint, std::make_unique<EnemyPathPointComponent>());
    RegisterSharedFlag(GameComponentsLookup::EnemySpawnPoint, std::make_unique<EnemySpawnPointComponent>());
    RegisterSharedFlag(GameComponentsLookup::Explosive, std::make_unique<ExplosiveComponent>());
    RegisterSharedFlag(GameComponentsLookup::GameBoard, std::make_unique<GameBoardComponent>());
    RegisterSharedFlag(GameComponentsLookup::HelicopterPath, std::make_unique<HelicopterPathComponent>());
    RegisterSharedFlag(GameComponentsLookup::Hideout, std::make_unique<HideoutComponent>());
    RegisterSharedFlag(GameComponentsLookup::HitExplosion, std::make_unique<HitExplosionComponent>());
    RegisterSharedFlag(GameComponentsLookup::LoadShooting, std::make_unique<LoadShootingComponent>());
    RegisterSharedFlag(GameComponentsLookup::Moving, std::make_unique<MovingComponent>());
    RegisterSharedFlag(GameComponentsLookup::NavPathPending, std::make_unique<NavPathPendingComponent>());
    RegisterSharedFlag(GameComponentsLookup::NextStageRequest, std::make_unique<NextStageRequestComponent>());
    RegisterSharedFlag(GameComponentsLookup::Overheated, std::make_unique<OverheatedComponent>());
    RegisterSharedFlag(GameComponentsLookup::Paused, std::make_unique<PausedComponent>());
    RegisterSharedFlag(GameComponentsLookup::Player, std::make_unique<PlayerComponent>());
    RegisterSharedFlag(GameComponentsLookup::PlayerLookAt, std::make_unique<PlayerLookAtComponent>());
    RegisterSharedFlag(GameComponentsLookup::Reached, std::make_unique<ReachedComponent>());
    RegisterSharedFlag(GameComponentsLookup::RetractNavPathRequest,
                       std::make_unique<RetractNavPathRequestComponent>());
    RegisterSharedFlag(GameComponentsLookup::Safe, std::make_unique<SafeComponent>());
    RegisterSharedFlag(GameComponentsLookup::SectorActivator, std::make_unique<SectorActivatorComponent>());
    RegisterSharedFlag(GameComponentsLookup::Sector, std::make_unique<SectorComponent>());
    RegisterSharedFlag(GameComponentsLookup::Shootable, std::make_unique<ShootableComponent>());
    RegisterSharedFlag(GameComponentsLookup::Shoot, std::make_unique<ShootComponent>());
    RegisterSharedFlag(GameComponentsLookup::Shooting, std::make_unique<ShootingComponent>());
    RegisterSharedFlag(GameComponentsLookup::SkipNextStopHelicopterCP,
                       std::make_unique<SkipNextStopHelicopterCPComponent>());
    RegisterSharedFlag(GameComponentsLookup::SkipNextStopLookAtCp,
                       std::make_unique<SkipNextStopLookAtCpComponent>());
    RegisterSharedFlag(GameComponentsLookup::Stage, std::make_unique<StageComponent>());
    RegisterSharedFlag(GameComponentsLookup::Started, std::make_unique<StartedComponent>());
    RegisterSharedFlag(GameComponentsLookup::StartingSpawnPoint,
                       std::make_unique<StartingSpawnPointComponent>());
    RegisterSharedFlag(GameComponentsLookup::StartStageHelicoperCP,
                       std::make_unique<StartStageHelicoperCPComponent>());
    RegisterSharedFlag(GameComponentsLookup::StopHelicopterCP, std::make_unique<StopHelicopterCPComponent>());
    RegisterSharedFlag(GameComponentsLookup::StopLookAtCP, std::make_unique<StopLookAtCPComponent>());
    RegisterSharedFlag(GameComponentsLookup::Turret, std::make_unique<TurretComponent>());
    RegisterSharedFlag(GameComponentsLookup::TurretShoot, std::make_unique<TurretShootComponent>());
    RegisterSharedFlag(GameComponentsLookup::Underground, std::make_unique<UndergroundComponent>());
}

GameEntity* GameContext::activeHelicopterCPEntity() {
    return GetGroup(GameMatcher::ActiveHelicopterCP()).GetSingleEntity();
}

bool GameContext::isActiveHelicopterCP() {
    return activeHelicopterCPEntity() != nullptr;
}

void GameContext::isActiveHelicopterCP(bool value) {
    GameEntity* entity = activeHelicopterCPEntity();
    if (value && entity == nullptr) {
        CreateEntity()->isActiveHelicopterCP(true);
    } else if (!value && entity != nullptr) {
        entity->Destroy();
    }
}

GameEntity* GameContext::activeLookAtCPEntity() {
    return GetGroup(GameMatcher::ActiveLookAtCP()).GetSingleEntity();
}

bool GameContext::isActiveLookAtCP() {
    return activeLookAtCPEntity() != nullptr;
}

void GameContext::isActiveLookAtCP(bool value) {
    GameEntity* entity = activeLookAtCPEntity();
    if (value && entity == nullptr) {
        CreateEntity()->isActiveLookAtCP(true);
    } else if (!value && entity != nullptr) {
        entity->Destroy();
    }
}

GameEntity* GameContext::aliveEnemiesCountEntity() {
    return GetGroup(GameMatcher::AliveEnemiesCount()).GetSingleEntity();
}

AliveEnemiesCountComponent& GameContext::aliveEnemiesCount() {
    GameEntity* entity = aliveEnemiesCountEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), GameComponentsLookup::AliveEnemiesCount, "get");
    }
    return entity->aliveEnemiesCount();
}

bool GameContext::hasAliveEnemiesCount() {
    return aliveEnemiesCountEntity() != nullptr;
}

GameEntity* GameContext::SetAliveEnemiesCount(int newValue) {
    if (hasAliveEnemiesCount()) {
        throw UniqueComponentAlreadySetError(contextInfo(), GameComponentsLookup::AliveEnemiesCount);
    }
    GameEntity* entity = CreateEntity();
    entity->AddAliveEnemiesCount(newValue);
    return entity;
}

void GameContext::ReplaceAliveEnemiesCount(int newValue) {
    GameEntity* entity = aliveEnemiesCountEntity();
    if (entity == nullptr) {
        SetAliveEnemiesCount(newValue);
    } else {
        entity->ReplaceAliveEnemiesCount(newValue);
    }
}

void GameContext::RemoveAliveEnemiesCount() {
    GameEntity* entity = aliveEnemiesCountEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), GameComponentsLookup::AliveEnemiesCount, "remove");
    }
    entity->Destroy();
}

GameEntity* GameContext::baseEntity() {
    return GetGroup(GameMatcher::Base()).GetSingleEntity();
}

bool GameContext::isBase() {
    return baseEntity() != nullptr;
}

void GameContext::isBase(bool value) {
    GameEntity* entity = baseEntity();
    if (value && entity == nullptr) {
        CreateEntity()->isBase(true);
    } else if (!value && entity != nullptr) {
        entity->Destroy();
    }
}

GameEntity* GameContext::currentSectorEntity() {
    return GetGroup(GameMatcher::CurrentSector()).GetSingleEntity();
}

CurrentSectorComponent& GameContext::currentSector() {
    GameEntity* entity = currentSectorEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), GameComponentsLookup::CurrentSector, "get");
    }
    return entity->currentSector();
}

bool GameContext::hasCurrentSector() {
    return currentSectorEntity() != nullptr;
}

GameEntity* GameContext::SetCurrentSector(int newIndex) {
    if (hasCurrentSector()) {
        throw UniqueComponentAlreadySetError(contextInfo(), GameComponentsLookup::CurrentSector);
    }
    GameEntity* entity = CreateEntity();
    entity->AddCurrentSector(newIndex);
    return entity;
}

void GameContext::ReplaceCurrentSector(int newIndex) {
    GameEntity* entity = currentSectorEntity();
    if (entity == nullptr) {
        SetCurrentSector(newIndex);
    } else {
        entity->ReplaceCurrentSector(newIndex);
    }
}

void GameContext::RemoveCurrentSector() {
    GameEntity* entity = currentSectorEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), GameComponentsLookup::CurrentSector, "remove");
    }
    entity->Destroy();
}

GameEntity* GameContext::deployedEnemyCountEntity() {
    return GetGroup(GameMatcher::DeployedEnemyCount()).GetSingleEntity();
}

DeployedEnemyCountComponent& GameContext::deployedEnemyCount() {
    GameEntity* entity = deployedEnemyCountEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), GameComponentsLookup::DeployedEnemyCount, "get");
    }
    return entity->deployedEnemyCount();
}

bool GameContext::hasDeployedEnemyCount() {
    return deployedEnemyCountEntity() != nullptr;
}

GameEntity* GameContext::SetDeployedEnemyCount(int newValue) {
    if (hasDeployedEnemyCount()) {
        throw UniqueComponentAlreadySetError(contextInfo(), GameComponentsLookup::DeployedEnemyCount);
    }
    GameEntity* entity = CreateEntity();
    entity->AddDeployedEnemyCount(newValue);
    return entity;
}

void GameContext::ReplaceDeployedEnemyCount(int newValue) {
    GameEntity* entity = deployedEnemyCountEntity();
    if (entity == nullptr) {
        SetDeployedEnemyCount(newValue);
    } else {
        entity->ReplaceDeployedEnemyCount(newValue);
    }
}

void GameContext::RemoveDeployedEnemyCount() {
    GameEntity* entity = deployedEnemyCountEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), GameComponentsLookup::DeployedEnemyCount, "remove");
    }
    entity->Destroy();
}

GameEntity* GameContext::deployedEnemyTimestampEntity() {
    return GetGroup(GameMatcher::DeployedEnemyTimestamp()).GetSingleEntity();
}

DeployedEnemyTimestampComponent& GameContext::deployedEnemyTimestamp() {
    GameEntity* entity = deployedEnemyTimestampEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), GameComponentsLookup::DeployedEnemyTimestamp, "get");
    }
    return entity->deployedEnemyTimestamp();
}

bool GameContext::hasDeployedEnemyTimestamp() {
    return deployedEnemyTimestampEntity() != nullptr;
}

GameEntity* GameContext::SetDeployedEnemyTimestamp(float newValue) {
    if (hasDeployedEnemyTimestamp()) {
        throw UniqueComponentAlreadySetError(contextInfo(), GameComponentsLookup::DeployedEnemyTimestamp);
    }
    GameEntity* entity = CreateEntity();
    entity->AddDeployedEnemyTimestamp(newValue);
    return entity;
}

void GameContext::ReplaceDeployedEnemyTimestamp(float newValue) {
    GameEntity* entity = deployedEnemyTimestampEntity();
    if (entity == nullptr) {
        SetDeployedEnemyTimestamp(newValue);
    } else {
        entity->ReplaceDeployedEnemyTimestamp(newValue);
    }
}

void GameContext::RemoveDeployedEnemyTimestamp() {
    GameEntity* entity = deployedEnemyTimestampEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), GameComponentsLookup::DeployedEnemyTimestamp,
                                          "remove");
    }
    entity->Destroy();
}

GameEntity* GameContext::gameBoardEntity() {
    return GetGroup(GameMatcher::GameBoard()).GetSingleEntity();
}

bool GameContext::isGameBoard() {
    return gameBoardEntity() != nullptr;
}

void GameContext::isGameBoard(bool value) {
    GameEntity* entity = gameBoardEntity();
    if (value && entity == nullptr) {
        CreateEntity()->isGameBoard(true);
    } else if (!value && entity != nullptr) {
        entity->Destroy();
    }
}

GameEntity* GameContext::helicopterPathEntity() {
    return GetGroup(GameMatcher::HelicopterPath()).GetSingleEntity();
}

bool GameContext::isHelicopterPath() {
    return helicopterPathEntity() != nullptr;
}

void GameContext::isHelicopterPath(bool value) {
    GameEntity* entity = helicopterPathEntity();
    if (value && entity == nullptr) {
        CreateEntity()->isHelicopterPath(true);
    } else if (!value && entity != nullptr) {
        entity->Destroy();
    }
}

GameEntity* GameContext::levelLengthEntity() {
    return GetGroup(GameMatcher::LevelLength()).GetSingleEntity();
}

LevelLengthComponent& GameContext::levelLength() {
    GameEntity* entity = levelLengthEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), GameComponentsLookup::LevelLength, "get");
    }
    return entity->levelLength();
}

bool GameContext::hasLevelLength() {
    return levelLengthEntity() != nullptr;
}

GameEntity* GameContext::SetLevelLength(float newValue) {
    if (hasLevelLength()) {
        throw UniqueComponentAlreadySetError(contextInfo(), GameComponentsLookup::LevelLength);
    }
    GameEntity* entity = CreateEntity();
    entity->AddLevelLength(newValue);
    return entity;
}

void GameContext::ReplaceLevelLength(float newValue) {
    GameEntity* entity = levelLengthEntity();
    if (entity == nullptr) {
        SetLevelLength(newValue);
    } else {
        entity->ReplaceLevelLength(newValue);
    }
}

void GameContext::RemoveLevelLength() {
    GameEntity* entity = levelLengthEntity();
    if (entity == nullptr) {
        throw UniqueComponentMissingError(contextInfo(), GameComponentsLookup::LevelLength, "remove");
    }
    entity->Destroy();
}

GameEntity* GameContext::pausedEntity() {
    return GetGroup(GameMatcher::Paused()).GetSingleEntity();
}

bool GameContext::isPaused() {
    return pausedEntity() != nullptr;
}

void GameContext::isPaused(bool value) {
    GameEntity* entity = pausedEntity();
    if (value && entity == nullptr) {
        CreateEntity()->isPaused(true);
    } else if (!value && entity != nullptr) {
        entity->Destroy();
    }
}

GameEntity* GameContext::playerEntity() {
    return GetGroup(GameMatcher::Player()).GetSingleEntity();
}

bool GameContext::isPlayer() {
    return playerEntity() != nullptr;
}

void GameContext::isPlayer(bool value) {
    GameEntity* entity = playerEntity();
    if (value && entity == nullptr) {
        CreateEntity()->isPlayer(true);
    } else if (!value && entity != nullptr) {
        entity->Destroy();
    }
}

GameEntity* GameContext::playerLookAtEntity() {
    return GetGroup(GameMatcher::PlayerLookAt()).GetSingleEntity();
}

bool GameContext::isPlayerLookAt() {
    return playerLookAtEntity() != nullptr;
}

void GameContext::isPlayerLookAt(bool value) {
    GameEntity* entity = playerLookAtEntity();
    if (value && entity == nullptr) {
        CreateEntity()->isPlayerLookAt(true);
    } else if (!value && entity != nullptr) {
        entity->Destroy();
    }
}

GameEntity* GameContext::skipNextStopHelicopterCPEntity() {
    return GetGroup(GameMatcher::SkipNextStopHelicopterCP()).GetSingleEntity();
}

bool GameContext::isSkipNextStopHelicopterCP() {
    return skipNextStopHelicopterCPEntity() != nullptr;
}

void GameContext::isSkipNextStopHelicopterCP(bool value) {
    GameEntity* entity = skipNextStopHelicopterCPEntity();
    if (value && entity == nullptr) {
        CreateEntity()->isSkipNextStopHelicopterCP(true);
    } else if (!value && entity != nullptr) {
        entity->Destroy();
    }
}

GameEntity* GameContext::skipNextStopLookAtCpEntity() {
    return GetGroup(GameMatcher::SkipNextStopLookAtCp()).GetSingleEntity();
}

bool GameContext::isSkipNextStopLookAtCp() {
    return skipNextStopLookAtCpEntity() != nullptr;
}

void GameContext::isSkipNextStopLookAtCp(bool value) {
    GameEntity* entity = skipNextStopLookAtCpEntity();
    if (value && entity == nullptr) {
        CreateEntity()->isSkipNextStopLookAtCp(true);
    } else if (!value && entity != nullptr) {
        entity->Destroy();
    }
}

GameEntity* GameContext::GetEntityWithCollider(Collider* value) {
    if (_colliderIndex == nullptr) {
        _colliderIndex = &static_cast<ColliderEntityIndex&>(GetEntityIndex(kColliderIndex));
    }
    return _colliderIndex->GetEntity(value);
}

GameEntity* GameContext::GetEntityWithSceneObject(SceneObject* instance) {
    if (_sceneObjectIndex == nullptr) {
        _sceneObjectIndex = &static_cast<SceneObjectEntityIndex&>(GetEntityIndex(kSceneObjectIndex));
    }
    return _sceneObjectIndex->GetEntity(instance);
}

} // namespace Quillon
