// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Game/GameEntity.h"

#include <algorithm>
#include <utility>

namespace Quillon {

void GameEntity::AddTimer(float newDueTime, TimeMode newTimeMode, const std::function<void()>& newCallback) {
    auto* component = CreateComponent<TimerComponent>(GameComponentsLookup::Timer);
    component->dueTime = newDueTime;
    component->timeMode = newTimeMode;
    component->callback = newCallback;
    AddComponent(GameComponentsLookup::Timer, component);
}

void GameEntity::ReplaceTimer(float newDueTime, TimeMode newTimeMode,
                              const std::function<void()>& newCallback) {
    auto* component = CreateComponent<TimerComponent>(GameComponentsLookup::Timer);
    component->dueTime = newDueTime;
    component->timeMode = newTimeMode;
    component->callback = newCallback;
    ReplaceComponent(GameComponentsLookup::Timer, component);
}

void GameEntity::RemoveTimer() {
    RemoveComponent(GameComponentsLookup::Timer);
}

void GameEntity::isActive(bool value) {
    if (value != isActive()) {
        if (value) {
            AddComponent(GameComponentsLookup::Active, SharedFlag(GameComponentsLookup::Active));
        } else {
            RemoveComponent(GameComponentsLookup::Active);
        }
    }
}

void GameEntity::isActiveHelicopterCP(bool value) {
    if (value != isActiveHelicopterCP()) {
        if (value) {
            AddComponent(GameComponentsLookup::ActiveHelicopterCP,
                         SharedFlag(GameComponentsLookup::ActiveHelicopterCP));
        } else {
            RemoveComponent(GameComponentsLookup::ActiveHelicopterCP);
        }
    }
}

void GameEntity::isActiveLookAtCP(bool value) {
    if (value != isActiveLookAtCP()) {
        if (value) {
            AddComponent(GameComponentsLookup::ActiveLookAtCP,
                         SharedFlag(GameComponentsLookup::ActiveLookAtCP));
        } else {
            RemoveComponent(GameComponentsLookup::ActiveLookAtCP);
        }
    }
}

void GameEntity::AddAimPosition(glm::vec3 newValue) {
    auto* component = CreateComponent<AimPositionComponent>(GameComponentsLookup::AimPosition);
    component->value = newValue;
    AddComponent(GameComponentsLookup::AimPosition, component);
}

void GameEntity::ReplaceAimPosition(glm::vec3 newValue) {
    auto* component = CreateComponent<AimPositionComponent>(GameComponentsLookup::AimPosition);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::AimPosition, component);
}

void GameEntity::RemoveAimPosition() {
    RemoveComponent(GameComponentsLookup::AimPosition);
}

void GameEntity::AddAliveEnemiesCount(int newValue) {
    auto* component = CreateComponent<AliveEnemiesCountComponent>(GameComponentsLookup::AliveEnemiesCount);
    component->value = newValue;
    AddComponent(GameComponentsLookup::AliveEnemiesCount, component);
}

void GameEntity::ReplaceAliveEnemiesCount(int newValue) {
    auto* component = CreateComponent<AliveEnemiesCountComponent>(GameComponentsLookup::AliveEnemiesCount);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::AliveEnemiesCount, component);
}

void GameEntity::RemoveAliveEnemiesCount() {
    RemoveComponent(GameComponentsLookup::AliveEnemiesCount);
}

void GameEntity::isAttacking(bool value) {
    if (value != isAttacking()) {
        if (value) {
            AddComponent(GameComponentsLookup::Attacking, SharedFlag(GameComponentsLookup::Attacking));
        } else {
            RemoveComponent(GameComponentsLookup::Attacking);
        }
    }
}

void GameEntity::AddAttackingEnemiesCount(int newValue) {
    auto* component =
        CreateComponent<AttackingEnemiesCountComponent>(GameComponentsLookup::AttackingEnemiesCount);
    component->value = newValue;
    AddComponent(GameComponentsLookup::AttackingEnemiesCount, component);
}

void GameEntity::ReplaceAttackingEnemiesCount(int newValue) {
    auto* component =
        CreateComponent<AttackingEnemiesCountComponent>(GameComponentsLookup::AttackingEnemiesCount);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::AttackingEnemiesCount, component);
}

void GameEntity::RemoveAttackingEnemiesCount() {
    RemoveComponent(GameComponentsLookup::AttackingEnemiesCount);
}

void GameEntity::AddAttackTarget(const EntityRef<GameEntity>& newInstance) {
    auto* component = CreateComponent<AttackTargetComponent>(GameComponentsLookup::AttackTarget);
    component->instance = newInstance;
    AddComponent(GameComponentsLookup::AttackTarget, component);
}

void GameEntity::ReplaceAttackTarget(const EntityRef<GameEntity>& newInstance) {
    auto* component = CreateComponent<AttackTargetComponent>(GameComponentsLookup::AttackTarget);
    component->instance = newInstance;
    ReplaceComponent(GameComponentsLookup::AttackTarget, component);
}

void GameEntity::RemoveAttackTarget() {
    RemoveComponent(GameComponentsLookup::AttackTarget);
}

void GameEntity::AddAutoPath(PathAnimation* newInstance) {
    auto* component = CreateComponent<AutoPathComponent>(GameComponentsLookup::AutoPath);
    component->instance = newInstance;
    AddComponent(GameComponentsLookup::AutoPath, component);
}

void GameEntity::ReplaceAutoPath(PathAnimation* newInstance) {
    auto* component = CreateComponent<AutoPathComponent>(GameComponentsLookup::AutoPath);
    component->instance = newInstance;
    ReplaceComponent(GameComponentsLookup::AutoPath, component);
}

void GameEntity::RemoveAutoPath() {
    RemoveComponent(GameComponentsLookup::AutoPath);
}

void GameEntity::AddBarrelRotation(float newValue) {
    auto* component = CreateComponent<BarrelRotationComponent>(GameComponentsLookup::BarrelRotation);
    component->value = newValue;
    AddComponent(GameComponentsLookup::BarrelRotation, component);
}

void GameEntity::ReplaceBarrelRotation(float newValue) {
    auto* component = CreateComponent<BarrelRotationComponent>(GameComponentsLookup::BarrelRotation);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::BarrelRotation, component);
}

void GameEntity::RemoveBarrelRotation() {
    RemoveComponent(GameComponentsLookup::BarrelRotation);
}

void GameEntity::isBase(bool value) {
    if (value != isBase()) {
        if (value) {
            AddComponent(GameComponentsLookup::Base, SharedFlag(GameComponentsLookup::Base));
        } else {
            RemoveComponent(GameComponentsLookup::Base);
        }
    }
}

void GameEntity::isBuilding(bool value) {
    if (value != isBuilding()) {
        if (value) {
            AddComponent(GameComponentsLookup::Building, SharedFlag(GameComponentsLookup::Building));
        } else {
            RemoveComponent(GameComponentsLookup::Building);
        }
    }
}

void GameEntity::AddBuildingDamageBox(glm::vec3 newCenter, glm::vec3 newHalfExtents) {
    auto* component = CreateComponent<BuildingDamageBoxComponent>(GameComponentsLookup::BuildingDamageBox);
    component->center = newCenter;
    component->halfExtents = newHalfExtents;
    AddComponent(GameComponentsLookup::BuildingDamageBox, component);
}

void GameEntity::ReplaceBuildingDamageBox(glm::vec3 newCenter, glm::vec3 newHalfExtents) {
    auto* component = CreateComponent<BuildingDamageBoxComponent>(GameComponentsLookup::BuildingDamageBox);
    component->center = newCenter;
    component->halfExtents = newHalfExtents;
    ReplaceComponent(GameComponentsLookup::BuildingDamageBox, component);
}

void GameEntity::RemoveBuildingDamageBox() {
    RemoveComponent(GameComponentsLookup::BuildingDamageBox);
}

void GameEntity::AddBuildingEnemyCapacity(int newValue) {
    auto* component =
        CreateComponent<BuildingEnemyCapacityComponent>(GameComponentsLookup::BuildingEnemyCapacity);
    component->value = newValue;
    AddComponent(GameComponentsLookup::BuildingEnemyCapacity, component);
}

void GameEntity::ReplaceBuildingEnemyCapacity(int newValue) {
    auto* component =
        CreateComponent<BuildingEnemyCapacityComponent>(GameComponentsLookup::BuildingEnemyCapacity);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::BuildingEnemyCapacity, component);
}

void GameEntity::RemoveBuildingEnemyCapacity() {
    RemoveComponent(GameComponentsLookup::BuildingEnemyCapacity);
}

void GameEntity::AddBuildingId(const std::vector<SceneObjectEntity*>& newGoes) {
    auto* component = CreateComponent<BuildingIdComponent>(GameComponentsLookup::BuildingId);
    component->goes = newGoes;
    AddComponent(GameComponentsLookup::BuildingId, component);
}

void GameEntity::ReplaceBuildingId(const std::vector<SceneObjectEntity*>& newGoes) {
    auto* component = CreateComponent<BuildingIdComponent>(GameComponentsLookup::BuildingId);
    component->goes = newGoes;
    ReplaceComponent(GameComponentsLookup::BuildingId, component);
}

void GameEntity::RemoveBuildingId() {
    RemoveComponent(GameComponentsLookup::BuildingId);
}

void GameEntity::isCollected(bool value) {
    if (value != isCollected()) {
        if (value) {
            AddComponent(GameComponentsLookup::Collected, SharedFlag(GameComponentsLookup::Collected));
        } else {
            RemoveComponent(GameComponentsLookup::Collected);
        }
    }
}

void GameEntity::isCollectible(bool value) {
    if (value != isCollectible()) {
        if (value) {
            AddComponent(GameComponentsLookup::Collectible, SharedFlag(GameComponentsLookup::Collectible));
        } else {
            RemoveComponent(GameComponentsLookup::Collectible);
        }
    }
}

void GameEntity::AddCollider(Collider* newValue) {
    auto* component = CreateComponent<ColliderComponent>(GameComponentsLookup::Collider);
    component->value = newValue;
    AddComponent(GameComponentsLookup::Collider, component);
}

void GameEntity::ReplaceCollider(Collider* newValue) {
    auto* component = CreateComponent<ColliderComponent>(GameComponentsLookup::Collider);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::Collider, component);
}

void GameEntity::RemoveCollider() {
    RemoveComponent(GameComponentsLookup::Collider);
}

void GameEntity::isCompleted(bool value) {
    if (value != isCompleted()) {
        if (value) {
            AddComponent(GameComponentsLookup::Completed, SharedFlag(GameComponentsLookup::Completed));
        } else {
            RemoveComponent(GameComponentsLookup::Completed);
        }
    }
}

void GameEntity::AddCurrentPathPoint(int newIndex) {
    auto* component = CreateComponent<CurrentPathPointComponent>(GameComponentsLookup::CurrentPathPoint);
    component->index = newIndex;
    AddComponent(GameComponentsLookup::CurrentPathPoint, component);
}

void GameEntity::ReplaceCurrentPathPoint(int newIndex) {
    auto* component = CreateComponent<CurrentPathPointComponent>(GameComponentsLookup::CurrentPathPoint);
    component->index = newIndex;
    ReplaceComponent(GameComponentsLookup::CurrentPathPoint, component);
}

void GameEntity::RemoveCurrentPathPoint() {
    RemoveComponent(GameComponentsLookup::CurrentPathPoint);
}

void GameEntity::AddCurrentSector(int newIndex) {
    auto* component = CreateComponent<CurrentSectorComponent>(GameComponentsLookup::CurrentSector);
    component->index = newIndex;
    AddComponent(GameComponentsLookup::CurrentSector, component);
}

void GameEntity::ReplaceCurrentSector(int newIndex) {
    auto* component = CreateComponent<CurrentSectorComponent>(GameComponentsLookup::CurrentSector);
    component->index = newIndex;
    ReplaceComponent(GameComponentsLookup::CurrentSector, component);
}

void GameEntity::RemoveCurrentSector() {
    RemoveComponent(GameComponentsLookup::CurrentSector);
}

