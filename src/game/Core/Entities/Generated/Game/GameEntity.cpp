// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Game/GameEntity.h"

#include "game/Core/Entities/Generated/Components/AimPositionComponent.h"
#include "game/Core/Entities/Generated/Components/AliveEnemiesCountComponent.h"
#include "game/Core/Entities/Generated/Components/AnyCurrentSectorListenerComponent.h"
#include "game/Core/Entities/Generated/Components/AnyEnemySpawnRequestListenerComponent.h"
#include "game/Core/Entities/Generated/Components/AnyLoadShootingListenerComponent.h"
#include "game/Core/Entities/Generated/Components/AnyLoadShootingRemovedListenerComponent.h"
#include "game/Core/Entities/Generated/Components/AnyPausedListenerComponent.h"
#include "game/Core/Entities/Generated/Components/AnyPausedRemovedListenerComponent.h"
#include "game/Core/Entities/Generated/Components/AnyShootingListenerComponent.h"
#include "game/Core/Entities/Generated/Components/AttackTargetComponent.h"
#include "game/Core/Entities/Generated/Components/AttackingEnemiesCountComponent.h"
#include "game/Core/Entities/Generated/Components/AttackingListenerComponent.h"
#include "game/Core/Entities/Generated/Components/AttackingRemovedListenerComponent.h"
#include "game/Core/Entities/Generated/Components/AuthoredPositionComponent.h"
#include "game/Core/Entities/Generated/Components/AutoPathComponent.h"
#include "game/Core/Entities/Generated/Components/BarrelRotationComponent.h"
#include "game/Core/Entities/Generated/Components/BuildingDamageBoxComponent.h"
#include "game/Core/Entities/Generated/Components/BuildingEnemyCapacityComponent.h"
#include "game/Core/Entities/Generated/Components/BuildingIdComponent.h"
#include "game/Core/Entities/Generated/Components/CollectedListenerComponent.h"
#include "game/Core/Entities/Generated/Components/ColliderComponent.h"
#include "game/Core/Entities/Generated/Components/CurrentPathPointComponent.h"
#include "game/Core/Entities/Generated/Components/CurrentSectorComponent.h"
#include "game/Core/Entities/Generated/Components/CurrentStageComponent.h"
#include "game/Core/Entities/Generated/Components/DamageComponent.h"
#include "game/Core/Entities/Generated/Components/DeadListenerComponent.h"
#include "game/Core/Entities/Generated/Components/DegradableMaterialComponent.h"
#include "game/Core/Entities/Generated/Components/DeployedEnemyCountComponent.h"
#include "game/Core/Entities/Generated/Components/DeployedEnemyTimestampComponent.h"
#include "game/Core/Entities/Generated/Components/DetectionSphereComponent.h"
#include "game/Core/Entities/Generated/Components/EnemiesPerSecComponent.h"
#include "game/Core/Entities/Generated/Components/EnemyDestinationRequestComponent.h"
#include "game/Core/Entities/Generated/Components/EnemyKindComponent.h"
#include "game/Core/Entities/Generated/Components/EnemyNavPathRequestComponent.h"
#include "game/Core/Entities/Generated/Components/EnemyPathComponent.h"
#include "game/Core/Entities/Generated/Components/EnemyPathIdComponent.h"
#include "game/Core/Entities/Generated/Components/EnemyPathsComponent.h"
#include "game/Core/Entities/Generated/Components/EnemyRemovedListenerComponent.h"
#include "game/Core/Entities/Generated/Components/EnemySpawnPointSpawnableTypesComponent.h"
#include "game/Core/Entities/Generated/Components/EnemySpawnPointsComponent.h"
#include "game/Core/Entities/Generated/Components/EnemySpawnRequestComponent.h"
#include "game/Core/Entities/Generated/Components/EnemySpeedFactorComponent.h"
#include "game/Core/Entities/Generated/Components/EnemyStepComponent.h"
#include "game/Core/Entities/Generated/Components/EnemyStepListenerComponent.h"
#include "game/Core/Entities/Generated/Components/EnemyTypeSpawnRequestComponent.h"
#include "game/Core/Entities/Generated/Components/ExplosiveForceComponent.h"
#include "game/Core/Entities/Generated/Components/ExplosiveRadiusComponent.h"
#include "game/Core/Entities/Generated/Components/GunPointComponent.h"
#include "game/Core/Entities/Generated/Components/HealthComponent.h"
#include "game/Core/Entities/Generated/Components/HeatCapacityComponent.h"
#include "game/Core/Entities/Generated/Components/HeatComponent.h"
#include "game/Core/Entities/Generated/Components/HelicopterPathIdComponent.h"
#include "game/Core/Entities/Generated/Components/LevelLengthComponent.h"
#include "game/Core/Entities/Generated/Components/LoadShootingListenerComponent.h"
#include "game/Core/Entities/Generated/Components/LoadShootingRemovedListenerComponent.h"
#include "game/Core/Entities/Generated/Components/MaxHealthComponent.h"
#include "game/Core/Entities/Generated/Components/MovingListenerComponent.h"
#include "game/Core/Entities/Generated/Components/NavAgentComponent.h"
#include "game/Core/Entities/Generated/Components/NavPathComponent.h"
#include "game/Core/Entities/Generated/Components/NavPathGeneratorComponent.h"
#include "game/Core/Entities/Generated/Components/NextPathRequestComponent.h"
#include "game/Core/Entities/Generated/Components/NextSectorRequestComponent.h"
#include "game/Core/Entities/Generated/Components/OverheatedListenerComponent.h"
#include "game/Core/Entities/Generated/Components/PositionComponent.h"
#include "game/Core/Entities/Generated/Components/PreviousPositionComponent.h"
#include "game/Core/Entities/Generated/Components/ResourceComponent.h"
#include "game/Core/Entities/Generated/Components/RigidBodyComponent.h"
#include "game/Core/Entities/Generated/Components/RotationComponent.h"
#include "game/Core/Entities/Generated/Components/SceneObjectComponent.h"
#include "game/Core/Entities/Generated/Components/SectorAliveHideoutsComponent.h"
#include "game/Core/Entities/Generated/Components/SectorDefensiveStructuresComponent.h"
#include "game/Core/Entities/Generated/Components/SectorHideoutsComponent.h"
#include "game/Core/Entities/Generated/Components/SectorIdComponent.h"
#include "game/Core/Entities/Generated/Components/SectorLookAtComponent.h"
#include "game/Core/Entities/Generated/Components/SectorsOrderComponent.h"
#include "game/Core/Entities/Generated/Components/ShootTimestampComponent.h"
#include "game/Core/Entities/Generated/Components/ShootableIdComponent.h"
#include "game/Core/Entities/Generated/Components/ShootingListenerComponent.h"
#include "game/Core/Entities/Generated/Components/SpanwableEnemyTypeComponent.h"
#include "game/Core/Entities/Generated/Components/SpawnCountComponent.h"
#include "game/Core/Entities/Generated/Components/SpawnCountMaxComponent.h"
#include "game/Core/Entities/Generated/Components/SpawnPointIdComponent.h"
#include "game/Core/Entities/Generated/Components/SpawnPointRadiusComponent.h"
#include "game/Core/Entities/Generated/Components/StageEnemyCountComponent.h"
#include "game/Core/Entities/Generated/Components/StageIdComponent.h"
#include "game/Core/Entities/Generated/Components/StageKillCountComponent.h"
#include "game/Core/Entities/Generated/Components/StageKillTargetComponent.h"
#include "game/Core/Entities/Generated/Components/StagesComponent.h"
#include "game/Core/Entities/Generated/Components/StartedListenerComponent.h"
#include "game/Core/Entities/Generated/Components/TargetingEnemiesCountComponent.h"
#include "game/Core/Entities/Generated/Components/TimerComponent.h"
#include "game/Core/Entities/Generated/Components/TransformComponent.h"
#include "game/Core/Entities/Generated/Components/TurretCannonComponent.h"
#include "game/Core/Entities/Generated/Components/TurretShootListenerComponent.h"
#include "game/Core/Entities/Generated/Components/UndergroundListenerComponent.h"
#include "game/Core/Entities/Generated/Components/UndergroundRemovedListenerComponent.h"
#include "game/Core/Entities/Generated/Components/VelocityComponent.h"

#include <algorithm>

namespace Quillon {

void GameEntity::AddTimer(float newDueTime, TimeMode newTimeMode, const std::function<void()>& newCallback) {
    PutFields<TimerComponent>(GameComponentsLookup::Timer, ComponentChange::Add, newDueTime, newTimeMode,
                              newCallback);
}

void GameEntity::ReplaceTimer(float newDueTime, TimeMode newTimeMode,
                              const std::function<void()>& newCallback) {
    PutFields<TimerComponent>(GameComponentsLookup::Timer, ComponentChange::Replace, newDueTime, newTimeMode,
                              newCallback);
}

void GameEntity::AddAimPosition(glm::vec3 newValue) {
    PutFields<AimPositionComponent>(GameComponentsLookup::AimPosition, ComponentChange::Add, newValue);
}

void GameEntity::ReplaceAimPosition(glm::vec3 newValue) {
    PutFields<AimPositionComponent>(GameComponentsLookup::AimPosition, ComponentChange::Replace, newValue);
}

void GameEntity::AddAliveEnemiesCount(int newValue) {
    PutFields<AliveEnemiesCountComponent>(GameComponentsLookup::AliveEnemiesCount, ComponentChange::Add,
                                          newValue);
}

void GameEntity::ReplaceAliveEnemiesCount(int newValue) {
    PutFields<AliveEnemiesCountComponent>(GameComponentsLookup::AliveEnemiesCount, ComponentChange::Replace,
                                          newValue);
}

void GameEntity::AddAttackingEnemiesCount(int newValue) {
    PutFields<AttackingEnemiesCountComponent>(GameComponentsLookup::AttackingEnemiesCount,
                                              ComponentChange::Add, newValue);
}

void GameEntity::ReplaceAttackingEnemiesCount(int newValue) {
    PutFields<AttackingEnemiesCountComponent>(GameComponentsLookup::AttackingEnemiesCount,
                                              ComponentChange::Replace, newValue);
}

void GameEntity::AddAttackTarget(const EntityRef<GameEntity>& newInstance) {
    PutFields<AttackTargetComponent>(GameComponentsLookup::AttackTarget, ComponentChange::Add, newInstance);
}

void GameEntity::ReplaceAttackTarget(const EntityRef<GameEntity>& newInstance) {
    PutFields<AttackTargetComponent>(GameComponentsLookup::AttackTarget, ComponentChange::Replace,
                                     newInstance);
}

void GameEntity::AddAuthoredPosition(glm::vec3 newValue) {
    PutFields<AuthoredPositionComponent>(GameComponentsLookup::AuthoredPosition, ComponentChange::Add,
                                         newValue);
}

void GameEntity::ReplaceAuthoredPosition(glm::vec3 newValue) {
    PutFields<AuthoredPositionComponent>(GameComponentsLookup::AuthoredPosition, ComponentChange::Replace,
                                         newValue);
}

void GameEntity::AddAutoPath(PathAnimation* newInstance) {
    PutFields<AutoPathComponent>(GameComponentsLookup::AutoPath, ComponentChange::Add, newInstance);
}

void GameEntity::ReplaceAutoPath(PathAnimation* newInstance) {
    PutFields<AutoPathComponent>(GameComponentsLookup::AutoPath, ComponentChange::Replace, newInstance);
}

void GameEntity::AddBarrelRotation(float newValue) {
    PutFields<BarrelRotationComponent>(GameComponentsLookup::BarrelRotation, ComponentChange::Add, newValue);
}

void GameEntity::ReplaceBarrelRotation(float newValue) {
    PutFields<BarrelRotationComponent>(GameComponentsLookup::BarrelRotation, ComponentChange::Replace,
                                       newValue);
}

void GameEntity::AddBuildingDamageBox(glm::vec3 newCenter, glm::vec3 newHalfExtents) {
    PutFields<BuildingDamageBoxComponent>(GameComponentsLookup::BuildingDamageBox, ComponentChange::Add,
                                          newCenter, newHalfExtents);
}

void GameEntity::ReplaceBuildingDamageBox(glm::vec3 newCenter, glm::vec3 newHalfExtents) {
    PutFields<BuildingDamageBoxComponent>(GameComponentsLookup::BuildingDamageBox, ComponentChange::Replace,
                                          newCenter, newHalfExtents);
}

void GameEntity::AddBuildingEnemyCapacity(int newValue) {
    PutFields<BuildingEnemyCapacityComponent>(GameComponentsLookup::BuildingEnemyCapacity,
                                              ComponentChange::Add, newValue);
}

void GameEntity::ReplaceBuildingEnemyCapacity(int newValue) {
    PutFields<BuildingEnemyCapacityComponent>(GameComponentsLookup::BuildingEnemyCapacity,
                                              ComponentChange::Replace, newValue);
}

void GameEntity::AddBuildingId(const std::vector<SceneObjectEntity*>& newGoes) {
    PutFields<BuildingIdComponent>(GameComponentsLookup::BuildingId, ComponentChange::Add, newGoes);
}

void GameEntity::ReplaceBuildingId(const std::vector<SceneObjectEntity*>& newGoes) {
    PutFields<BuildingIdComponent>(GameComponentsLookup::BuildingId, ComponentChange::Replace, newGoes);
}

void GameEntity::AddCollider(Collider* newValue) {
    PutFields<ColliderComponent>(GameComponentsLookup::Collider, ComponentChange::Add, newValue);
}

void GameEntity::ReplaceCollider(Collider* newValue) {
    PutFields<ColliderComponent>(GameComponentsLookup::Collider, ComponentChange::Replace, newValue);
}

void GameEntity::AddCurrentPathPoint(int newIndex) {
    PutFields<CurrentPathPointComponent>(GameComponentsLookup::CurrentPathPoint, ComponentChange::Add,
                                         newIndex);
}

void GameEntity::ReplaceCurrentPathPoint(int newIndex) {
    PutFields<CurrentPathPointComponent>(GameComponentsLookup::CurrentPathPoint, ComponentChange::Replace,
                                         newIndex);
}

void GameEntity::AddCurrentSector(int newIndex) {
    PutFields<CurrentSectorComponent>(GameComponentsLookup::CurrentSector, ComponentChange::Add, newIndex);
}

void GameEntity::ReplaceCurrentSector(int newIndex) {
    PutFields<CurrentSectorComponent>(GameComponentsLookup::CurrentSector, ComponentChange::Replace,
                                      newIndex);
}

void GameEntity::AddCurrentStage(int newIndex, const EntityRef<GameEntity>& newEntity) {
    PutFields<CurrentStageComponent>(GameComponentsLookup::CurrentStage, ComponentChange::Add, newIndex,
                                     newEntity);
}

void GameEntity::ReplaceCurrentStage(int newIndex, const EntityRef<GameEntity>& newEntity) {
    PutFields<CurrentStageComponent>(GameComponentsLookup::CurrentStage, ComponentChange::Replace, newIndex,
                                     newEntity);
}

void GameEntity::AddDamage(float newValue) {
    PutFields<DamageComponent>(GameComponentsLookup::Damage, ComponentChange::Add, newValue);
}

void GameEntity::ReplaceDamage(float newValue) {
    PutFields<DamageComponent>(GameComponentsLookup::Damage, ComponentChange::Replace, newValue);
}

void GameEntity::AddDegradableMaterial(const Color& newMaterial,
                                       const std::vector<MeshRenderer*>& newRenderers) {
    PutFields<DegradableMaterialComponent>(GameComponentsLookup::DegradableMaterial, ComponentChange::Add,
                                           newMaterial, newRenderers);
}

void GameEntity::ReplaceDegradableMaterial(const Color& newMaterial,
                                           const std::vector<MeshRenderer*>& newRenderers) {
    PutFields<DegradableMaterialComponent>(GameComponentsLookup::DegradableMaterial, ComponentChange::Replace,
                                           newMaterial, newRenderers);
}

void GameEntity::AddDeployedEnemyCount(int newValue) {
    PutFields<DeployedEnemyCountComponent>(GameComponentsLookup::DeployedEnemyCount, ComponentChange::Add,
                                           newValue);
}

void GameEntity::ReplaceDeployedEnemyCount(int newValue) {
    PutFields<DeployedEnemyCountComponent>(GameComponentsLookup::DeployedEnemyCount, ComponentChange::Replace,
                                           newValue);
}

void GameEntity::AddDeployedEnemyTimestamp(float newValue) {
    PutFields<DeployedEnemyTimestampComponent>(GameComponentsLookup::DeployedEnemyTimestamp,
                                               ComponentChange::Add, newValue);
}

void GameEntity::ReplaceDeployedEnemyTimestamp(float newValue) {
    PutFields<DeployedEnemyTimestampComponent>(GameComponentsLookup::DeployedEnemyTimestamp,
                                               ComponentChange::Replace, newValue);
}

void GameEntity::AddDetectionSphere(glm::vec3 newCenter, float newRadius) {
    PutFields<DetectionSphereComponent>(GameComponentsLookup::DetectionSphere, ComponentChange::Add,
                                        newCenter, newRadius);
}

void GameEntity::ReplaceDetectionSphere(glm::vec3 newCenter, float newRadius) {
    PutFields<DetectionSphereComponent>(GameComponentsLookup::DetectionSphere, ComponentChange::Replace,
                                        newCenter, newRadius);
}

void GameEntity::AddEnemiesPerSec(int newValue) {
    PutFields<EnemiesPerSecComponent>(GameComponentsLookup::EnemiesPerSec, ComponentChange::Add, newValue);
}

void GameEntity::ReplaceEnemiesPerSec(int newValue) {
    PutFields<EnemiesPerSecComponent>(GameComponentsLookup::EnemiesPerSec, ComponentChange::Replace,
                                      newValue);
}

void GameEntity::AddEnemyKind(EnemyType newValue) {
    PutFields<EnemyKindComponent>(GameComponentsLookup::EnemyKind, ComponentChange::Add, newValue);
}

void GameEntity::ReplaceEnemyKind(EnemyType newValue) {
    PutFields<EnemyKindComponent>(GameComponentsLookup::EnemyKind, ComponentChange::Replace, newValue);
}

void GameEntity::AddEnemySpeedFactor(float newValue) {
    PutFields<EnemySpeedFactorComponent>(GameComponentsLookup::EnemySpeedFactor, ComponentChange::Add,
                                         newValue);
}

void GameEntity::ReplaceEnemySpeedFactor(float newValue) {
    PutFields<EnemySpeedFactorComponent>(GameComponentsLookup::EnemySpeedFactor, ComponentChange::Replace,
                                         newValue);
}

void GameEntity::AddEnemyDestinationRequest(glm::vec3 newPosition) {
    PutFields<EnemyDestinationRequestComponent>(GameComponentsLookup::EnemyDestinationRequest,
                                                ComponentChange::Add, newPosition);
}

void GameEntity::ReplaceEnemyDestinationRequest(glm::vec3 newPosition) {
    PutFields<EnemyDestinationRequestComponent>(GameComponentsLookup::EnemyDestinationRequest,
                                                ComponentChange::Replace, newPosition);
}

void GameEntity::AddEnemyNavPathRequest(const EntityRef<GameEntity>& newGenerator) {
    PutFields<EnemyNavPathRequestComponent>(GameComponentsLookup::EnemyNavPathRequest, ComponentChange::Add,
                                            newGenerator);
}

void GameEntity::ReplaceEnemyNavPathRequest(const EntityRef<GameEntity>& newGenerator) {
    PutFields<EnemyNavPathRequestComponent>(GameComponentsLookup::EnemyNavPathRequest,
                                            ComponentChange::Replace, newGenerator);
}

void GameEntity::AddEnemyPath(const std::vector<SceneObjectEntity*>& newTargets) {
    PutFields<EnemyPathComponent>(GameComponentsLookup::EnemyPath, ComponentChange::Add, newTargets);
}

void GameEntity::ReplaceEnemyPath(const std::vector<SceneObjectEntity*>& newTargets) {
    PutFields<EnemyPathComponent>(GameComponentsLookup::EnemyPath, ComponentChange::Replace, newTargets);
}

void GameEntity::AddEnemyPathId(const EntityRef<GameEntity>& newInstance) {
    PutFields<EnemyPathIdComponent>(GameComponentsLookup::EnemyPathId, ComponentChange::Add, newInstance);
}

void GameEntity::ReplaceEnemyPathId(const EntityRef<GameEntity>& newInstance) {
    PutFields<EnemyPathIdComponent>(GameComponentsLookup::EnemyPathId, ComponentChange::Replace, newInstance);
}

void GameEntity::AddEnemyPaths(const std::vector<SceneObjectEntity*>& newList) {
    PutFields<EnemyPathsComponent>(GameComponentsLookup::EnemyPaths, ComponentChange::Add, newList);
}

void GameEntity::ReplaceEnemyPaths(const std::vector<SceneObjectEntity*>& newList) {
    PutFields<EnemyPathsComponent>(GameComponentsLookup::EnemyPaths, ComponentChange::Replace, newList);
}

void GameEntity::AddEnemySpawnPoints(const std::vector<SceneObjectEntity*>& newGoes) {
    PutFields<EnemySpawnPointsComponent>(GameComponentsLookup::EnemySpawnPoints, ComponentChange::Add,
                                         newGoes);
}

void GameEntity::ReplaceEnemySpawnPoints(const std::vector<SceneObjectEntity*>& newGoes) {
    PutFields<EnemySpawnPointsComponent>(GameComponentsLookup::EnemySpawnPoints, ComponentChange::Replace,
                                         newGoes);
}

void GameEntity::AddEnemySpawnPointSpawnableTypes(const std::vector<EnemyType>& newValues) {
    PutFields<EnemySpawnPointSpawnableTypesComponent>(GameComponentsLookup::EnemySpawnPointSpawnableTypes,
                                                      ComponentChange::Add, newValues);
}

void GameEntity::ReplaceEnemySpawnPointSpawnableTypes(const std::vector<EnemyType>& newValues) {
    PutFields<EnemySpawnPointSpawnableTypesComponent>(GameComponentsLookup::EnemySpawnPointSpawnableTypes,
                                                      ComponentChange::Replace, newValues);
}

void GameEntity::AddEnemySpawnRequest(const EntityRef<GameEntity>& newSpawnPoint,
                                      const EntityRef<GameEntity>& newPath, EnemyType newType, int newCount) {
    PutFields<EnemySpawnRequestComponent>(GameComponentsLookup::EnemySpawnRequest, ComponentChange::Add,
                                          newSpawnPoint, newPath, newType, newCount);
}

void GameEntity::ReplaceEnemySpawnRequest(const EntityRef<GameEntity>& newSpawnPoint,
                                          const EntityRef<GameEntity>& newPath, EnemyType newType,
                                          int newCount) {
    PutFields<EnemySpawnRequestComponent>(GameComponentsLookup::EnemySpawnRequest, ComponentChange::Replace,
                                          newSpawnPoint, newPath, newType, newCount);
}

void GameEntity::AddEnemyStep(EnemyStep* newStep, const EntityRef<GameEntity>& newElevation) {
    PutFields<EnemyStepComponent>(GameComponentsLookup::EnemyStep, ComponentChange::Add, newStep,
                                  newElevation);
}

void GameEntity::ReplaceEnemyStep(EnemyStep* newStep, const EntityRef<GameEntity>& newElevation) {
    PutFields<EnemyStepComponent>(GameComponentsLookup::EnemyStep, ComponentChange::Replace, newStep,
                                  newElevation);
}

void GameEntity::AddEnemyTypeSpawnRequest(EnemyType newType, glm::ivec2 newCountRange,
                                          glm::vec2 newIntervalRange) {
    PutFields<EnemyTypeSpawnRequestComponent>(GameComponentsLookup::EnemyTypeSpawnRequest,
                                              ComponentChange::Add, newType, newCountRange, newIntervalRange);
}

void GameEntity::ReplaceEnemyTypeSpawnRequest(EnemyType newType, glm::ivec2 newCountRange,
                                              glm::vec2 newIntervalRange) {
    PutFields<EnemyTypeSpawnRequestComponent>(GameComponentsLookup::EnemyTypeSpawnRequest,
                                              ComponentChange::Replace, newType, newCountRange,
                                              newIntervalRange);
}

void GameEntity::AddExplosiveForce(float newValue) {
    PutFields<ExplosiveForceComponent>(GameComponentsLookup::ExplosiveForce, ComponentChange::Add, newValue);
}

void GameEntity::ReplaceExplosiveForce(float newValue) {
    PutFields<ExplosiveForceComponent>(GameComponentsLookup::ExplosiveForce, ComponentChange::Replace,
                                       newValue);
}

void GameEntity::AddExplosiveRadius(float newValue) {
    PutFields<ExplosiveRadiusComponent>(GameComponentsLookup::ExplosiveRadius, ComponentChange::Add,
                                        newValue);
}

void GameEntity::ReplaceExplosiveRadius(float newValue) {
    PutFields<ExplosiveRadiusComponent>(GameComponentsLookup::ExplosiveRadius, ComponentChange::Replace,
                                        newValue);
}

void GameEntity::AddSceneObject(SceneObject* newInstance) {
    PutFields<SceneObjectComponent>(GameComponentsLookup::SceneObject, ComponentChange::Add, newInstance);
}

void GameEntity::ReplaceSceneObject(SceneObject* newInstance) {
    PutFields<SceneObjectComponent>(GameComponentsLookup::SceneObject, ComponentChange::Replace, newInstance);
}

void GameEntity::AddGunPoint(Transform* newInstance) {
    PutFields<GunPointComponent>(GameComponentsLookup::GunPoint, ComponentChange::Add, newInstance);
}

void GameEntity::ReplaceGunPoint(Transform* newInstance) {
    PutFields<GunPointComponent>(GameComponentsLookup::GunPoint, ComponentChange::Replace, newInstance);
}

void GameEntity::AddHealth(float newValue) {
    PutFields<HealthComponent>(GameComponentsLookup::Health, ComponentChange::Add, newValue);
}

void GameEntity::ReplaceHealth(float newValue) {
    PutFields<HealthComponent>(GameComponentsLookup::Health, ComponentChange::Replace, newValue);
}

void GameEntity::AddHeatCapacity(float newValue) {
    PutFields<HeatCapacityComponent>(GameComponentsLookup::HeatCapacity, ComponentChange::Add, newValue);
}

void GameEntity::ReplaceHeatCapacity(float newValue) {
    PutFields<HeatCapacityComponent>(GameComponentsLookup::HeatCapacity, ComponentChange::Replace, newValue);
}

void GameEntity::AddHeat(float newValue) {
    PutFields<HeatComponent>(GameComponentsLookup::Heat, ComponentChange::Add, newValue);
}

void GameEntity::ReplaceHeat(float newValue) {
    PutFields<HeatComponent>(GameComponentsLookup::Heat, ComponentChange::Replace, newValue);
}

void GameEntity::AddHelicopterPathId(const EntityRef<GameEntity>& newInstance) {
    PutFields<HelicopterPathIdComponent>(GameComponentsLookup::HelicopterPathId, ComponentChange::Add,
                                         newInstance);
}

void GameEntity::ReplaceHelicopterPathId(const EntityRef<GameEntity>& newInstance) {
    PutFields<HelicopterPathIdComponent>(GameComponentsLookup::HelicopterPathId, ComponentChange::Replace,
                                         newInstance);
}

void GameEntity::AddLevelLength(float newValue) {
    PutFields<LevelLengthComponent>(GameComponentsLookup::LevelLength, ComponentChange::Add, newValue);
}

void GameEntity::ReplaceLevelLength(float newValue) {
    PutFields<LevelLengthComponent>(GameComponentsLookup::LevelLength, ComponentChange::Replace, newValue);
}

void GameEntity::AddMaxHealth(float newValue) {
    PutFields<MaxHealthComponent>(GameComponentsLookup::MaxHealth, ComponentChange::Add, newValue);
}

void GameEntity::ReplaceMaxHealth(float newValue) {
    PutFields<MaxHealthComponent>(GameComponentsLookup::MaxHealth, ComponentChange::Replace, newValue);
}

void GameEntity::AddNavAgent(NavMeshAgent* newInstance) {
    PutFields<NavAgentComponent>(GameComponentsLookup::NavAgent, ComponentChange::Add, newInstance);
}

void GameEntity::ReplaceNavAgent(NavMeshAgent* newInstance) {
    PutFields<NavAgentComponent>(GameComponentsLookup::NavAgent, ComponentChange::Replace, newInstance);
}

void GameEntity::AddNavPath(const std::shared_ptr<const NavMeshPath>& newInstance) {
    PutFields<NavPathComponent>(GameComponentsLookup::NavPath, ComponentChange::Add, newInstance);
}

void GameEntity::ReplaceNavPath(const std::shared_ptr<const NavMeshPath>& newInstance) {
    PutFields<NavPathComponent>(GameComponentsLookup::NavPath, ComponentChange::Replace, newInstance);
}

void GameEntity::AddNavPathGenerator(SceneObject* newRoot, const std::vector<NavMeshAgent*>& newAgents,
                                     const std::vector<std::shared_ptr<const NavMeshPath>>& newPaths) {
    PutFields<NavPathGeneratorComponent>(GameComponentsLookup::NavPathGenerator, ComponentChange::Add,
                                         newRoot, newAgents, newPaths);
}

void GameEntity::ReplaceNavPathGenerator(SceneObject* newRoot, const std::vector<NavMeshAgent*>& newAgents,
                                         const std::vector<std::shared_ptr<const NavMeshPath>>& newPaths) {
    PutFields<NavPathGeneratorComponent>(GameComponentsLookup::NavPathGenerator, ComponentChange::Replace,
                                         newRoot, newAgents, newPaths);
}

void GameEntity::AddNextPathRequest(const EntityRef<GameEntity>& newEnemy) {
    PutFields<NextPathRequestComponent>(GameComponentsLookup::NextPathRequest, ComponentChange::Add,
                                        newEnemy);
}

void GameEntity::ReplaceNextPathRequest(const EntityRef<GameEntity>& newEnemy) {
    PutFields<NextPathRequestComponent>(GameComponentsLookup::NextPathRequest, ComponentChange::Replace,
                                        newEnemy);
}

void GameEntity::AddNextSectorRequest(const EntityRef<GameEntity>& newSector) {
    PutFields<NextSectorRequestComponent>(GameComponentsLookup::NextSectorRequest, ComponentChange::Add,
                                          newSector);
}

void GameEntity::ReplaceNextSectorRequest(const EntityRef<GameEntity>& newSector) {
    PutFields<NextSectorRequestComponent>(GameComponentsLookup::NextSectorRequest, ComponentChange::Replace,
                                          newSector);
}

void GameEntity::AddPosition(glm::vec3 newValue) {
    PutFields<PositionComponent>(GameComponentsLookup::Position, ComponentChange::Add, newValue);
}

void GameEntity::ReplacePosition(glm::vec3 newValue) {
    PutFields<PositionComponent>(GameComponentsLookup::Position, ComponentChange::Replace, newValue);
}

void GameEntity::AddPreviousPosition(glm::vec3 newValue) {
    PutFields<PreviousPositionComponent>(GameComponentsLookup::PreviousPosition, ComponentChange::Add,
                                         newValue);
}

void GameEntity::ReplacePreviousPosition(glm::vec3 newValue) {
    PutFields<PreviousPositionComponent>(GameComponentsLookup::PreviousPosition, ComponentChange::Replace,
                                         newValue);
}

void GameEntity::AddResource(Resource newValue) {
    PutFields<ResourceComponent>(GameComponentsLookup::Resource, ComponentChange::Add, newValue);
}

void GameEntity::ReplaceResource(Resource newValue) {
    PutFields<ResourceComponent>(GameComponentsLookup::Resource, ComponentChange::Replace, newValue);
}

void GameEntity::AddRigidBody(Rigidbody* newValue) {
    PutFields<RigidBodyComponent>(GameComponentsLookup::RigidBody, ComponentChange::Add, newValue);
}

void GameEntity::ReplaceRigidBody(Rigidbody* newValue) {
    PutFields<RigidBodyComponent>(GameComponentsLookup::RigidBody, ComponentChange::Replace, newValue);
}

void GameEntity::AddRotation(glm::quat newValue) {
    PutFields<RotationComponent>(GameComponentsLookup::Rotation, ComponentChange::Add, newValue);
}

void GameEntity::ReplaceRotation(glm::quat newValue) {
    PutFields<RotationComponent>(GameComponentsLookup::Rotation, ComponentChange::Replace, newValue);
}

void GameEntity::AddSectorAliveHideouts(const std::shared_ptr<std::vector<SceneObjectEntity*>>& newList) {
    PutFields<SectorAliveHideoutsComponent>(GameComponentsLookup::SectorAliveHideouts, ComponentChange::Add,
                                            newList);
}

void GameEntity::ReplaceSectorAliveHideouts(const std::shared_ptr<std::vector<SceneObjectEntity*>>& newList) {
    PutFields<SectorAliveHideoutsComponent>(GameComponentsLookup::SectorAliveHideouts,
                                            ComponentChange::Replace, newList);
}

void GameEntity::AddSectorDefensiveStructures(const std::vector<SceneObjectEntity*>& newList) {
    PutFields<SectorDefensiveStructuresComponent>(GameComponentsLookup::SectorDefensiveStructures,
                                                  ComponentChange::Add, newList);
}

void GameEntity::ReplaceSectorDefensiveStructures(const std::vector<SceneObjectEntity*>& newList) {
    PutFields<SectorDefensiveStructuresComponent>(GameComponentsLookup::SectorDefensiveStructures,
                                                  ComponentChange::Replace, newList);
}

void GameEntity::AddSectorHideouts(const std::shared_ptr<std::vector<SceneObjectEntity*>>& newList) {
    PutFields<SectorHideoutsComponent>(GameComponentsLookup::SectorHideouts, ComponentChange::Add, newList);
}

void GameEntity::ReplaceSectorHideouts(const std::shared_ptr<std::vector<SceneObjectEntity*>>& newList) {
    PutFields<SectorHideoutsComponent>(GameComponentsLookup::SectorHideouts, ComponentChange::Replace,
                                       newList);
}

void GameEntity::AddSectorId(SceneObjectEntity* newGoe) {
    PutFields<SectorIdComponent>(GameComponentsLookup::SectorId, ComponentChange::Add, newGoe);
}

void GameEntity::ReplaceSectorId(SceneObjectEntity* newGoe) {
    PutFields<SectorIdComponent>(GameComponentsLookup::SectorId, ComponentChange::Replace, newGoe);
}

void GameEntity::AddSectorLookAt(Transform* newInstance) {
    PutFields<SectorLookAtComponent>(GameComponentsLookup::SectorLookAt, ComponentChange::Add, newInstance);
}

void GameEntity::ReplaceSectorLookAt(Transform* newInstance) {
    PutFields<SectorLookAtComponent>(GameComponentsLookup::SectorLookAt, ComponentChange::Replace,
                                     newInstance);
}

void GameEntity::AddSectorsOrder(const std::vector<SceneObjectEntity*>& newGoes) {
    PutFields<SectorsOrderComponent>(GameComponentsLookup::SectorsOrder, ComponentChange::Add, newGoes);
}

void GameEntity::ReplaceSectorsOrder(const std::vector<SceneObjectEntity*>& newGoes) {
    PutFields<SectorsOrderComponent>(GameComponentsLookup::SectorsOrder, ComponentChange::Replace, newGoes);
}

void GameEntity::AddShootableId(const EntityRef<GameEntity>& newInstance) {
    PutFields<ShootableIdComponent>(GameComponentsLookup::ShootableId, ComponentChange::Add, newInstance);
}

void GameEntity::ReplaceShootableId(const EntityRef<GameEntity>& newInstance) {
    PutFields<ShootableIdComponent>(GameComponentsLookup::ShootableId, ComponentChange::Replace, newInstance);
}

void GameEntity::AddShootTimestamp(float newValue) {
    PutFields<ShootTimestampComponent>(GameComponentsLookup::ShootTimestamp, ComponentChange::Add, newValue);
}

void GameEntity::ReplaceShootTimestamp(float newValue) {
    PutFields<ShootTimestampComponent>(GameComponentsLookup::ShootTimestamp, ComponentChange::Replace,
                                       newValue);
}

void GameEntity::AddSpanwableEnemyType(EnemyType newType, float newInitialSpawnDelay,
                                       glm::ivec2 newCountRange, glm::vec2 newIntervalRange) {
    PutFields<SpanwableEnemyTypeComponent>(GameComponentsLookup::SpanwableEnemyType, ComponentChange::Add,
                                           newType, newInitialSpawnDelay, newCountRange, newIntervalRange);
}

void GameEntity::ReplaceSpanwableEnemyType(EnemyType newType, float newInitialSpawnDelay,
                                           glm::ivec2 newCountRange, glm::vec2 newIntervalRange) {
    PutFields<SpanwableEnemyTypeComponent>(GameComponentsLookup::SpanwableEnemyType, ComponentChange::Replace,
                                           newType, newInitialSpawnDelay, newCountRange, newIntervalRange);
}

void GameEntity::AddSpawnCount(int newValue) {
    PutFields<SpawnCountComponent>(GameComponentsLookup::SpawnCount, ComponentChange::Add, newValue);
}

void GameEntity::ReplaceSpawnCount(int newValue) {
    PutFields<SpawnCountComponent>(GameComponentsLookup::SpawnCount, ComponentChange::Replace, newValue);
}

void GameEntity::AddSpawnCountMax(int newValue) {
    PutFields<SpawnCountMaxComponent>(GameComponentsLookup::SpawnCountMax, ComponentChange::Add, newValue);
}

void GameEntity::ReplaceSpawnCountMax(int newValue) {
    PutFields<SpawnCountMaxComponent>(GameComponentsLookup::SpawnCountMax, ComponentChange::Replace,
                                      newValue);
}

void GameEntity::AddSpawnPointId(const EntityRef<GameEntity>& newInstance) {
    PutFields<SpawnPointIdComponent>(GameComponentsLookup::SpawnPointId, ComponentChange::Add, newInstance);
}

void GameEntity::ReplaceSpawnPointId(const EntityRef<GameEntity>& newInstance) {
    PutFields<SpawnPointIdComponent>(GameComponentsLookup::SpawnPointId, ComponentChange::Replace,
                                     newInstance);
}

void GameEntity::AddSpawnPointRadius(float newValue) {
    PutFields<SpawnPointRadiusComponent>(GameComponentsLookup::SpawnPointRadius, ComponentChange::Add,
                                         newValue);
}

void GameEntity::ReplaceSpawnPointRadius(float newValue) {
    PutFields<SpawnPointRadiusComponent>(GameComponentsLookup::SpawnPointRadius, ComponentChange::Replace,
                                         newValue);
}

void GameEntity::AddStageEnemyCount(int newValue) {
    PutFields<StageEnemyCountComponent>(GameComponentsLookup::StageEnemyCount, ComponentChange::Add,
                                        newValue);
}

void GameEntity::ReplaceStageEnemyCount(int newValue) {
    PutFields<StageEnemyCountComponent>(GameComponentsLookup::StageEnemyCount, ComponentChange::Replace,
                                        newValue);
}

void GameEntity::AddStageId(SceneObjectEntity* newGoe) {
    PutFields<StageIdComponent>(GameComponentsLookup::StageId, ComponentChange::Add, newGoe);
}

void GameEntity::ReplaceStageId(SceneObjectEntity* newGoe) {
    PutFields<StageIdComponent>(GameComponentsLookup::StageId, ComponentChange::Replace, newGoe);
}

void GameEntity::AddStageKillCount(int newValue) {
    PutFields<StageKillCountComponent>(GameComponentsLookup::StageKillCount, ComponentChange::Add, newValue);
}

void GameEntity::ReplaceStageKillCount(int newValue) {
    PutFields<StageKillCountComponent>(GameComponentsLookup::StageKillCount, ComponentChange::Replace,
                                       newValue);
}

void GameEntity::AddStageKillTarget(int newValue) {
    PutFields<StageKillTargetComponent>(GameComponentsLookup::StageKillTarget, ComponentChange::Add,
                                        newValue);
}

void GameEntity::ReplaceStageKillTarget(int newValue) {
    PutFields<StageKillTargetComponent>(GameComponentsLookup::StageKillTarget, ComponentChange::Replace,
                                        newValue);
}

void GameEntity::AddStages(const std::vector<SceneObjectEntity*>& newGoes) {
    PutFields<StagesComponent>(GameComponentsLookup::Stages, ComponentChange::Add, newGoes);
}

void GameEntity::ReplaceStages(const std::vector<SceneObjectEntity*>& newGoes) {
    PutFields<StagesComponent>(GameComponentsLookup::Stages, ComponentChange::Replace, newGoes);
}

void GameEntity::AddTargetingEnemiesCount(int newValue) {
    PutFields<TargetingEnemiesCountComponent>(GameComponentsLookup::TargetingEnemiesCount,
                                              ComponentChange::Add, newValue);
}

void GameEntity::ReplaceTargetingEnemiesCount(int newValue) {
    PutFields<TargetingEnemiesCountComponent>(GameComponentsLookup::TargetingEnemiesCount,
                                              ComponentChange::Replace, newValue);
}

void GameEntity::AddTransform(Transform* newInstance) {
    PutFields<TransformComponent>(GameComponentsLookup::Transform, ComponentChange::Add, newInstance);
}

void GameEntity::ReplaceTransform(Transform* newInstance) {
    PutFields<TransformComponent>(GameComponentsLookup::Transform, ComponentChange::Replace, newInstance);
}

void GameEntity::AddTurretCannon(Transform* newInstance) {
    PutFields<TurretCannonComponent>(GameComponentsLookup::TurretCannon, ComponentChange::Add, newInstance);
}

void GameEntity::ReplaceTurretCannon(Transform* newInstance) {
    PutFields<TurretCannonComponent>(GameComponentsLookup::TurretCannon, ComponentChange::Replace,
                                     newInstance);
}

void GameEntity::AddVelocity(glm::vec3 newValue) {
    PutFields<VelocityComponent>(GameComponentsLookup::Velocity, ComponentChange::Add, newValue);
}

void GameEntity::ReplaceVelocity(glm::vec3 newValue) {
    PutFields<VelocityComponent>(GameComponentsLookup::Velocity, ComponentChange::Replace, newValue);
}

void GameEntity::AddAttackingListener(const std::vector<IAttackingListener*>& newValue) {
    PutFields<AttackingListenerComponent>(GameComponentsLookup::AttackingListener, ComponentChange::Add,
                                          newValue);
}

void GameEntity::ReplaceAttackingListener(const std::vector<IAttackingListener*>& newValue) {
    PutFields<AttackingListenerComponent>(GameComponentsLookup::AttackingListener, ComponentChange::Replace,
                                          newValue);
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
    PutFields<AttackingRemovedListenerComponent>(GameComponentsLookup::AttackingRemovedListener,
                                                 ComponentChange::Add, newValue);
}

void GameEntity::ReplaceAttackingRemovedListener(const std::vector<IAttackingRemovedListener*>& newValue) {
    PutFields<AttackingRemovedListenerComponent>(GameComponentsLookup::AttackingRemovedListener,
                                                 ComponentChange::Replace, newValue);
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
    PutFields<CollectedListenerComponent>(GameComponentsLookup::CollectedListener, ComponentChange::Add,
                                          newValue);
}

void GameEntity::ReplaceCollectedListener(const std::vector<ICollectedListener*>& newValue) {
    PutFields<CollectedListenerComponent>(GameComponentsLookup::CollectedListener, ComponentChange::Replace,
                                          newValue);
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
    PutFields<AnyCurrentSectorListenerComponent>(GameComponentsLookup::AnyCurrentSectorListener,
                                                 ComponentChange::Add, newValue);
}

void GameEntity::ReplaceAnyCurrentSectorListener(const std::vector<IAnyCurrentSectorListener*>& newValue) {
    PutFields<AnyCurrentSectorListenerComponent>(GameComponentsLookup::AnyCurrentSectorListener,
                                                 ComponentChange::Replace, newValue);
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
    PutFields<DeadListenerComponent>(GameComponentsLookup::DeadListener, ComponentChange::Add, newValue);
}

void GameEntity::ReplaceDeadListener(const std::vector<IDeadListener*>& newValue) {
    PutFields<DeadListenerComponent>(GameComponentsLookup::DeadListener, ComponentChange::Replace, newValue);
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
    PutFields<EnemyRemovedListenerComponent>(GameComponentsLookup::EnemyRemovedListener, ComponentChange::Add,
                                             newValue);
}

void GameEntity::ReplaceEnemyRemovedListener(const std::vector<IEnemyRemovedListener*>& newValue) {
    PutFields<EnemyRemovedListenerComponent>(GameComponentsLookup::EnemyRemovedListener,
                                             ComponentChange::Replace, newValue);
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
    PutFields<AnyEnemySpawnRequestListenerComponent>(GameComponentsLookup::AnyEnemySpawnRequestListener,
                                                     ComponentChange::Add, newValue);
}

void GameEntity::ReplaceAnyEnemySpawnRequestListener(
    const std::vector<IAnyEnemySpawnRequestListener*>& newValue) {
    PutFields<AnyEnemySpawnRequestListenerComponent>(GameComponentsLookup::AnyEnemySpawnRequestListener,
                                                     ComponentChange::Replace, newValue);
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
    PutFields<EnemyStepListenerComponent>(GameComponentsLookup::EnemyStepListener, ComponentChange::Add,
                                          newValue);
}

void GameEntity::ReplaceEnemyStepListener(const std::vector<IEnemyStepListener*>& newValue) {
    PutFields<EnemyStepListenerComponent>(GameComponentsLookup::EnemyStepListener, ComponentChange::Replace,
                                          newValue);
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
    PutFields<LoadShootingListenerComponent>(GameComponentsLookup::LoadShootingListener, ComponentChange::Add,
                                             newValue);
}

void GameEntity::ReplaceLoadShootingListener(const std::vector<ILoadShootingListener*>& newValue) {
    PutFields<LoadShootingListenerComponent>(GameComponentsLookup::LoadShootingListener,
                                             ComponentChange::Replace, newValue);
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
    PutFields<LoadShootingRemovedListenerComponent>(GameComponentsLookup::LoadShootingRemovedListener,
                                                    ComponentChange::Add, newValue);
}

void GameEntity::ReplaceLoadShootingRemovedListener(
    const std::vector<ILoadShootingRemovedListener*>& newValue) {
    PutFields<LoadShootingRemovedListenerComponent>(GameComponentsLookup::LoadShootingRemovedListener,
                                                    ComponentChange::Replace, newValue);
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
    PutFields<AnyLoadShootingListenerComponent>(GameComponentsLookup::AnyLoadShootingListener,
                                                ComponentChange::Add, newValue);
}

void GameEntity::ReplaceAnyLoadShootingListener(const std::vector<IAnyLoadShootingListener*>& newValue) {
    PutFields<AnyLoadShootingListenerComponent>(GameComponentsLookup::AnyLoadShootingListener,
                                                ComponentChange::Replace, newValue);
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
    PutFields<AnyLoadShootingRemovedListenerComponent>(GameComponentsLookup::AnyLoadShootingRemovedListener,
                                                       ComponentChange::Add, newValue);
}

void GameEntity::ReplaceAnyLoadShootingRemovedListener(
    const std::vector<IAnyLoadShootingRemovedListener*>& newValue) {
    PutFields<AnyLoadShootingRemovedListenerComponent>(GameComponentsLookup::AnyLoadShootingRemovedListener,
                                                       ComponentChange::Replace, newValue);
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
    PutFields<MovingListenerComponent>(GameComponentsLookup::MovingListener, ComponentChange::Add, newValue);
}

void GameEntity::ReplaceMovingListener(const std::vector<IMovingListener*>& newValue) {
    PutFields<MovingListenerComponent>(GameComponentsLookup::MovingListener, ComponentChange::Replace,
                                       newValue);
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
    PutFields<OverheatedListenerComponent>(GameComponentsLookup::OverheatedListener, ComponentChange::Add,
                                           newValue);
}

void GameEntity::ReplaceOverheatedListener(const std::vector<IOverheatedListener*>& newValue) {
    PutFields<OverheatedListenerComponent>(GameComponentsLookup::OverheatedListener, ComponentChange::Replace,
                                           newValue);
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
    PutFields<AnyPausedListenerComponent>(GameComponentsLookup::AnyPausedListener, ComponentChange::Add,
                                          newValue);
}

void GameEntity::ReplaceAnyPausedListener(const std::vector<IAnyPausedListener*>& newValue) {
    PutFields<AnyPausedListenerComponent>(GameComponentsLookup::AnyPausedListener, ComponentChange::Replace,
                                          newValue);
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
    PutFields<AnyPausedRemovedListenerComponent>(GameComponentsLookup::AnyPausedRemovedListener,
                                                 ComponentChange::Add, newValue);
}

void GameEntity::ReplaceAnyPausedRemovedListener(const std::vector<IAnyPausedRemovedListener*>& newValue) {
    PutFields<AnyPausedRemovedListenerComponent>(GameComponentsLookup::AnyPausedRemovedListener,
                                                 ComponentChange::Replace, newValue);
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
    PutFields<ShootingListenerComponent>(GameComponentsLookup::ShootingListener, ComponentChange::Add,
                                         newValue);
}

void GameEntity::ReplaceShootingListener(const std::vector<IShootingListener*>& newValue) {
    PutFields<ShootingListenerComponent>(GameComponentsLookup::ShootingListener, ComponentChange::Replace,
                                         newValue);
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
    PutFields<AnyShootingListenerComponent>(GameComponentsLookup::AnyShootingListener, ComponentChange::Add,
                                            newValue);
}

void GameEntity::ReplaceAnyShootingListener(const std::vector<IAnyShootingListener*>& newValue) {
    PutFields<AnyShootingListenerComponent>(GameComponentsLookup::AnyShootingListener,
                                            ComponentChange::Replace, newValue);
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
    PutFields<StartedListenerComponent>(GameComponentsLookup::StartedListener, ComponentChange::Add,
                                        newValue);
}

void GameEntity::ReplaceStartedListener(const std::vector<IStartedListener*>& newValue) {
    PutFields<StartedListenerComponent>(GameComponentsLookup::StartedListener, ComponentChange::Replace,
                                        newValue);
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
    PutFields<TurretShootListenerComponent>(GameComponentsLookup::TurretShootListener, ComponentChange::Add,
                                            newValue);
}

void GameEntity::ReplaceTurretShootListener(const std::vector<ITurretShootListener*>& newValue) {
    PutFields<TurretShootListenerComponent>(GameComponentsLookup::TurretShootListener,
                                            ComponentChange::Replace, newValue);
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
    PutFields<UndergroundListenerComponent>(GameComponentsLookup::UndergroundListener, ComponentChange::Add,
                                            newValue);
}

void GameEntity::ReplaceUndergroundListener(const std::vector<IUndergroundListener*>& newValue) {
    PutFields<UndergroundListenerComponent>(GameComponentsLookup::UndergroundListener,
                                            ComponentChange::Replace, newValue);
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
    PutFields<UndergroundRemovedListenerComponent>(GameComponentsLookup::UndergroundRemovedListener,
                                                   ComponentChange::Add, newValue);
}

void GameEntity::ReplaceUndergroundRemovedListener(
    const std::vector<IUndergroundRemovedListener*>& newValue) {
    PutFields<UndergroundRemovedListenerComponent>(GameComponentsLookup::UndergroundRemovedListener,
                                                   ComponentChange::Replace, newValue);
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