void GameEntity::AddCurrentStage(int newIndex, const EntityRef<GameEntity>& newEntity) {
    auto* component = CreateComponent<CurrentStageComponent>(GameComponentsLookup::CurrentStage);
    component->index = newIndex;
    component->entity = newEntity;
    AddComponent(GameComponentsLookup::CurrentStage, component);
}

void GameEntity::ReplaceCurrentStage(int newIndex, const EntityRef<GameEntity>& newEntity) {
    auto* component = CreateComponent<CurrentStageComponent>(GameComponentsLookup::CurrentStage);
    component->index = newIndex;
    component->entity = newEntity;
    ReplaceComponent(GameComponentsLookup::CurrentStage, component);
}

void GameEntity::RemoveCurrentStage() {
    RemoveComponent(GameComponentsLookup::CurrentStage);
}

void GameEntity::AddDamage(float newValue) {
    auto* component = CreateComponent<DamageComponent>(GameComponentsLookup::Damage);
    component->value = newValue;
    AddComponent(GameComponentsLookup::Damage, component);
}

void GameEntity::ReplaceDamage(float newValue) {
    auto* component = CreateComponent<DamageComponent>(GameComponentsLookup::Damage);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::Damage, component);
}

void GameEntity::RemoveDamage() {
    RemoveComponent(GameComponentsLookup::Damage);
}

void GameEntity::isDead(bool value) {
    if (value != isDead()) {
        if (value) {
            AddComponent(GameComponentsLookup::Dead, SharedFlag(GameComponentsLookup::Dead));
        } else {
            RemoveComponent(GameComponentsLookup::Dead);
        }
    }
}

void GameEntity::isDefensiveStructure(bool value) {
    if (value != isDefensiveStructure()) {
        if (value) {
            AddComponent(GameComponentsLookup::DefensiveStructure,
                         SharedFlag(GameComponentsLookup::DefensiveStructure));
        } else {
            RemoveComponent(GameComponentsLookup::DefensiveStructure);
        }
    }
}

void GameEntity::isDegradable(bool value) {
    if (value != isDegradable()) {
        if (value) {
            AddComponent(GameComponentsLookup::Degradable, SharedFlag(GameComponentsLookup::Degradable));
        } else {
            RemoveComponent(GameComponentsLookup::Degradable);
        }
    }
}

void GameEntity::AddDegradableMaterial(Material* newMaterial, const std::vector<Renderer*>& newRenderers) {
    auto* component = CreateComponent<DegradableMaterialComponent>(GameComponentsLookup::DegradableMaterial);
    component->material = newMaterial;
    component->renderers = newRenderers;
    AddComponent(GameComponentsLookup::DegradableMaterial, component);
}

void GameEntity::ReplaceDegradableMaterial(Material* newMaterial,
                                           const std::vector<Renderer*>& newRenderers) {
    auto* component = CreateComponent<DegradableMaterialComponent>(GameComponentsLookup::DegradableMaterial);
    component->material = newMaterial;
    component->renderers = newRenderers;
    ReplaceComponent(GameComponentsLookup::DegradableMaterial, component);
}

void GameEntity::RemoveDegradableMaterial() {
    RemoveComponent(GameComponentsLookup::DegradableMaterial);
}

void GameEntity::isDegradableObject(bool value) {
    if (value != isDegradableObject()) {
        if (value) {
            AddComponent(GameComponentsLookup::DegradableObject,
                         SharedFlag(GameComponentsLookup::DegradableObject));
        } else {
            RemoveComponent(GameComponentsLookup::DegradableObject);
        }
    }
}

void GameEntity::isDegraded(bool value) {
    if (value != isDegraded()) {
        if (value) {
            AddComponent(GameComponentsLookup::Degraded, SharedFlag(GameComponentsLookup::Degraded));
        } else {
            RemoveComponent(GameComponentsLookup::Degraded);
        }
    }
}

void GameEntity::AddDeployedEnemyCount(int newValue) {
    auto* component = CreateComponent<DeployedEnemyCountComponent>(GameComponentsLookup::DeployedEnemyCount);
    component->value = newValue;
    AddComponent(GameComponentsLookup::DeployedEnemyCount, component);
}

void GameEntity::ReplaceDeployedEnemyCount(int newValue) {
    auto* component = CreateComponent<DeployedEnemyCountComponent>(GameComponentsLookup::DeployedEnemyCount);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::DeployedEnemyCount, component);
}

void GameEntity::RemoveDeployedEnemyCount() {
    RemoveComponent(GameComponentsLookup::DeployedEnemyCount);
}

void GameEntity::AddDeployedEnemyTimestamp(float newValue) {
    auto* component =
        CreateComponent<DeployedEnemyTimestampComponent>(GameComponentsLookup::DeployedEnemyTimestamp);
    component->value = newValue;
    AddComponent(GameComponentsLookup::DeployedEnemyTimestamp, component);
}

void GameEntity::ReplaceDeployedEnemyTimestamp(float newValue) {
    auto* component =
        CreateComponent<DeployedEnemyTimestampComponent>(GameComponentsLookup::DeployedEnemyTimestamp);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::DeployedEnemyTimestamp, component);
}

void GameEntity::RemoveDeployedEnemyTimestamp() {
    RemoveComponent(GameComponentsLookup::DeployedEnemyTimestamp);
}

void GameEntity::AddDetectionSphere(glm::vec3 newCenter, float newRadius) {
    auto* component = CreateComponent<DetectionSphereComponent>(GameComponentsLookup::DetectionSphere);
    component->center = newCenter;
    component->radius = newRadius;
    AddComponent(GameComponentsLookup::DetectionSphere, component);
}

void GameEntity::ReplaceDetectionSphere(glm::vec3 newCenter, float newRadius) {
    auto* component = CreateComponent<DetectionSphereComponent>(GameComponentsLookup::DetectionSphere);
    component->center = newCenter;
    component->radius = newRadius;
    ReplaceComponent(GameComponentsLookup::DetectionSphere, component);
}

void GameEntity::RemoveDetectionSphere() {
    RemoveComponent(GameComponentsLookup::DetectionSphere);
}

void GameEntity::isElevation(bool value) {
    if (value != isElevation()) {
        if (value) {
            AddComponent(GameComponentsLookup::Elevation, SharedFlag(GameComponentsLookup::Elevation));
        } else {
            RemoveComponent(GameComponentsLookup::Elevation);
        }
    }
}

void GameEntity::AddEnemiesPerSec(int newValue) {
    auto* component = CreateComponent<EnemiesPerSecComponent>(GameComponentsLookup::EnemiesPerSec);
    component->value = newValue;
    AddComponent(GameComponentsLookup::EnemiesPerSec, component);
}

void GameEntity::ReplaceEnemiesPerSec(int newValue) {
    auto* component = CreateComponent<EnemiesPerSecComponent>(GameComponentsLookup::EnemiesPerSec);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::EnemiesPerSec, component);
}

void GameEntity::RemoveEnemiesPerSec() {
    RemoveComponent(GameComponentsLookup::EnemiesPerSec);
}

void GameEntity::isEnemy(bool value) {
    if (value != isEnemy()) {
        if (value) {
            AddComponent(GameComponentsLookup::Enemy, SharedFlag(GameComponentsLookup::Enemy));
        } else {
            RemoveComponent(GameComponentsLookup::Enemy);
        }
    }
}

void GameEntity::AddEnemyDestinationRequest(glm::vec3 newPosition) {
    auto* component =
        CreateComponent<EnemyDestinationRequestComponent>(GameComponentsLookup::EnemyDestinationRequest);
    component->position = newPosition;
    AddComponent(GameComponentsLookup::EnemyDestinationRequest, component);
}

void GameEntity::ReplaceEnemyDestinationRequest(glm::vec3 newPosition) {
    auto* component =
        CreateComponent<EnemyDestinationRequestComponent>(GameComponentsLookup::EnemyDestinationRequest);
    component->position = newPosition;
    ReplaceComponent(GameComponentsLookup::EnemyDestinationRequest, component);
}

void GameEntity::RemoveEnemyDestinationRequest() {
    RemoveComponent(GameComponentsLookup::EnemyDestinationRequest);
}

void GameEntity::AddEnemyNavPathRequest(const EntityRef<GameEntity>& newGenerator) {
    auto* component =
        CreateComponent<EnemyNavPathRequestComponent>(GameComponentsLookup::EnemyNavPathRequest);
    component->generator = newGenerator;
    AddComponent(GameComponentsLookup::EnemyNavPathRequest, component);
}

void GameEntity::ReplaceEnemyNavPathRequest(const EntityRef<GameEntity>& newGenerator) {
    auto* component =
        CreateComponent<EnemyNavPathRequestComponent>(GameComponentsLookup::EnemyNavPathRequest);
    component->generator = newGenerator;
    ReplaceComponent(GameComponentsLookup::EnemyNavPathRequest, component);
}

void GameEntity::RemoveEnemyNavPathRequest() {
    RemoveComponent(GameComponentsLookup::EnemyNavPathRequest);
}

void GameEntity::AddEnemyPath(const std::vector<SceneObjectEntity*>& newTargets) {
    auto* component = CreateComponent<EnemyPathComponent>(GameComponentsLookup::EnemyPath);
    component->targets = newTargets;
    AddComponent(GameComponentsLookup::EnemyPath, component);
}

void GameEntity::ReplaceEnemyPath(const std::vector<SceneObjectEntity*>& newTargets) {
    auto* component = CreateComponent<EnemyPathComponent>(GameComponentsLookup::EnemyPath);
    component->targets = newTargets;
    ReplaceComponent(GameComponentsLookup::EnemyPath, component);
}

void GameEntity::RemoveEnemyPath() {
    RemoveComponent(GameComponentsLookup::EnemyPath);
}

void GameEntity::AddEnemyPathId(const EntityRef<GameEntity>& newInstance) {
    auto* component = CreateComponent<EnemyPathIdComponent>(GameComponentsLookup::EnemyPathId);
    component->instance = newInstance;
    AddComponent(GameComponentsLookup::EnemyPathId, component);
}

void GameEntity::ReplaceEnemyPathId(const EntityRef<GameEntity>& newInstance) {
    auto* component = CreateComponent<EnemyPathIdComponent>(GameComponentsLookup::EnemyPathId);
    component->instance = newInstance;
    ReplaceComponent(GameComponentsLookup::EnemyPathId, component);
}

void GameEntity::RemoveEnemyPathId() {
    RemoveComponent(GameComponentsLookup::EnemyPathId);
}

void GameEntity::isEnemyPathPoint(bool value) {
    if (value != isEnemyPathPoint()) {
        if (value) {
            AddComponent(GameComponentsLookup::EnemyPathPoint,
                         SharedFlag(GameComponentsLookup::EnemyPathPoint));
        } else {
            RemoveComponent(GameComponentsLookup::EnemyPathPoint);
        }
    }
}

void GameEntity::AddEnemyPaths(const std::vector<SceneObjectEntity*>& newList) {
    auto* component = CreateComponent<EnemyPathsComponent>(GameComponentsLookup::EnemyPaths);
    component->list = newList;
    AddComponent(GameComponentsLookup::EnemyPaths, component);
}

void GameEntity::ReplaceEnemyPaths(const std::vector<SceneObjectEntity*>& newList) {
    auto* component = CreateComponent<EnemyPathsComponent>(GameComponentsLookup::EnemyPaths);
    component->list = newList;
    ReplaceComponent(GameComponentsLookup::EnemyPaths, component);
}

void GameEntity::RemoveEnemyPaths() {
    RemoveComponent(GameComponentsLookup::EnemyPaths);
}

void GameEntity::isEnemySpawnPoint(bool value) {
    if (value != isEnemySpawnPoint()) {
        if (value) {
            AddComponent(GameComponentsLookup::EnemySpawnPoint,
                         SharedFlag(GameComponentsLookup::EnemySpawnPoint));
        } else {
            RemoveComponent(GameComponentsLookup::EnemySpawnPoint);
        }
    }
}

void GameEntity::AddEnemySpawnPoints(const std::vector<SceneObjectEntity*>& newGoes) {
    auto* component = CreateComponent<EnemySpawnPointsComponent>(GameComponentsLookup::EnemySpawnPoints);
    component->goes = newGoes;
    AddComponent(GameComponentsLookup::EnemySpawnPoints, component);
}

void GameEntity::ReplaceEnemySpawnPoints(const std::vector<SceneObjectEntity*>& newGoes) {
    auto* component = CreateComponent<EnemySpawnPointsComponent>(GameComponentsLookup::EnemySpawnPoints);
    component->goes = newGoes;
    ReplaceComponent(GameComponentsLookup::EnemySpawnPoints, component);
}

void GameEntity::RemoveEnemySpawnPoints() {
    RemoveComponent(GameComponentsLookup::EnemySpawnPoints);
}

void GameEntity::AddEnemySpawnPointSpawnableTypes(const std::vector<EnemyType>& newValues) {
    auto* component = CreateComponent<EnemySpawnPointSpawnableTypesComponent>(
        GameComponentsLookup::EnemySpawnPointSpawnableTypes);
    component->values = newValues;
    AddComponent(GameComponentsLookup::EnemySpawnPointSpawnableTypes, component);
}

void GameEntity::ReplaceEnemySpawnPointSpawnableTypes(const std::vector<EnemyType>& newValues) {
    auto* component = CreateComponent<EnemySpawnPointSpawnableTypesComponent>(
        GameComponentsLookup::EnemySpawnPointSpawnableTypes);
    component->values = newValues;
    ReplaceComponent(GameComponentsLookup::EnemySpawnPointSpawnableTypes, component);
}

void GameEntity::RemoveEnemySpawnPointSpawnableTypes() {
    RemoveComponent(GameComponentsLookup::EnemySpawnPointSpawnableTypes);
}

void GameEntity::AddEnemySpawnRequest(const EntityRef<GameEntity>& newSpawnPoint,
                                      const EntityRef<GameEntity>& newPath, EnemyType newType, int newCount) {
    auto* component = CreateComponent<EnemySpawnRequestComponent>(GameComponentsLookup::EnemySpawnRequest);
    component->spawnPoint = newSpawnPoint;
    component->path = newPath;
    component->type = newType;
    component->count = newCount;
    AddComponent(GameComponentsLookup::EnemySpawnRequest, component);
}

void GameEntity::ReplaceEnemySpawnRequest(const EntityRef<GameEntity>& newSpawnPoint,
                                          const EntityRef<GameEntity>& newPath, EnemyType newType,
                                          int newCount) {
    auto* component = CreateComponent<EnemySpawnRequestComponent>(GameComponentsLookup::EnemySpawnRequest);
    component->spawnPoint = newSpawnPoint;
    component->path = newPath;
    component->type = newType;
    component->count = newCount;
    ReplaceComponent(GameComponentsLookup::EnemySpawnRequest, component);
}

void GameEntity::RemoveEnemySpawnRequest() {
    RemoveComponent(GameComponentsLookup::EnemySpawnRequest);
}

void GameEntity::AddEnemyStep(EnemyStep* newStep, const EntityRef<GameEntity>& newElevation) {
    auto* component = CreateComponent<EnemyStepComponent>(GameComponentsLookup::EnemyStep);
    component->step = newStep;
    component->elevation = newElevation;
    AddComponent(GameComponentsLookup::EnemyStep, component);
}

void GameEntity::ReplaceEnemyStep(EnemyStep* newStep, const EntityRef<GameEntity>& newElevation) {
    auto* component = CreateComponent<EnemyStepComponent>(GameComponentsLookup::EnemyStep);
    component->step = newStep;
    component->elevation = newElevation;
    ReplaceComponent(GameComponentsLookup::EnemyStep, component);
}

void GameEntity::RemoveEnemyStep() {
    RemoveComponent(GameComponentsLookup::EnemyStep);
}

void GameEntity::AddEnemyTypeSpawnRequest(EnemyType newType, glm::ivec2 newCountRange,
                                          glm::vec2 newIntervalRange) {
    auto* component =
        CreateComponent<EnemyTypeSpawnRequestComponent>(GameComponentsLookup::EnemyTypeSpawnRequest);
    component->type = newType;
    component->countRange = newCountRange;
    component->intervalRange = newIntervalRange;
    AddComponent(GameComponentsLookup::EnemyTypeSpawnRequest, component);
}

void GameEntity::ReplaceEnemyTypeSpawnRequest(EnemyType newType, glm::ivec2 newCountRange,
                                              glm::vec2 newIntervalRange) {
    auto* component =
        CreateComponent<EnemyTypeSpawnRequestComponent>(GameComponentsLookup::EnemyTypeSpawnRequest);
    component->type = newType;
    component->countRange = newCountRange;
    component->intervalRange = newIntervalRange;
    ReplaceComponent(GameComponentsLookup::EnemyTypeSpawnRequest, component);
}

void GameEntity::RemoveEnemyTypeSpawnRequest() {
    RemoveComponent(GameComponentsLookup::EnemyTypeSpawnRequest);
}

void GameEntity::isExplosive(bool value) {
    if (value != isExplosive()) {
        if (value) {
            AddComponent(GameComponentsLookup::Explosive, SharedFlag(GameComponentsLookup::Explosive));
        } else {
            RemoveComponent(GameComponentsLookup::Explosive);
        }
    }
}

void GameEntity::AddExplosiveForce(float newValue) {
    auto* component = CreateComponent<ExplosiveForceComponent>(GameComponentsLookup::ExplosiveForce);
    component->value = newValue;
    AddComponent(GameComponentsLookup::ExplosiveForce, component);
}

void GameEntity::ReplaceExplosiveForce(float newValue) {
    auto* component = CreateComponent<ExplosiveForceComponent>(GameComponentsLookup::ExplosiveForce);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::ExplosiveForce, component);
}

void GameEntity::RemoveExplosiveForce() {
    RemoveComponent(GameComponentsLookup::ExplosiveForce);
}

void GameEntity::AddExplosiveRadius(float newValue) {
    auto* component = CreateComponent<ExplosiveRadiusComponent>(GameComponentsLookup::ExplosiveRadius);
    component->value = newValue;
    AddComponent(GameComponentsLookup::ExplosiveRadius, component);
}

void GameEntity::ReplaceExplosiveRadius(float newValue) {
    auto* component = CreateComponent<ExplosiveRadiusComponent>(GameComponentsLookup::ExplosiveRadius);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::ExplosiveRadius, component);
}

void GameEntity::RemoveExplosiveRadius() {
    RemoveComponent(GameComponentsLookup::ExplosiveRadius);
}

void GameEntity::isGameBoard(bool value) {
    if (value != isGameBoard()) {
        if (value) {
            AddComponent(GameComponentsLookup::GameBoard, SharedFlag(GameComponentsLookup::GameBoard));
        } else {
            RemoveComponent(GameComponentsLookup::GameBoard);
        }
    }
}

void GameEntity::AddSceneObject(SceneObject* newInstance) {
    auto* component = CreateComponent<SceneObjectComponent>(GameComponentsLookup::SceneObject);
    component->instance = newInstance;
    AddComponent(GameComponentsLookup::SceneObject, component);
}

void GameEntity::ReplaceSceneObject(SceneObject* newInstance) {
    auto* component = CreateComponent<SceneObjectComponent>(GameComponentsLookup::SceneObject);
    component->instance = newInstance;
    ReplaceComponent(GameComponentsLookup::SceneObject, component);
}

void GameEntity::RemoveSceneObject() {
    RemoveComponent(GameComponentsLookup::SceneObject);
}

void GameEntity::AddGunPoint(Transform* newInstance) {
    auto* component = CreateComponent<GunPointComponent>(GameComponentsLookup::GunPoint);
    component->instance = newInstance;
    AddComponent(GameComponentsLookup::GunPoint, component);
}

void GameEntity::ReplaceGunPoint(Transform* newInstance) {
    auto* component = CreateComponent<GunPointComponent>(GameComponentsLookup::GunPoint);
    component->instance = newInstance;
    ReplaceComponent(GameComponentsLookup::GunPoint, component);
}

void GameEntity::RemoveGunPoint() {
    RemoveComponent(GameComponentsLookup::GunPoint);
}

void GameEntity::AddHealth(float newValue) {
    auto* component = CreateComponent<HealthComponent>(GameComponentsLookup::Health);
    component->value = newValue;
    AddComponent(GameComponentsLookup::Health, component);
}

void GameEntity::ReplaceHealth(float newValue) {
    auto* component = CreateComponent<HealthComponent>(GameComponentsLookup::Health);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::Health, component);
}

void GameEntity::RemoveHealth() {
    RemoveComponent(GameComponentsLookup::Health);
}

void GameEntity::AddHeatCapacity(float newValue) {
    auto* component = CreateComponent<HeatCapacityComponent>(GameComponentsLookup::HeatCapacity);
    component->value = newValue;
    AddComponent(GameComponentsLookup::HeatCapacity, component);
}

void GameEntity::ReplaceHeatCapacity(float newValue) {
    auto* component = CreateComponent<HeatCapacityComponent>(GameComponentsLookup::HeatCapacity);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::HeatCapacity, component);
}

void GameEntity::RemoveHeatCapacity() {
    RemoveComponent(GameComponentsLookup::HeatCapacity);
}

void GameEntity::AddHeat(float newValue) {
    auto* component = CreateComponent<HeatComponent>(GameComponentsLookup::Heat);
    component->value = newValue;
    AddComponent(GameComponentsLookup::Heat, component);
}

void GameEntity::ReplaceHeat(float newValue) {
    auto* component = CreateComponent<HeatComponent>(GameComponentsLookup::Heat);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::Heat, component);
}

void GameEntity::RemoveHeat() {
    RemoveComponent(GameComponentsLookup::Heat);
}

void GameEntity::isHelicopterPath(bool value) {
    if (value != isHelicopterPath()) {
        if (value) {
            AddComponent(GameComponentsLookup::HelicopterPath,
                         SharedFlag(GameComponentsLookup::HelicopterPath));
        } else {
            RemoveComponent(GameComponentsLookup::HelicopterPath);
        }
    }
}

void GameEntity::AddHelicopterPathId(const EntityRef<GameEntity>& newInstance) {
    auto* component = CreateComponent<HelicopterPathIdComponent>(GameComponentsLookup::HelicopterPathId);
    component->instance = newInstance;
    AddComponent(GameComponentsLookup::HelicopterPathId, component);
}

void GameEntity::ReplaceHelicopterPathId(const EntityRef<GameEntity>& newInstance) {
    auto* component = CreateComponent<HelicopterPathIdComponent>(GameComponentsLookup::HelicopterPathId);
    component->instance = newInstance;
    ReplaceComponent(GameComponentsLookup::HelicopterPathId, component);
}

void GameEntity::RemoveHelicopterPathId() {
    RemoveComponent(GameComponentsLookup::HelicopterPathId);
}

void GameEntity::isHideout(bool value) {
    if (value != isHideout()) {
        if (value) {
            AddComponent(GameComponentsLookup::Hideout, SharedFlag(GameComponentsLookup::Hideout));
        } else {
            RemoveComponent(GameComponentsLookup::Hideout);
        }
    }
}

void GameEntity::isHitExplosion(bool value) {
    if (value != isHitExplosion()) {
        if (value) {
            AddComponent(GameComponentsLookup::HitExplosion, SharedFlag(GameComponentsLookup::HitExplosion));
        } else {
            RemoveComponent(GameComponentsLookup::HitExplosion);
        }
    }
}

void GameEntity::AddLevelLength(float newValue) {
    auto* component = CreateComponent<LevelLengthComponent>(GameComponentsLookup::LevelLength);
    component->value = newValue;
    AddComponent(GameComponentsLookup::LevelLength, component);
}

void GameEntity::ReplaceLevelLength(float newValue) {
    auto* component = CreateComponent<LevelLengthComponent>(GameComponentsLookup::LevelLength);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::LevelLength, component);
}

void GameEntity::RemoveLevelLength() {
    RemoveComponent(GameComponentsLookup::LevelLength);
}

void GameEntity::isLoadShooting(bool value) {
    if (value != isLoadShooting()) {
        if (value) {
            AddComponent(GameComponentsLookup::LoadShooting, SharedFlag(GameComponentsLookup::LoadShooting));
        } else {
            RemoveComponent(GameComponentsLookup::LoadShooting);
        }
    }
}

void GameEntity::AddMaxHealth(float newValue) {
    auto* component = CreateComponent<MaxHealthComponent>(GameComponentsLookup::MaxHealth);
    component->value = newValue;
    AddComponent(GameComponentsLookup::MaxHealth, component);
}

void GameEntity::ReplaceMaxHealth(float newValue) {
    auto* component = CreateComponent<MaxHealthComponent>(GameComponentsLookup::MaxHealth);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::MaxHealth, component);
}

void GameEntity::RemoveMaxHealth() {
    RemoveComponent(GameComponentsLookup::MaxHealth);
}

void GameEntity::isMoving(bool value) {
    if (value != isMoving()) {
        if (value) {
            AddComponent(GameComponentsLookup::Moving, SharedFlag(GameComponentsLookup::Moving));
        } else {
            RemoveComponent(GameComponentsLookup::Moving);
        }
    }
}

void GameEntity::AddNavAgent(NavMeshAgent* newInstance) {
    auto* component = CreateComponent<NavAgentComponent>(GameComponentsLookup::NavAgent);
    component->instance = newInstance;
    AddComponent(GameComponentsLookup::NavAgent, component);
}

void GameEntity::ReplaceNavAgent(NavMeshAgent* newInstance) {
    auto* component = CreateComponent<NavAgentComponent>(GameComponentsLookup::NavAgent);
    component->instance = newInstance;
    ReplaceComponent(GameComponentsLookup::NavAgent, component);
}

void GameEntity::RemoveNavAgent() {
    RemoveComponent(GameComponentsLookup::NavAgent);
}

void GameEntity::AddNavPath(NavMeshPath* newInstance) {
    auto* component = CreateComponent<NavPathComponent>(GameComponentsLookup::NavPath);
    component->instance = newInstance;
    AddComponent(GameComponentsLookup::NavPath, component);
}

void GameEntity::ReplaceNavPath(NavMeshPath* newInstance) {
    auto* component = CreateComponent<NavPathComponent>(GameComponentsLookup::NavPath);
    component->instance = newInstance;
    ReplaceComponent(GameComponentsLookup::NavPath, component);
}

void GameEntity::RemoveNavPath() {
    RemoveComponent(GameComponentsLookup::NavPath);
}

void GameEntity::AddNavPathGenerator(SceneObject* newRoot, const std::vector<NavMeshAgent*>& newAgents,
                                     const std::vector<NavMeshPath*>& newPaths) {
    auto* component = CreateComponent<NavPathGeneratorComponent>(GameComponentsLookup::NavPathGenerator);
    component->root = newRoot;
    component->agents = newAgents;
    component->paths = newPaths;
    AddComponent(GameComponentsLookup::NavPathGenerator, component);
}

void GameEntity::ReplaceNavPathGenerator(SceneObject* newRoot, const std::vector<NavMeshAgent*>& newAgents,
                                         const std::vector<NavMeshPath*>& newPaths) {
    auto* component = CreateComponent<NavPathGeneratorComponent>(GameComponentsLookup::NavPathGenerator);
    component->root = newRoot;
    component->agents = newAgents;
    component->paths = newPaths;
    ReplaceComponent(GameComponentsLookup::NavPathGenerator, component);
}

void GameEntity::RemoveNavPathGenerator() {
    RemoveComponent(GameComponentsLookup::NavPathGenerator);
}

void GameEntity::isNavPathPending(bool value) {
    if (value != isNavPathPending()) {
        if (value) {
            AddComponent(GameComponentsLookup::NavPathPending,
                         SharedFlag(GameComponentsLookup::NavPathPending));
        } else {
            RemoveComponent(GameComponentsLookup::NavPathPending);
        }
    }
}

void GameEntity::AddNextPathRequest(const EntityRef<GameEntity>& newEnemy) {
    auto* component = CreateComponent<NextPathRequestComponent>(GameComponentsLookup::NextPathRequest);
    component->enemy = newEnemy;
    AddComponent(GameComponentsLookup::NextPathRequest, component);
}

void GameEntity::ReplaceNextPathRequest(const EntityRef<GameEntity>& newEnemy) {
    auto* component = CreateComponent<NextPathRequestComponent>(GameComponentsLookup::NextPathRequest);
    component->enemy = newEnemy;
    ReplaceComponent(GameComponentsLookup::NextPathRequest, component);
}

void GameEntity::RemoveNextPathRequest() {
    RemoveComponent(GameComponentsLookup::NextPathRequest);
}

void GameEntity::isNextSectorRequest(bool value) {
    if (value != isNextSectorRequest()) {
        if (value) {
            AddComponent(GameComponentsLookup::NextSectorRequest,
                         SharedFlag(GameComponentsLookup::NextSectorRequest));
        } else {
            RemoveComponent(GameComponentsLookup::NextSectorRequest);
        }
    }
}

void GameEntity::isNextStageRequest(bool value) {
    if (value != isNextStageRequest()) {
        if (value) {
            AddComponent(GameComponentsLookup::NextStageRequest,
                         SharedFlag(GameComponentsLookup::NextStageRequest));
        } else {
            RemoveComponent(GameComponentsLookup::NextStageRequest);
        }
    }
}

void GameEntity::isOverheated(bool value) {
    if (value != isOverheated()) {
        if (value) {
            AddComponent(GameComponentsLookup::Overheated, SharedFlag(GameComponentsLookup::Overheated));
        } else {
            RemoveComponent(GameComponentsLookup::Overheated);
        }
    }
}

void GameEntity::isPaused(bool value) {
    if (value != isPaused()) {
        if (value) {
            AddComponent(GameComponentsLookup::Paused, SharedFlag(GameComponentsLookup::Paused));
        } else {
            RemoveComponent(GameComponentsLookup::Paused);
        }
    }
}

void GameEntity::isPlayer(bool value) {
    if (value != isPlayer()) {
        if (value) {
            AddComponent(GameComponentsLookup::Player, SharedFlag(GameComponentsLookup::Player));
        } else {
            RemoveComponent(GameComponentsLookup::Player);
        }
    }
}

void GameEntity::isPlayerLookAt(bool value) {
    if (value != isPlayerLookAt()) {
        if (value) {
            AddComponent(GameComponentsLookup::PlayerLookAt, SharedFlag(GameComponentsLookup::PlayerLookAt));
        } else {
            RemoveComponent(GameComponentsLookup::PlayerLookAt);
        }
    }
}

void GameEntity::AddPosition(glm::vec3 newValue) {
    auto* component = CreateComponent<PositionComponent>(GameComponentsLookup::Position);
    component->value = newValue;
    AddComponent(GameComponentsLookup::Position, component);
}

void GameEntity::ReplacePosition(glm::vec3 newValue) {
    auto* component = CreateComponent<PositionComponent>(GameComponentsLookup::Position);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::Position, component);
}

void GameEntity::RemovePosition() {
    RemoveComponent(GameComponentsLookup::Position);
}

void GameEntity::AddPreviousPosition(glm::vec3 newValue) {
    auto* component = CreateComponent<PreviousPositionComponent>(GameComponentsLookup::PreviousPosition);
    component->value = newValue;
    AddComponent(GameComponentsLookup::PreviousPosition, component);
}

void GameEntity::ReplacePreviousPosition(glm::vec3 newValue) {
    auto* component = CreateComponent<PreviousPositionComponent>(GameComponentsLookup::PreviousPosition);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::PreviousPosition, component);
}

void GameEntity::RemovePreviousPosition() {
    RemoveComponent(GameComponentsLookup::PreviousPosition);
}

void GameEntity::isReached(bool value) {
    if (value != isReached()) {
        if (value) {
            AddComponent(GameComponentsLookup::Reached, SharedFlag(GameComponentsLookup::Reached));
        } else {
            RemoveComponent(GameComponentsLookup::Reached);
        }
    }
}

void GameEntity::AddResource(Resource newValue) {
    auto* component = CreateComponent<ResourceComponent>(GameComponentsLookup::Resource);
    component->value = newValue;
    AddComponent(GameComponentsLookup::Resource, component);
}

void GameEntity::ReplaceResource(Resource newValue) {
    auto* component = CreateComponent<ResourceComponent>(GameComponentsLookup::Resource);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::Resource, component);
}

void GameEntity::RemoveResource() {
    RemoveComponent(GameComponentsLookup::Resource);
}

void GameEntity::isRetractNavPathRequest(bool value) {
    if (value != isRetractNavPathRequest()) {
        if (value) {
            AddComponent(GameComponentsLookup::RetractNavPathRequest,
                         SharedFlag(GameComponentsLookup::RetractNavPathRequest));
        } else {
            RemoveComponent(GameComponentsLookup::RetractNavPathRequest);
        }
    }
}

void GameEntity::AddRigidBody(Rigidbody* newValue) {
    auto* component = CreateComponent<RigidBodyComponent>(GameComponentsLookup::RigidBody);
    component->value = newValue;
    AddComponent(GameComponentsLookup::RigidBody, component);
}

void GameEntity::ReplaceRigidBody(Rigidbody* newValue) {
    auto* component = CreateComponent<RigidBodyComponent>(GameComponentsLookup::RigidBody);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::RigidBody, component);
}

void GameEntity::RemoveRigidBody() {
    RemoveComponent(GameComponentsLookup::RigidBody);
}

void GameEntity::AddRotation(glm::quat newValue) {
    auto* component = CreateComponent<RotationComponent>(GameComponentsLookup::Rotation);
    component->value = newValue;
    AddComponent(GameComponentsLookup::Rotation, component);
}

void GameEntity::ReplaceRotation(glm::quat newValue) {
    auto* component = CreateComponent<RotationComponent>(GameComponentsLookup::Rotation);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::Rotation, component);
}

void GameEntity::RemoveRotation() {
    RemoveComponent(GameComponentsLookup::Rotation);
}

void GameEntity::isSafe(bool value) {
    if (value != isSafe()) {
        if (value) {
            AddComponent(GameComponentsLookup::Safe, SharedFlag(GameComponentsLookup::Safe));
        } else {
            RemoveComponent(GameComponentsLookup::Safe);
        }
    }
}

void GameEntity::isSectorActivator(bool value) {
    if (value != isSectorActivator()) {
        if (value) {
            AddComponent(GameComponentsLookup::SectorActivator,
                         SharedFlag(GameComponentsLookup::SectorActivator));
        } else {
            RemoveComponent(GameComponentsLookup::SectorActivator);
        }
    }
}

void GameEntity::AddSectorAliveHideouts(const std::shared_ptr<std::vector<SceneObjectEntity*>>& newList) {
    auto* component =
        CreateComponent<SectorAliveHideoutsComponent>(GameComponentsLookup::SectorAliveHideouts);
    component->list = newList;
    AddComponent(GameComponentsLookup::SectorAliveHideouts, component);
}

void GameEntity::ReplaceSectorAliveHideouts(const std::shared_ptr<std::vector<SceneObjectEntity*>>& newList) {
    auto* component =
        CreateComponent<SectorAliveHideoutsComponent>(GameComponentsLookup::SectorAliveHideouts);
    component->list = newList;
    ReplaceComponent(GameComponentsLookup::SectorAliveHideouts, component);
}

void GameEntity::RemoveSectorAliveHideouts() {
    RemoveComponent(GameComponentsLookup::SectorAliveHideouts);
}

void GameEntity::isSector(bool value) {
    if (value != isSector()) {
        if (value) {
            AddComponent(GameComponentsLookup::Sector, SharedFlag(GameComponentsLookup::Sector));
        } else {
            RemoveComponent(GameComponentsLookup::Sector);
        }
    }
}

void GameEntity::AddSectorDefensiveStructures(const std::vector<SceneObjectEntity*>& newList) {
    auto* component =
        CreateComponent<SectorDefensiveStructuresComponent>(GameComponentsLookup::SectorDefensiveStructures);
    component->list = newList;
    AddComponent(GameComponentsLookup::SectorDefensiveStructures, component);
}

void GameEntity::ReplaceSectorDefensiveStructures(const std::vector<SceneObjectEntity*>& newList) {
    auto* component =
        CreateComponent<SectorDefensiveStructuresComponent>(GameComponentsLookup::SectorDefensiveStructures);
    component->list = newList;
    ReplaceComponent(GameComponentsLookup::SectorDefensiveStructures, component);
}

void GameEntity::RemoveSectorDefensiveStructures() {
    RemoveComponent(GameComponentsLookup::SectorDefensiveStructures);
}

void GameEntity::AddSectorHideouts(const std::shared_ptr<std::vector<SceneObjectEntity*>>& newList) {
    auto* component = CreateComponent<SectorHideoutsComponent>(GameComponentsLookup::SectorHideouts);
    component->list = newList;
    AddComponent(GameComponentsLookup::SectorHideouts, component);
}

void GameEntity::ReplaceSectorHideouts(const std::shared_ptr<std::vector<SceneObjectEntity*>>& newList) {
    auto* component = CreateComponent<SectorHideoutsComponent>(GameComponentsLookup::SectorHideouts);
    component->list = newList;
    ReplaceComponent(GameComponentsLookup::SectorHideouts, component);
}

void GameEntity::RemoveSectorHideouts() {
    RemoveComponent(GameComponentsLookup::SectorHideouts);
}

void GameEntity::AddSectorId(SceneObjectEntity* newGoe) {
    auto* component = CreateComponent<SectorIdComponent>(GameComponentsLookup::SectorId);
    component->goe = newGoe;
    AddComponent(GameComponentsLookup::SectorId, component);
}

void GameEntity::ReplaceSectorId(SceneObjectEntity* newGoe) {
    auto* component = CreateComponent<SectorIdComponent>(GameComponentsLookup::SectorId);
    component->goe = newGoe;
    ReplaceComponent(GameComponentsLookup::SectorId, component);
}

void GameEntity::RemoveSectorId() {
    RemoveComponent(GameComponentsLookup::SectorId);
}

void GameEntity::AddSectorLookAt(Transform* newInstance) {
    auto* component = CreateComponent<SectorLookAtComponent>(GameComponentsLookup::SectorLookAt);
    component->instance = newInstance;
    AddComponent(GameComponentsLookup::SectorLookAt, component);
}

void GameEntity::ReplaceSectorLookAt(Transform* newInstance) {
    auto* component = CreateComponent<SectorLookAtComponent>(GameComponentsLookup::SectorLookAt);
    component->instance = newInstance;
    ReplaceComponent(GameComponentsLookup::SectorLookAt, component);
}

void GameEntity::RemoveSectorLookAt() {
    RemoveComponent(GameComponentsLookup::SectorLookAt);
}

void GameEntity::AddSectorsOrder(const std::vector<SceneObjectEntity*>& newGoes) {
    auto* component = CreateComponent<SectorsOrderComponent>(GameComponentsLookup::SectorsOrder);
    component->goes = newGoes;
    AddComponent(GameComponentsLookup::SectorsOrder, component);
}

void GameEntity::ReplaceSectorsOrder(const std::vector<SceneObjectEntity*>& newGoes) {
    auto* component = CreateComponent<SectorsOrderComponent>(GameComponentsLookup::SectorsOrder);
    component->goes = newGoes;
    ReplaceComponent(GameComponentsLookup::SectorsOrder, component);
}

void GameEntity::RemoveSectorsOrder() {
    RemoveComponent(GameComponentsLookup::SectorsOrder);
}

void GameEntity::isShootable(bool value) {
    if (value != isShootable()) {
        if (value) {
            AddComponent(GameComponentsLookup::Shootable, SharedFlag(GameComponentsLookup::Shootable));
        } else {
            RemoveComponent(GameComponentsLookup::Shootable);
        }
    }
}

void GameEntity::AddShootableId(const EntityRef<GameEntity>& newInstance) {
    auto* component = CreateComponent<ShootableIdComponent>(GameComponentsLookup::ShootableId);
    component->instance = newInstance;
    AddComponent(GameComponentsLookup::ShootableId, component);
}

void GameEntity::ReplaceShootableId(const EntityRef<GameEntity>& newInstance) {
    auto* component = CreateComponent<ShootableIdComponent>(GameComponentsLookup::ShootableId);
    component->instance = newInstance;
    ReplaceComponent(GameComponentsLookup::ShootableId, component);
}

void GameEntity::RemoveShootableId() {
    RemoveComponent(GameComponentsLookup::ShootableId);
}

void GameEntity::isShoot(bool value) {
    if (value != isShoot()) {
        if (value) {
            AddComponent(GameComponentsLookup::Shoot, SharedFlag(GameComponentsLookup::Shoot));
        } else {
            RemoveComponent(GameComponentsLookup::Shoot);
        }
    }
}

void GameEntity::isShooting(bool value) {
    if (value != isShooting()) {
        if (value) {
            AddComponent(GameComponentsLookup::Shooting, SharedFlag(GameComponentsLookup::Shooting));
        } else {
            RemoveComponent(GameComponentsLookup::Shooting);
        }
    }
}

void GameEntity::AddShootTimestamp(float newValue) {
    auto* component = CreateComponent<ShootTimestampComponent>(GameComponentsLookup::ShootTimestamp);
    component->value = newValue;
    AddComponent(GameComponentsLookup::ShootTimestamp, component);
}

void GameEntity::ReplaceShootTimestamp(float newValue) {
    auto* component = CreateComponent<ShootTimestampComponent>(GameComponentsLookup::ShootTimestamp);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::ShootTimestamp, component);
}

void GameEntity::RemoveShootTimestamp() {
    RemoveComponent(GameComponentsLookup::ShootTimestamp);
}

void GameEntity::isSkipNextStopHelicopterCP(bool value) {
    if (value != isSkipNextStopHelicopterCP()) {
        if (value) {
            AddComponent(GameComponentsLookup::SkipNextStopHelicopterCP,
                         SharedFlag(GameComponentsLookup::SkipNextStopHelicopterCP));
        } else {
            RemoveComponent(GameComponentsLookup::SkipNextStopHelicopterCP);
        }
    }
}

void GameEntity::isSkipNextStopLookAtCp(bool value) {
    if (value != isSkipNextStopLookAtCp()) {
        if (value) {
            AddComponent(GameComponentsLookup::SkipNextStopLookAtCp,
                         SharedFlag(GameComponentsLookup::SkipNextStopLookAtCp));
        } else {
            RemoveComponent(GameComponentsLookup::SkipNextStopLookAtCp);
        }
    }
}

void GameEntity::AddSpanwableEnemyType(EnemyType newType, float newInitialSpawnDelay,
                                       glm::ivec2 newCountRange, glm::vec2 newIntervalRange) {
    auto* component = CreateComponent<SpanwableEnemyTypeComponent>(GameComponentsLookup::SpanwableEnemyType);
    component->type = newType;
    component->initialSpawnDelay = newInitialSpawnDelay;
    component->countRange = newCountRange;
    component->intervalRange = newIntervalRange;
    AddComponent(GameComponentsLookup::SpanwableEnemyType, component);
}

void GameEntity::ReplaceSpanwableEnemyType(EnemyType newType, float newInitialSpawnDelay,
                                           glm::ivec2 newCountRange, glm::vec2 newIntervalRange) {
    auto* component = CreateComponent<SpanwableEnemyTypeComponent>(GameComponentsLookup::SpanwableEnemyType);
    component->type = newType;
    component->initialSpawnDelay = newInitialSpawnDelay;
    component->countRange = newCountRange;
    component->intervalRange = newIntervalRange;
    ReplaceComponent(GameComponentsLookup::SpanwableEnemyType, component);
}

void GameEntity::RemoveSpanwableEnemyType() {
    RemoveComponent(GameComponentsLookup::SpanwableEnemyType);
}

void GameEntity::AddSpawnCount(int newValue) {
    auto* component = CreateComponent<SpawnCountComponent>(GameComponentsLookup::SpawnCount);
    component->value = newValue;
    AddComponent(GameComponentsLookup::SpawnCount, component);
}

void GameEntity::ReplaceSpawnCount(int newValue) {
    auto* component = CreateComponent<SpawnCountComponent>(GameComponentsLookup::SpawnCount);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::SpawnCount, component);
}

void GameEntity::RemoveSpawnCount() {
    RemoveComponent(GameComponentsLookup::SpawnCount);
}

void GameEntity::AddSpawnCountMax(int newValue) {
    auto* component = CreateComponent<SpawnCountMaxComponent>(GameComponentsLookup::SpawnCountMax);
    component->value = newValue;
    AddComponent(GameComponentsLookup::SpawnCountMax, component);
}

void GameEntity::ReplaceSpawnCountMax(int newValue) {
    auto* component = CreateComponent<SpawnCountMaxComponent>(GameComponentsLookup::SpawnCountMax);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::SpawnCountMax, component);
}

void GameEntity::RemoveSpawnCountMax() {
    RemoveComponent(GameComponentsLookup::SpawnCountMax);
}

void GameEntity::AddSpawnPointId(const EntityRef<GameEntity>& newInstance) {
    auto* component = CreateComponent<SpawnPointIdComponent>(GameComponentsLookup::SpawnPointId);
    component->instance = newInstance;
    AddComponent(GameComponentsLookup::SpawnPointId, component);
}

void GameEntity::ReplaceSpawnPointId(const EntityRef<GameEntity>& newInstance) {
    auto* component = CreateComponent<SpawnPointIdComponent>(GameComponentsLookup::SpawnPointId);
    component->instance = newInstance;
    ReplaceComponent(GameComponentsLookup::SpawnPointId, component);
}

void GameEntity::RemoveSpawnPointId() {
    RemoveComponent(GameComponentsLookup::SpawnPointId);
}

void GameEntity::AddSpawnPointRadius(float newValue) {
    auto* component = CreateComponent<SpawnPointRadiusComponent>(GameComponentsLookup::SpawnPointRadius);
    component->value = newValue;
    AddComponent(GameComponentsLookup::SpawnPointRadius, component);
}

void GameEntity::ReplaceSpawnPointRadius(float newValue) {
    auto* component = CreateComponent<SpawnPointRadiusComponent>(GameComponentsLookup::SpawnPointRadius);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::SpawnPointRadius, component);
}

void GameEntity::RemoveSpawnPointRadius() {
    RemoveComponent(GameComponentsLookup::SpawnPointRadius);
}

void GameEntity::isStage(bool value) {
    if (value != isStage()) {
        if (value) {
            AddComponent(GameComponentsLookup::Stage, SharedFlag(GameComponentsLookup::Stage));
        } else {
            RemoveComponent(GameComponentsLookup::Stage);
        }
    }
}

void GameEntity::AddStageEnemyCount(int newValue) {
    auto* component = CreateComponent<StageEnemyCountComponent>(GameComponentsLookup::StageEnemyCount);
    component->value = newValue;
    AddComponent(GameComponentsLookup::StageEnemyCount, component);
}

void GameEntity::ReplaceStageEnemyCount(int newValue) {
    auto* component = CreateComponent<StageEnemyCountComponent>(GameComponentsLookup::StageEnemyCount);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::StageEnemyCount, component);
}

void GameEntity::RemoveStageEnemyCount() {
    RemoveComponent(GameComponentsLookup::StageEnemyCount);
}

void GameEntity::AddStageId(SceneObjectEntity* newGoe) {
    auto* component = CreateComponent<StageIdComponent>(GameComponentsLookup::StageId);
    component->goe = newGoe;
    AddComponent(GameComponentsLookup::StageId, component);
}

void GameEntity::ReplaceStageId(SceneObjectEntity* newGoe) {
    auto* component = CreateComponent<StageIdComponent>(GameComponentsLookup::StageId);
    component->goe = newGoe;
    ReplaceComponent(GameComponentsLookup::StageId, component);
}

void GameEntity::RemoveStageId() {
    RemoveComponent(GameComponentsLookup::StageId);
}

void GameEntity::AddStageKillCount(int newValue) {
    auto* component = CreateComponent<StageKillCountComponent>(GameComponentsLookup::StageKillCount);
    component->value = newValue;
    AddComponent(GameComponentsLookup::StageKillCount, component);
}

void GameEntity::ReplaceStageKillCount(int newValue) {
    auto* component = CreateComponent<StageKillCountComponent>(GameComponentsLookup::StageKillCount);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::StageKillCount, component);
}

void GameEntity::RemoveStageKillCount() {
    RemoveComponent(GameComponentsLookup::StageKillCount);
}

void GameEntity::AddStageKillTarget(int newValue) {
    auto* component = CreateComponent<StageKillTargetComponent>(GameComponentsLookup::StageKillTarget);
    component->value = newValue;
    AddComponent(GameComponentsLookup::StageKillTarget, component);
}

void GameEntity::ReplaceStageKillTarget(int newValue) {
    auto* component = CreateComponent<StageKillTargetComponent>(GameComponentsLookup::StageKillTarget);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::StageKillTarget, component);
}

void GameEntity::RemoveStageKillTarget() {
    RemoveComponent(GameComponentsLookup::StageKillTarget);
}

void GameEntity::AddStages(const std::vector<SceneObjectEntity*>& newGoes) {
    auto* component = CreateComponent<StagesComponent>(GameComponentsLookup::Stages);
    component->goes = newGoes;
    AddComponent(GameComponentsLookup::Stages, component);
}

void GameEntity::ReplaceStages(const std::vector<SceneObjectEntity*>& newGoes) {
    auto* component = CreateComponent<StagesComponent>(GameComponentsLookup::Stages);
    component->goes = newGoes;
    ReplaceComponent(GameComponentsLookup::Stages, component);
}

void GameEntity::RemoveStages() {
    RemoveComponent(GameComponentsLookup::Stages);
}

void GameEntity::isStarted(bool value) {
    if (value != isStarted()) {
        if (value) {
            AddComponent(GameComponentsLookup::Started, SharedFlag(GameComponentsLookup::Started));
        } else {
            RemoveComponent(GameComponentsLookup::Started);
        }
    }
}

void GameEntity::isStartingSpawnPoint(bool value) {
    if (value != isStartingSpawnPoint()) {
        if (value) {
            AddComponent(GameComponentsLookup::StartingSpawnPoint,
                         SharedFlag(GameComponentsLookup::StartingSpawnPoint));
        } else {
            RemoveComponent(GameComponentsLookup::StartingSpawnPoint);
        }
    }
}

void GameEntity::isStartStageHelicoperCP(bool value) {
    if (value != isStartStageHelicoperCP()) {
        if (value) {
            AddComponent(GameComponentsLookup::StartStageHelicoperCP,
                         SharedFlag(GameComponentsLookup::StartStageHelicoperCP));
        } else {
            RemoveComponent(GameComponentsLookup::StartStageHelicoperCP);
        }
    }
}

void GameEntity::isStopHelicopterCP(bool value) {
    if (value != isStopHelicopterCP()) {
        if (value) {
            AddComponent(GameComponentsLookup::StopHelicopterCP,
                         SharedFlag(GameComponentsLookup::StopHelicopterCP));
        } else {
            RemoveComponent(GameComponentsLookup::StopHelicopterCP);
        }
    }
}

void GameEntity::isStopLookAtCP(bool value) {
    if (value != isStopLookAtCP()) {
        if (value) {
            AddComponent(GameComponentsLookup::StopLookAtCP, SharedFlag(GameComponentsLookup::StopLookAtCP));
        } else {
            RemoveComponent(GameComponentsLookup::StopLookAtCP);
        }
    }
}

void GameEntity::AddTargetingEnemiesCount(int newValue) {
    auto* component =
        CreateComponent<TargetingEnemiesCountComponent>(GameComponentsLookup::TargetingEnemiesCount);
    component->value = newValue;
    AddComponent(GameComponentsLookup::TargetingEnemiesCount, component);
}

void GameEntity::ReplaceTargetingEnemiesCount(int newValue) {
    auto* component =
        CreateComponent<TargetingEnemiesCountComponent>(GameComponentsLookup::TargetingEnemiesCount);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::TargetingEnemiesCount, component);
}

void GameEntity::RemoveTargetingEnemiesCount() {
    RemoveComponent(GameComponentsLookup::TargetingEnemiesCount);
}

void GameEntity::AddTransform(Transform* newInstance) {
    auto* component = CreateComponent<TransformComponent>(GameComponentsLookup::Transform);
    component->instance = newInstance;
    AddComponent(GameComponentsLookup::Transform, component);
}

void GameEntity::ReplaceTransform(Transform* newInstance) {
    auto* component = CreateComponent<TransformComponent>(GameComponentsLookup::Transform);
    component->instance = newInstance;
    ReplaceComponent(GameComponentsLookup::Transform, component);
}

void GameEntity::RemoveTransform() {
    RemoveComponent(GameComponentsLookup::Transform);
}

void GameEntity::AddTurretCannon(Transform* newInstance) {
    auto* component = CreateComponent<TurretCannonComponent>(GameComponentsLookup::TurretCannon);
    component->instance = newInstance;
    AddComponent(GameComponentsLookup::TurretCannon, component);
}

void GameEntity::ReplaceTurretCannon(Transform* newInstance) {
    auto* component = CreateComponent<TurretCannonComponent>(GameComponentsLookup::TurretCannon);
    component->instance = newInstance;
    ReplaceComponent(GameComponentsLookup::TurretCannon, component);
}

void GameEntity::RemoveTurretCannon() {
    RemoveComponent(GameComponentsLookup::TurretCannon);
}

void GameEntity::isTurret(bool value) {
    if (value != isTurret()) {
        if (value) {
            AddComponent(GameComponentsLookup::Turret, SharedFlag(GameComponentsLookup::Turret));
        } else {
            RemoveComponent(GameComponentsLookup::Turret);
        }
    }
}

void GameEntity::isTurretShoot(bool value) {
    if (value != isTurretShoot()) {
        if (value) {
            AddComponent(GameComponentsLookup::TurretShoot, SharedFlag(GameComponentsLookup::TurretShoot));
        } else {
            RemoveComponent(GameComponentsLookup::TurretShoot);
        }
    }
}

void GameEntity::isUnderground(bool value) {
    if (value != isUnderground()) {
        if (value) {
            AddComponent(GameComponentsLookup::Underground, SharedFlag(GameComponentsLookup::Underground));
        } else {
            RemoveComponent(GameComponentsLookup::Underground);
        }
    }
}

void GameEntity::AddVelocity(glm::vec3 newValue) {
    auto* component = CreateComponent<VelocityComponent>(GameComponentsLookup::Velocity);
    component->value = newValue;
    AddComponent(GameComponentsLookup::Velocity, component);
}

void GameEntity::ReplaceVelocity(glm::vec3 newValue) {
    auto* component = CreateComponent<VelocityComponent>(GameComponentsLookup::Velocity);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::Velocity, component);
}

void GameEntity::RemoveVelocity() {
    RemoveComponent(GameComponentsLookup::Velocity);
}

void GameEntity::AddAttackingListener(const std::vector<IAttackingListener*>& newValue) {
    auto* component = CreateComponent<AttackingListenerComponent>(GameComponentsLookup::AttackingListener);
    component->value = newValue;
    AddComponent(GameComponentsLookup::AttackingListener, component);
}

void GameEntity::ReplaceAttackingListener(const std::vector<IAttackingListener*>& newValue) {
    auto* component = CreateComponent<AttackingListenerComponent>(GameComponentsLookup::AttackingListener);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::AttackingListener, component);
}

void GameEntity::RemoveAttackingListener() {
    RemoveComponent(GameComponentsLookup::AttackingListener);
}

void GameEntity::AddAttackingListener(IAttackingListener* value) {
    std::vector<IAttackingListener*> listeners;
    if (hasAttackingListener()) {
        listeners = attackingListener().value;
    }
    listeners.push_back(value);
    ReplaceAttackingListener(listeners);
}

void GameEntity::RemoveAttackingListener(IAttackingListener* value, bool removeComponentWhenEmpty) {
    std::vector<IAttackingListener*> listeners = attackingListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAttackingListener();
    } else {
        ReplaceAttackingListener(listeners);
    }
}

void GameEntity::AddAttackingRemovedListener(const std::vector<IAttackingRemovedListener*>& newValue) {
    auto* component =
        CreateComponent<AttackingRemovedListenerComponent>(GameComponentsLookup::AttackingRemovedListener);
    component->value = newValue;
    AddComponent(GameComponentsLookup::AttackingRemovedListener, component);
}

void GameEntity::ReplaceAttackingRemovedListener(const std::vector<IAttackingRemovedListener*>& newValue) {
    auto* component =
        CreateComponent<AttackingRemovedListenerComponent>(GameComponentsLookup::AttackingRemovedListener);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::AttackingRemovedListener, component);
}

void GameEntity::RemoveAttackingRemovedListener() {
    RemoveComponent(GameComponentsLookup::AttackingRemovedListener);
}

void GameEntity::AddAttackingRemovedListener(IAttackingRemovedListener* value) {
    std::vector<IAttackingRemovedListener*> listeners;
    if (hasAttackingRemovedListener()) {
        listeners = attackingRemovedListener().value;
    }
    listeners.push_back(value);
    ReplaceAttackingRemovedListener(listeners);
}

void GameEntity::RemoveAttackingRemovedListener(IAttackingRemovedListener* value,
                                                bool removeComponentWhenEmpty) {
    std::vector<IAttackingRemovedListener*> listeners = attackingRemovedListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAttackingRemovedListener();
    } else {
        ReplaceAttackingRemovedListener(listeners);
    }
}

void GameEntity::AddCollectedListener(const std::vector<ICollectedListener*>& newValue) {
    auto* component = CreateComponent<CollectedListenerComponent>(GameComponentsLookup::CollectedListener);
    component->value = newValue;
    AddComponent(GameComponentsLookup::CollectedListener, component);
}

void GameEntity::ReplaceCollectedListener(const std::vector<ICollectedListener*>& newValue) {
    auto* component = CreateComponent<CollectedListenerComponent>(GameComponentsLookup::CollectedListener);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::CollectedListener, component);
}

void GameEntity::RemoveCollectedListener() {
    RemoveComponent(GameComponentsLookup::CollectedListener);
}

void GameEntity::AddCollectedListener(ICollectedListener* value) {
    std::vector<ICollectedListener*> listeners;
    if (hasCollectedListener()) {
        listeners = collectedListener().value;
    }
    listeners.push_back(value);
    ReplaceCollectedListener(listeners);
}

void GameEntity::RemoveCollectedListener(ICollectedListener* value, bool removeComponentWhenEmpty) {
    std::vector<ICollectedListener*> listeners = collectedListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveCollectedListener();
    } else {
        ReplaceCollectedListener(listeners);
    }
}

void GameEntity::AddAnyCurrentSectorListener(const std::vector<IAnyCurrentSectorListener*>& newValue) {
    auto* component =
        CreateComponent<AnyCurrentSectorListenerComponent>(GameComponentsLookup::AnyCurrentSectorListener);
    component->value = newValue;
    AddComponent(GameComponentsLookup::AnyCurrentSectorListener, component);
}

void GameEntity::ReplaceAnyCurrentSectorListener(const std::vector<IAnyCurrentSectorListener*>& newValue) {
    auto* component =
        CreateComponent<AnyCurrentSectorListenerComponent>(GameComponentsLookup::AnyCurrentSectorListener);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::AnyCurrentSectorListener, component);
}

void GameEntity::RemoveAnyCurrentSectorListener() {
    RemoveComponent(GameComponentsLookup::AnyCurrentSectorListener);
}

void GameEntity::AddAnyCurrentSectorListener(IAnyCurrentSectorListener* value) {
    std::vector<IAnyCurrentSectorListener*> listeners;
    if (hasAnyCurrentSectorListener()) {
        listeners = anyCurrentSectorListener().value;
    }
    listeners.push_back(value);
    ReplaceAnyCurrentSectorListener(listeners);
}

void GameEntity::RemoveAnyCurrentSectorListener(IAnyCurrentSectorListener* value,
                                                bool removeComponentWhenEmpty) {
    std::vector<IAnyCurrentSectorListener*> listeners = anyCurrentSectorListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAnyCurrentSectorListener();
    } else {
        ReplaceAnyCurrentSectorListener(listeners);
    }
}

void GameEntity::AddDeadListener(const std::vector<IDeadListener*>& newValue) {
    auto* component = CreateComponent<DeadListenerComponent>(GameComponentsLookup::DeadListener);
    component->value = newValue;
    AddComponent(GameComponentsLookup::DeadListener, component);
}

void GameEntity::ReplaceDeadListener(const std::vector<IDeadListener*>& newValue) {
    auto* component = CreateComponent<DeadListenerComponent>(GameComponentsLookup::DeadListener);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::DeadListener, component);
}

void GameEntity::RemoveDeadListener() {
    RemoveComponent(GameComponentsLookup::DeadListener);
}

void GameEntity::AddDeadListener(IDeadListener* value) {
    std::vector<IDeadListener*> listeners;
    if (hasDeadListener()) {
        listeners = deadListener().value;
    }
    listeners.push_back(value);
    ReplaceDeadListener(listeners);
}

void GameEntity::RemoveDeadListener(IDeadListener* value, bool removeComponentWhenEmpty) {
    std::vector<IDeadListener*> listeners = deadListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveDeadListener();
    } else {
        ReplaceDeadListener(listeners);
    }
}

void GameEntity::AddEnemyRemovedListener(const std::vector<IEnemyRemovedListener*>& newValue) {
    auto* component =
        CreateComponent<EnemyRemovedListenerComponent>(GameComponentsLookup::EnemyRemovedListener);
    component->value = newValue;
    AddComponent(GameComponentsLookup::EnemyRemovedListener, component);
}

void GameEntity::ReplaceEnemyRemovedListener(const std::vector<IEnemyRemovedListener*>& newValue) {
    auto* component =
        CreateComponent<EnemyRemovedListenerComponent>(GameComponentsLookup::EnemyRemovedListener);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::EnemyRemovedListener, component);
}

void GameEntity::RemoveEnemyRemovedListener() {
    RemoveComponent(GameComponentsLookup::EnemyRemovedListener);
}

void GameEntity::AddEnemyRemovedListener(IEnemyRemovedListener* value) {
    std::vector<IEnemyRemovedListener*> listeners;
    if (hasEnemyRemovedListener()) {
        listeners = enemyRemovedListener().value;
    }
    listeners.push_back(value);
    ReplaceEnemyRemovedListener(listeners);
}

void GameEntity::RemoveEnemyRemovedListener(IEnemyRemovedListener* value, bool removeComponentWhenEmpty) {
    std::vector<IEnemyRemovedListener*> listeners = enemyRemovedListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveEnemyRemovedListener();
    } else {
        ReplaceEnemyRemovedListener(listeners);
    }
}

void GameEntity::AddAnyEnemySpawnRequestListener(
    const std::vector<IAnyEnemySpawnRequestListener*>& newValue) {
    auto* component = CreateComponent<AnyEnemySpawnRequestListenerComponent>(
        GameComponentsLookup::AnyEnemySpawnRequestListener);
    component->value = newValue;
    AddComponent(GameComponentsLookup::AnyEnemySpawnRequestListener, component);
}

void GameEntity::ReplaceAnyEnemySpawnRequestListener(
    const std::vector<IAnyEnemySpawnRequestListener*>& newValue) {
    auto* component = CreateComponent<AnyEnemySpawnRequestListenerComponent>(
        GameComponentsLookup::AnyEnemySpawnRequestListener);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::AnyEnemySpawnRequestListener, component);
}

void GameEntity::RemoveAnyEnemySpawnRequestListener() {
    RemoveComponent(GameComponentsLookup::AnyEnemySpawnRequestListener);
}

void GameEntity::AddAnyEnemySpawnRequestListener(IAnyEnemySpawnRequestListener* value) {
    std::vector<IAnyEnemySpawnRequestListener*> listeners;
    if (hasAnyEnemySpawnRequestListener()) {
        listeners = anyEnemySpawnRequestListener().value;
    }
    listeners.push_back(value);
    ReplaceAnyEnemySpawnRequestListener(listeners);
}

void GameEntity::RemoveAnyEnemySpawnRequestListener(IAnyEnemySpawnRequestListener* value,
                                                    bool removeComponentWhenEmpty) {
    std::vector<IAnyEnemySpawnRequestListener*> listeners = anyEnemySpawnRequestListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAnyEnemySpawnRequestListener();
    } else {
        ReplaceAnyEnemySpawnRequestListener(listeners);
    }
}

void GameEntity::AddEnemyStepListener(const std::vector<IEnemyStepListener*>& newValue) {
    auto* component = CreateComponent<EnemyStepListenerComponent>(GameComponentsLookup::EnemyStepListener);
    component->value = newValue;
    AddComponent(GameComponentsLookup::EnemyStepListener, component);
}

void GameEntity::ReplaceEnemyStepListener(const std::vector<IEnemyStepListener*>& newValue) {
    auto* component = CreateComponent<EnemyStepListenerComponent>(GameComponentsLookup::EnemyStepListener);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::EnemyStepListener, component);
}

void GameEntity::RemoveEnemyStepListener() {
    RemoveComponent(GameComponentsLookup::EnemyStepListener);
}

void GameEntity::AddEnemyStepListener(IEnemyStepListener* value) {
    std::vector<IEnemyStepListener*> listeners;
    if (hasEnemyStepListener()) {
        listeners = enemyStepListener().value;
    }
    listeners.push_back(value);
    ReplaceEnemyStepListener(listeners);
}

void GameEntity::RemoveEnemyStepListener(IEnemyStepListener* value, bool removeComponentWhenEmpty) {
    std::vector<IEnemyStepListener*> listeners = enemyStepListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveEnemyStepListener();
    } else {
        ReplaceEnemyStepListener(listeners);
    }
}

void GameEntity::AddLoadShootingListener(const std::vector<ILoadShootingListener*>& newValue) {
    auto* component =
        CreateComponent<LoadShootingListenerComponent>(GameComponentsLookup::LoadShootingListener);
    component->value = newValue;
    AddComponent(GameComponentsLookup::LoadShootingListener, component);
}

void GameEntity::ReplaceLoadShootingListener(const std::vector<ILoadShootingListener*>& newValue) {
    auto* component =
        CreateComponent<LoadShootingListenerComponent>(GameComponentsLookup::LoadShootingListener);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::LoadShootingListener, component);
}

void GameEntity::RemoveLoadShootingListener() {
    RemoveComponent(GameComponentsLookup::LoadShootingListener);
}

void GameEntity::AddLoadShootingListener(ILoadShootingListener* value) {
    std::vector<ILoadShootingListener*> listeners;
    if (hasLoadShootingListener()) {
        listeners = loadShootingListener().value;
    }
    listeners.push_back(value);
    ReplaceLoadShootingListener(listeners);
}

void GameEntity::RemoveLoadShootingListener(ILoadShootingListener* value, bool removeComponentWhenEmpty) {
    std::vector<ILoadShootingListener*> listeners = loadShootingListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveLoadShootingListener();
    } else {
        ReplaceLoadShootingListener(listeners);
    }
}

void GameEntity::AddLoadShootingRemovedListener(const std::vector<ILoadShootingRemovedListener*>& newValue) {
    auto* component = CreateComponent<LoadShootingRemovedListenerComponent>(
        GameComponentsLookup::LoadShootingRemovedListener);
    component->value = newValue;
    AddComponent(GameComponentsLookup::LoadShootingRemovedListener, component);
}

void GameEntity::ReplaceLoadShootingRemovedListener(
    const std::vector<ILoadShootingRemovedListener*>& newValue) {
    auto* component = CreateComponent<LoadShootingRemovedListenerComponent>(
        GameComponentsLookup::LoadShootingRemovedListener);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::LoadShootingRemovedListener, component);
}

void GameEntity::RemoveLoadShootingRemovedListener() {
    RemoveComponent(GameComponentsLookup::LoadShootingRemovedListener);
}

void GameEntity::AddLoadShootingRemovedListener(ILoadShootingRemovedListener* value) {
    std::vector<ILoadShootingRemovedListener*> listeners;
    if (hasLoadShootingRemovedListener()) {
        listeners = loadShootingRemovedListener().value;
    }
    listeners.push_back(value);
    ReplaceLoadShootingRemovedListener(listeners);
}

void GameEntity::RemoveLoadShootingRemovedListener(ILoadShootingRemovedListener* value,
                                                   bool removeComponentWhenEmpty) {
    std::vector<ILoadShootingRemovedListener*> listeners = loadShootingRemovedListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveLoadShootingRemovedListener();
    } else {
        ReplaceLoadShootingRemovedListener(listeners);
    }
}

void GameEntity::AddAnyLoadShootingListener(const std::vector<IAnyLoadShootingListener*>& newValue) {
    auto* component =
        CreateComponent<AnyLoadShootingListenerComponent>(GameComponentsLookup::AnyLoadShootingListener);
    component->value = newValue;
    AddComponent(GameComponentsLookup::AnyLoadShootingListener, component);
}

void GameEntity::ReplaceAnyLoadShootingListener(const std::vector<IAnyLoadShootingListener*>& newValue) {
    auto* component =
        CreateComponent<AnyLoadShootingListenerComponent>(GameComponentsLookup::AnyLoadShootingListener);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::AnyLoadShootingListener, component);
}

void GameEntity::RemoveAnyLoadShootingListener() {
    RemoveComponent(GameComponentsLookup::AnyLoadShootingListener);
}

void GameEntity::AddAnyLoadShootingListener(IAnyLoadShootingListener* value) {
    std::vector<IAnyLoadShootingListener*> listeners;
    if (hasAnyLoadShootingListener()) {
        listeners = anyLoadShootingListener().value;
    }
    listeners.push_back(value);
    ReplaceAnyLoadShootingListener(listeners);
}

void GameEntity::RemoveAnyLoadShootingListener(IAnyLoadShootingListener* value,
                                               bool removeComponentWhenEmpty) {
    std::vector<IAnyLoadShootingListener*> listeners = anyLoadShootingListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAnyLoadShootingListener();
    } else {
        ReplaceAnyLoadShootingListener(listeners);
    }
}

void GameEntity::AddAnyLoadShootingRemovedListener(
    const std::vector<IAnyLoadShootingRemovedListener*>& newValue) {
    auto* component = CreateComponent<AnyLoadShootingRemovedListenerComponent>(
        GameComponentsLookup::AnyLoadShootingRemovedListener);
    component->value = newValue;
    AddComponent(GameComponentsLookup::AnyLoadShootingRemovedListener, component);
}

void GameEntity::ReplaceAnyLoadShootingRemovedListener(
    const std::vector<IAnyLoadShootingRemovedListener*>& newValue) {
    auto* component = CreateComponent<AnyLoadShootingRemovedListenerComponent>(
        GameComponentsLookup::AnyLoadShootingRemovedListener);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::AnyLoadShootingRemovedListener, component);
}

void GameEntity::RemoveAnyLoadShootingRemovedListener() {
    RemoveComponent(GameComponentsLookup::AnyLoadShootingRemovedListener);
}

void GameEntity::AddAnyLoadShootingRemovedListener(IAnyLoadShootingRemovedListener* value) {
    std::vector<IAnyLoadShootingRemovedListener*> listeners;
    if (hasAnyLoadShootingRemovedListener()) {
        listeners = anyLoadShootingRemovedListener().value;
    }
    listeners.push_back(value);
    ReplaceAnyLoadShootingRemovedListener(listeners);
}

void GameEntity::RemoveAnyLoadShootingRemovedListener(IAnyLoadShootingRemovedListener* value,
                                                      bool removeComponentWhenEmpty) {
    std::vector<IAnyLoadShootingRemovedListener*> listeners = anyLoadShootingRemovedListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAnyLoadShootingRemovedListener();
    } else {
        ReplaceAnyLoadShootingRemovedListener(listeners);
    }
}

void GameEntity::AddMovingListener(const std::vector<IMovingListener*>& newValue) {
    auto* component = CreateComponent<MovingListenerComponent>(GameComponentsLookup::MovingListener);
    component->value = newValue;
    AddComponent(GameComponentsLookup::MovingListener, component);
}

void GameEntity::ReplaceMovingListener(const std::vector<IMovingListener*>& newValue) {
    auto* component = CreateComponent<MovingListenerComponent>(GameComponentsLookup::MovingListener);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::MovingListener, component);
}

void GameEntity::RemoveMovingListener() {
    RemoveComponent(GameComponentsLookup::MovingListener);
}

void GameEntity::AddMovingListener(IMovingListener* value) {
    std::vector<IMovingListener*> listeners;
    if (hasMovingListener()) {
        listeners = movingListener().value;
    }
    listeners.push_back(value);
    ReplaceMovingListener(listeners);
}

void GameEntity::RemoveMovingListener(IMovingListener* value, bool removeComponentWhenEmpty) {
    std::vector<IMovingListener*> listeners = movingListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveMovingListener();
    } else {
        ReplaceMovingListener(listeners);
    }
}

void GameEntity::AddOverheatedListener(const std::vector<IOverheatedListener*>& newValue) {
    auto* component = CreateComponent<OverheatedListenerComponent>(GameComponentsLookup::OverheatedListener);
    component->value = newValue;
    AddComponent(GameComponentsLookup::OverheatedListener, component);
}

void GameEntity::ReplaceOverheatedListener(const std::vector<IOverheatedListener*>& newValue) {
    auto* component = CreateComponent<OverheatedListenerComponent>(GameComponentsLookup::OverheatedListener);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::OverheatedListener, component);
}

void GameEntity::RemoveOverheatedListener() {
    RemoveComponent(GameComponentsLookup::OverheatedListener);
}

void GameEntity::AddOverheatedListener(IOverheatedListener* value) {
    std::vector<IOverheatedListener*> listeners;
    if (hasOverheatedListener()) {
        listeners = overheatedListener().value;
    }
    listeners.push_back(value);
    ReplaceOverheatedListener(listeners);
}

void GameEntity::RemoveOverheatedListener(IOverheatedListener* value, bool removeComponentWhenEmpty) {
    std::vector<IOverheatedListener*> listeners = overheatedListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveOverheatedListener();
    } else {
        ReplaceOverheatedListener(listeners);
    }
}

void GameEntity::AddAnyPausedListener(const std::vector<IAnyPausedListener*>& newValue) {
    auto* component = CreateComponent<AnyPausedListenerComponent>(GameComponentsLookup::AnyPausedListener);
    component->value = newValue;
    AddComponent(GameComponentsLookup::AnyPausedListener, component);
}

void GameEntity::ReplaceAnyPausedListener(const std::vector<IAnyPausedListener*>& newValue) {
    auto* component = CreateComponent<AnyPausedListenerComponent>(GameComponentsLookup::AnyPausedListener);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::AnyPausedListener, component);
}

void GameEntity::RemoveAnyPausedListener() {
    RemoveComponent(GameComponentsLookup::AnyPausedListener);
}

void GameEntity::AddAnyPausedListener(IAnyPausedListener* value) {
    std::vector<IAnyPausedListener*> listeners;
    if (hasAnyPausedListener()) {
        listeners = anyPausedListener().value;
    }
    listeners.push_back(value);
    ReplaceAnyPausedListener(listeners);
}

void GameEntity::RemoveAnyPausedListener(IAnyPausedListener* value, bool removeComponentWhenEmpty) {
    std::vector<IAnyPausedListener*> listeners = anyPausedListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAnyPausedListener();
    } else {
        ReplaceAnyPausedListener(listeners);
    }
}

void GameEntity::AddAnyPausedRemovedListener(const std::vector<IAnyPausedRemovedListener*>& newValue) {
    auto* component =
        CreateComponent<AnyPausedRemovedListenerComponent>(GameComponentsLookup::AnyPausedRemovedListener);
    component->value = newValue;
    AddComponent(GameComponentsLookup::AnyPausedRemovedListener, component);
}

void GameEntity::ReplaceAnyPausedRemovedListener(const std::vector<IAnyPausedRemovedListener*>& newValue) {
    auto* component =
        CreateComponent<AnyPausedRemovedListenerComponent>(GameComponentsLookup::AnyPausedRemovedListener);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::AnyPausedRemovedListener, component);
}

void GameEntity::RemoveAnyPausedRemovedListener() {
    RemoveComponent(GameComponentsLookup::AnyPausedRemovedListener);
}

void GameEntity::AddAnyPausedRemovedListener(IAnyPausedRemovedListener* value) {
    std::vector<IAnyPausedRemovedListener*> listeners;
    if (hasAnyPausedRemovedListener()) {
        listeners = anyPausedRemovedListener().value;
    }
    listeners.push_back(value);
    ReplaceAnyPausedRemovedListener(listeners);
}

void GameEntity::RemoveAnyPausedRemovedListener(IAnyPausedRemovedListener* value,
                                                bool removeComponentWhenEmpty) {
    std::vector<IAnyPausedRemovedListener*> listeners = anyPausedRemovedListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAnyPausedRemovedListener();
    } else {
        ReplaceAnyPausedRemovedListener(listeners);
    }
}

void GameEntity::AddShootingListener(const std::vector<IShootingListener*>& newValue) {
    auto* component = CreateComponent<ShootingListenerComponent>(GameComponentsLookup::ShootingListener);
    component->value = newValue;
    AddComponent(GameComponentsLookup::ShootingListener, component);
}

void GameEntity::ReplaceShootingListener(const std::vector<IShootingListener*>& newValue) {
    auto* component = CreateComponent<ShootingListenerComponent>(GameComponentsLookup::ShootingListener);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::ShootingListener, component);
}

void GameEntity::RemoveShootingListener() {
    RemoveComponent(GameComponentsLookup::ShootingListener);
}

void GameEntity::AddShootingListener(IShootingListener* value) {
    std::vector<IShootingListener*> listeners;
    if (hasShootingListener()) {
        listeners = shootingListener().value;
    }
    listeners.push_back(value);
    ReplaceShootingListener(listeners);
}

void GameEntity::RemoveShootingListener(IShootingListener* value, bool removeComponentWhenEmpty) {
    std::vector<IShootingListener*> listeners = shootingListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveShootingListener();
    } else {
        ReplaceShootingListener(listeners);
    }
}

void GameEntity::AddAnyShootingListener(const std::vector<IAnyShootingListener*>& newValue) {
    auto* component =
        CreateComponent<AnyShootingListenerComponent>(GameComponentsLookup::AnyShootingListener);
    component->value = newValue;
    AddComponent(GameComponentsLookup::AnyShootingListener, component);
}

void GameEntity::ReplaceAnyShootingListener(const std::vector<IAnyShootingListener*>& newValue) {
    auto* component =
        CreateComponent<AnyShootingListenerComponent>(GameComponentsLookup::AnyShootingListener);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::AnyShootingListener, component);
}

void GameEntity::RemoveAnyShootingListener() {
    RemoveComponent(GameComponentsLookup::AnyShootingListener);
}

void GameEntity::AddAnyShootingListener(IAnyShootingListener* value) {
    std::vector<IAnyShootingListener*> listeners;
    if (hasAnyShootingListener()) {
        listeners = anyShootingListener().value;
    }
    listeners.push_back(value);
    ReplaceAnyShootingListener(listeners);
}

void GameEntity::RemoveAnyShootingListener(IAnyShootingListener* value, bool removeComponentWhenEmpty) {
    std::vector<IAnyShootingListener*> listeners = anyShootingListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAnyShootingListener();
    } else {
        ReplaceAnyShootingListener(listeners);
    }
}

void GameEntity::AddStartedListener(const std::vector<IStartedListener*>& newValue) {
    auto* component = CreateComponent<StartedListenerComponent>(GameComponentsLookup::StartedListener);
    component->value = newValue;
    AddComponent(GameComponentsLookup::StartedListener, component);
}

void GameEntity::ReplaceStartedListener(const std::vector<IStartedListener*>& newValue) {
    auto* component = CreateComponent<StartedListenerComponent>(GameComponentsLookup::StartedListener);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::StartedListener, component);
}

void GameEntity::RemoveStartedListener() {
    RemoveComponent(GameComponentsLookup::StartedListener);
}

void GameEntity::AddStartedListener(IStartedListener* value) {
    std::vector<IStartedListener*> listeners;
    if (hasStartedListener()) {
        listeners = startedListener().value;
    }
    listeners.push_back(value);
    ReplaceStartedListener(listeners);
}

void GameEntity::RemoveStartedListener(IStartedListener* value, bool removeComponentWhenEmpty) {
    std::vector<IStartedListener*> listeners = startedListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveStartedListener();
    } else {
        ReplaceStartedListener(listeners);
    }
}

void GameEntity::AddTurretShootListener(const std::vector<ITurretShootListener*>& newValue) {
    auto* component =
        CreateComponent<TurretShootListenerComponent>(GameComponentsLookup::TurretShootListener);
    component->value = newValue;
    AddComponent(GameComponentsLookup::TurretShootListener, component);
}

void GameEntity::ReplaceTurretShootListener(const std::vector<ITurretShootListener*>& newValue) {
    auto* component =
        CreateComponent<TurretShootListenerComponent>(GameComponentsLookup::TurretShootListener);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::TurretShootListener, component);
}

void GameEntity::RemoveTurretShootListener() {
    RemoveComponent(GameComponentsLookup::TurretShootListener);
}

void GameEntity::AddTurretShootListener(ITurretShootListener* value) {
    std::vector<ITurretShootListener*> listeners;
    if (hasTurretShootListener()) {
        listeners = turretShootListener().value;
    }
    listeners.push_back(value);
    ReplaceTurretShootListener(listeners);
}

void GameEntity::RemoveTurretShootListener(ITurretShootListener* value, bool removeComponentWhenEmpty) {
    std::vector<ITurretShootListener*> listeners = turretShootListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveTurretShootListener();
    } else {
        ReplaceTurretShootListener(listeners);
    }
}

void GameEntity::AddUndergroundListener(const std::vector<IUndergroundListener*>& newValue) {
    auto* component =
        CreateComponent<UndergroundListenerComponent>(GameComponentsLookup::UndergroundListener);
    component->value = newValue;
    AddComponent(GameComponentsLookup::UndergroundListener, component);
}

void GameEntity::ReplaceUndergroundListener(const std::vector<IUndergroundListener*>& newValue) {
    auto* component =
        CreateComponent<UndergroundListenerComponent>(GameComponentsLookup::UndergroundListener);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::UndergroundListener, component);
}

void GameEntity::RemoveUndergroundListener() {
    RemoveComponent(GameComponentsLookup::UndergroundListener);
}

void GameEntity::AddUndergroundListener(IUndergroundListener* value) {
    std::vector<IUndergroundListener*> listeners;
    if (hasUndergroundListener()) {
        listeners = undergroundListener().value;
    }
    listeners.push_back(value);
    ReplaceUndergroundListener(listeners);
}

void GameEntity::RemoveUndergroundListener(IUndergroundListener* value, bool removeComponentWhenEmpty) {
    std::vector<IUndergroundListener*> listeners = undergroundListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveUndergroundListener();
    } else {
        ReplaceUndergroundListener(listeners);
    }
}

void GameEntity::AddUndergroundRemovedListener(const std::vector<IUndergroundRemovedListener*>& newValue) {
    auto* component = CreateComponent<UndergroundRemovedListenerComponent>(
        GameComponentsLookup::UndergroundRemovedListener);
    component->value = newValue;
    AddComponent(GameComponentsLookup::UndergroundRemovedListener, component);
}

void GameEntity::ReplaceUndergroundRemovedListener(
    const std::vector<IUndergroundRemovedListener*>& newValue) {
    auto* component = CreateComponent<UndergroundRemovedListenerComponent>(
        GameComponentsLookup::UndergroundRemovedListener);
    component->value = newValue;
    ReplaceComponent(GameComponentsLookup::UndergroundRemovedListener, component);
}

void GameEntity::RemoveUndergroundRemovedListener() {
    RemoveComponent(GameComponentsLookup::UndergroundRemovedListener);
}

void GameEntity::AddUndergroundRemovedListener(IUndergroundRemovedListener* value) {
    std::vector<IUndergroundRemovedListener*> listeners;
    if (hasUndergroundRemovedListener()) {
        listeners = undergroundRemovedListener().value;
    }
    listeners.push_back(value);
    ReplaceUndergroundRemovedListener(listeners);
}

void GameEntity::RemoveUndergroundRemovedListener(IUndergroundRemovedListener* value,
                                                  bool removeComponentWhenEmpty) {
    std::vector<IUndergroundRemovedListener*> listeners = undergroundRemovedListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveUndergroundRemovedListener();
    } else {
        ReplaceUndergroundRemovedListener(listeners);
    }
}

} // namespace Quillon
