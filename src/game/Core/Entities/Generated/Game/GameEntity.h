// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "game/Core/Entities/Generated/Game/GameComponentsLookup.h"
#include "game/Core/Entities/Generated/Game/GameFwd.h"
#include "game/Core/Entities/Generated/Interfaces/IActiveEntity.h"
#include "game/Core/Entities/Generated/Interfaces/IPositionEntity.h"
#include "game/Core/Entities/Generated/Interfaces/IPreviousPositionEntity.h"
#include "game/Core/Entities/Generated/Interfaces/IResourceEntity.h"
#include "game/Core/Entities/Generated/Interfaces/ISceneObjectEntity.h"
#include "game/Core/Entities/Generated/Interfaces/ITransformEntity.h"
#include "game/Core/Entities/Generated/Interfaces/IVelocityEntity.h"
#include "game/Features/Enemies/EnemyType.h"
#include "game/Features/Resources/Resource.h"
#include "game/Features/Timer/TimeMode.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/EntityRef.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/reflect/Color.h"

#include <functional>
#include <glm/ext/quaternion_float.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace Quillon {

class Collider;
class EnemyStep;
class IAnyCurrentSectorListener;
class IAnyEnemySpawnRequestListener;
class IAnyLoadShootingListener;
class IAnyLoadShootingRemovedListener;
class IAnyPausedListener;
class IAnyPausedRemovedListener;
class IAnyShootingListener;
class IAttackingListener;
class IAttackingRemovedListener;
class ICollectedListener;
class IDeadListener;
class IEnemyRemovedListener;
class IEnemyStepListener;
class ILoadShootingListener;
class ILoadShootingRemovedListener;
class IMovingListener;
class IOverheatedListener;
class IShootingListener;
class IStartedListener;
class ITurretShootListener;
class IUndergroundListener;
class IUndergroundRemovedListener;
class MeshRenderer;
class NavMeshAgent;
class PathAnimation;
class Rigidbody;
class SceneObject;
class SceneObjectEntity;
class Transform;

// An entity of the Game context, with the accessors of every component it can carry.
class GameEntity final : public Entity,
                         public IActiveEntity,
                         public ISceneObjectEntity,
                         public IPositionEntity,
                         public IPreviousPositionEntity,
                         public IResourceEntity,
                         public ITransformEntity,
                         public IVelocityEntity {
public:
    // Timer
    TimerComponent& timer() const { return Get<TimerComponent>(GameComponentsLookup::Timer); }
    bool hasTimer() const { return HasComponent(GameComponentsLookup::Timer); }
    void AddTimer(float newDueTime, TimeMode newTimeMode, const std::function<void()>& newCallback);
    void ReplaceTimer(float newDueTime, TimeMode newTimeMode, const std::function<void()>& newCallback);
    void RemoveTimer() { RemoveComponent(GameComponentsLookup::Timer); }

    // Active
    bool isActive() const override { return HasComponent(GameComponentsLookup::Active); }
    void isActive(bool value) override { SetFlag(GameComponentsLookup::Active, value); }

    // ActiveHelicopterCP
    bool isActiveHelicopterCP() const { return HasComponent(GameComponentsLookup::ActiveHelicopterCP); }
    void isActiveHelicopterCP(bool value) { SetFlag(GameComponentsLookup::ActiveHelicopterCP, value); }

    // ActiveLookAtCP
    bool isActiveLookAtCP() const { return HasComponent(GameComponentsLookup::ActiveLookAtCP); }
    void isActiveLookAtCP(bool value) { SetFlag(GameComponentsLookup::ActiveLookAtCP, value); }

    // AimPosition
    AimPositionComponent& aimPosition() const {
        return Get<AimPositionComponent>(GameComponentsLookup::AimPosition);
    }
    bool hasAimPosition() const { return HasComponent(GameComponentsLookup::AimPosition); }
    void AddAimPosition(glm::vec3 newValue);
    void ReplaceAimPosition(glm::vec3 newValue);
    void RemoveAimPosition() { RemoveComponent(GameComponentsLookup::AimPosition); }

    // AliveEnemiesCount
    AliveEnemiesCountComponent& aliveEnemiesCount() const {
        return Get<AliveEnemiesCountComponent>(GameComponentsLookup::AliveEnemiesCount);
    }
    bool hasAliveEnemiesCount() const { return HasComponent(GameComponentsLookup::AliveEnemiesCount); }
    void AddAliveEnemiesCount(int newValue);
    void ReplaceAliveEnemiesCount(int newValue);
    void RemoveAliveEnemiesCount() { RemoveComponent(GameComponentsLookup::AliveEnemiesCount); }

    // Attacking
    bool isAttacking() const { return HasComponent(GameComponentsLookup::Attacking); }
    void isAttacking(bool value) { SetFlag(GameComponentsLookup::Attacking, value); }

    // AttackingEnemiesCount
    AttackingEnemiesCountComponent& attackingEnemiesCount() const {
        return Get<AttackingEnemiesCountComponent>(GameComponentsLookup::AttackingEnemiesCount);
    }
    bool hasAttackingEnemiesCount() const {
        return HasComponent(GameComponentsLookup::AttackingEnemiesCount);
    }
    void AddAttackingEnemiesCount(int newValue);
    void ReplaceAttackingEnemiesCount(int newValue);
    void RemoveAttackingEnemiesCount() { RemoveComponent(GameComponentsLookup::AttackingEnemiesCount); }

    // AttackTarget
    AttackTargetComponent& attackTarget() const {
        return Get<AttackTargetComponent>(GameComponentsLookup::AttackTarget);
    }
    bool hasAttackTarget() const { return HasComponent(GameComponentsLookup::AttackTarget); }
    void AddAttackTarget(const EntityRef<GameEntity>& newInstance);
    void ReplaceAttackTarget(const EntityRef<GameEntity>& newInstance);
    void RemoveAttackTarget() { RemoveComponent(GameComponentsLookup::AttackTarget); }

    // AuthoredPosition
    AuthoredPositionComponent& authoredPosition() const {
        return Get<AuthoredPositionComponent>(GameComponentsLookup::AuthoredPosition);
    }
    bool hasAuthoredPosition() const { return HasComponent(GameComponentsLookup::AuthoredPosition); }
    void AddAuthoredPosition(glm::vec3 newValue);
    void ReplaceAuthoredPosition(glm::vec3 newValue);
    void RemoveAuthoredPosition() { RemoveComponent(GameComponentsLookup::AuthoredPosition); }

    // AutoPath
    AutoPathComponent& autoPath() const { return Get<AutoPathComponent>(GameComponentsLookup::AutoPath); }
    bool hasAutoPath() const { return HasComponent(GameComponentsLookup::AutoPath); }
    void AddAutoPath(PathAnimation* newInstance);
    void ReplaceAutoPath(PathAnimation* newInstance);
    void RemoveAutoPath() { RemoveComponent(GameComponentsLookup::AutoPath); }

    // BarrelRotation
    BarrelRotationComponent& barrelRotation() const {
        return Get<BarrelRotationComponent>(GameComponentsLookup::BarrelRotation);
    }
    bool hasBarrelRotation() const { return HasComponent(GameComponentsLookup::BarrelRotation); }
    void AddBarrelRotation(float newValue);
    void ReplaceBarrelRotation(float newValue);
    void RemoveBarrelRotation() { RemoveComponent(GameComponentsLookup::BarrelRotation); }

    // Base
    bool isBase() const { return HasComponent(GameComponentsLookup::Base); }
    void isBase(bool value) { SetFlag(GameComponentsLookup::Base, value); }

    // Building
    bool isBuilding() const { return HasComponent(GameComponentsLookup::Building); }
    void isBuilding(bool value) { SetFlag(GameComponentsLookup::Building, value); }

    // BuildingDamageBox
    BuildingDamageBoxComponent& buildingDamageBox() const {
        return Get<BuildingDamageBoxComponent>(GameComponentsLookup::BuildingDamageBox);
    }
    bool hasBuildingDamageBox() const { return HasComponent(GameComponentsLookup::BuildingDamageBox); }
    void AddBuildingDamageBox(glm::vec3 newCenter, glm::vec3 newHalfExtents);
    void ReplaceBuildingDamageBox(glm::vec3 newCenter, glm::vec3 newHalfExtents);
    void RemoveBuildingDamageBox() { RemoveComponent(GameComponentsLookup::BuildingDamageBox); }

    // BuildingEnemyCapacity
    BuildingEnemyCapacityComponent& buildingEnemyCapacity() const {
        return Get<BuildingEnemyCapacityComponent>(GameComponentsLookup::BuildingEnemyCapacity);
    }
    bool hasBuildingEnemyCapacity() const {
        return HasComponent(GameComponentsLookup::BuildingEnemyCapacity);
    }
    void AddBuildingEnemyCapacity(int newValue);
    void ReplaceBuildingEnemyCapacity(int newValue);
    void RemoveBuildingEnemyCapacity() { RemoveComponent(GameComponentsLookup::BuildingEnemyCapacity); }

    // BuildingId
    BuildingIdComponent& buildingId() const {
        return Get<BuildingIdComponent>(GameComponentsLookup::BuildingId);
    }
    bool hasBuildingId() const { return HasComponent(GameComponentsLookup::BuildingId); }
    void AddBuildingId(const std::vector<SceneObjectEntity*>& newGoes);
    void ReplaceBuildingId(const std::vector<SceneObjectEntity*>& newGoes);
    void RemoveBuildingId() { RemoveComponent(GameComponentsLookup::BuildingId); }

    // Collected
    bool isCollected() const { return HasComponent(GameComponentsLookup::Collected); }
    void isCollected(bool value) { SetFlag(GameComponentsLookup::Collected, value); }

    // Collectible
    bool isCollectible() const { return HasComponent(GameComponentsLookup::Collectible); }
    void isCollectible(bool value) { SetFlag(GameComponentsLookup::Collectible, value); }

    // Collider
    ColliderComponent& collider() const { return Get<ColliderComponent>(GameComponentsLookup::Collider); }
    bool hasCollider() const { return HasComponent(GameComponentsLookup::Collider); }
    void AddCollider(Collider* newValue);
    void ReplaceCollider(Collider* newValue);
    void RemoveCollider() { RemoveComponent(GameComponentsLookup::Collider); }

    // Completed
    bool isCompleted() const { return HasComponent(GameComponentsLookup::Completed); }
    void isCompleted(bool value) { SetFlag(GameComponentsLookup::Completed, value); }

    // CurrentPathPoint
    CurrentPathPointComponent& currentPathPoint() const {
        return Get<CurrentPathPointComponent>(GameComponentsLookup::CurrentPathPoint);
    }
    bool hasCurrentPathPoint() const { return HasComponent(GameComponentsLookup::CurrentPathPoint); }
    void AddCurrentPathPoint(int newIndex);
    void ReplaceCurrentPathPoint(int newIndex);
    void RemoveCurrentPathPoint() { RemoveComponent(GameComponentsLookup::CurrentPathPoint); }

    // CurrentSector
    CurrentSectorComponent& currentSector() const {
        return Get<CurrentSectorComponent>(GameComponentsLookup::CurrentSector);
    }
    bool hasCurrentSector() const { return HasComponent(GameComponentsLookup::CurrentSector); }
    void AddCurrentSector(int newIndex);
    void ReplaceCurrentSector(int newIndex);
    void RemoveCurrentSector() { RemoveComponent(GameComponentsLookup::CurrentSector); }

    // CurrentStage
    CurrentStageComponent& currentStage() const {
        return Get<CurrentStageComponent>(GameComponentsLookup::CurrentStage);
    }
    bool hasCurrentStage() const { return HasComponent(GameComponentsLookup::CurrentStage); }
    void AddCurrentStage(int newIndex, const EntityRef<GameEntity>& newEntity);
    void ReplaceCurrentStage(int newIndex, const EntityRef<GameEntity>& newEntity);
    void RemoveCurrentStage() { RemoveComponent(GameComponentsLookup::CurrentStage); }

    // Damage
    DamageComponent& damage() const { return Get<DamageComponent>(GameComponentsLookup::Damage); }
    bool hasDamage() const { return HasComponent(GameComponentsLookup::Damage); }
    void AddDamage(float newValue);
    void ReplaceDamage(float newValue);
    void RemoveDamage() { RemoveComponent(GameComponentsLookup::Damage); }

    // Dead
    bool isDead() const { return HasComponent(GameComponentsLookup::Dead); }
    void isDead(bool value) { SetFlag(GameComponentsLookup::Dead, value); }

    // DefensiveStructure
    bool isDefensiveStructure() const { return HasComponent(GameComponentsLookup::DefensiveStructure); }
    void isDefensiveStructure(bool value) { SetFlag(GameComponentsLookup::DefensiveStructure, value); }

    // Degradable
    bool isDegradable() const { return HasComponent(GameComponentsLookup::Degradable); }
    void isDegradable(bool value) { SetFlag(GameComponentsLookup::Degradable, value); }

    // DegradableMaterial
    DegradableMaterialComponent& degradableMaterial() const {
        return Get<DegradableMaterialComponent>(GameComponentsLookup::DegradableMaterial);
    }
    bool hasDegradableMaterial() const { return HasComponent(GameComponentsLookup::DegradableMaterial); }
    void AddDegradableMaterial(const Color& newMaterial, const std::vector<MeshRenderer*>& newRenderers);
    void ReplaceDegradableMaterial(const Color& newMaterial, const std::vector<MeshRenderer*>& newRenderers);
    void RemoveDegradableMaterial() { RemoveComponent(GameComponentsLookup::DegradableMaterial); }

    // DegradableObject
    bool isDegradableObject() const { return HasComponent(GameComponentsLookup::DegradableObject); }
    void isDegradableObject(bool value) { SetFlag(GameComponentsLookup::DegradableObject, value); }

    // Degraded
    bool isDegraded() const { return HasComponent(GameComponentsLookup::Degraded); }
    void isDegraded(bool value) { SetFlag(GameComponentsLookup::Degraded, value); }

    // DeployedEnemyCount
    DeployedEnemyCountComponent& deployedEnemyCount() const {
        return Get<DeployedEnemyCountComponent>(GameComponentsLookup::DeployedEnemyCount);
    }
    bool hasDeployedEnemyCount() const { return HasComponent(GameComponentsLookup::DeployedEnemyCount); }
    void AddDeployedEnemyCount(int newValue);
    void ReplaceDeployedEnemyCount(int newValue);
    void RemoveDeployedEnemyCount() { RemoveComponent(GameComponentsLookup::DeployedEnemyCount); }

    // DeployedEnemyTimestamp
    DeployedEnemyTimestampComponent& deployedEnemyTimestamp() const {
        return Get<DeployedEnemyTimestampComponent>(GameComponentsLookup::DeployedEnemyTimestamp);
    }
    bool hasDeployedEnemyTimestamp() const {
        return HasComponent(GameComponentsLookup::DeployedEnemyTimestamp);
    }
    void AddDeployedEnemyTimestamp(float newValue);
    void ReplaceDeployedEnemyTimestamp(float newValue);
    void RemoveDeployedEnemyTimestamp() { RemoveComponent(GameComponentsLookup::DeployedEnemyTimestamp); }

    // DetectionSphere
    DetectionSphereComponent& detectionSphere() const {
        return Get<DetectionSphereComponent>(GameComponentsLookup::DetectionSphere);
    }
    bool hasDetectionSphere() const { return HasComponent(GameComponentsLookup::DetectionSphere); }
    void AddDetectionSphere(glm::vec3 newCenter, float newRadius);
    void ReplaceDetectionSphere(glm::vec3 newCenter, float newRadius);
    void RemoveDetectionSphere() { RemoveComponent(GameComponentsLookup::DetectionSphere); }

    // Elevation
    bool isElevation() const { return HasComponent(GameComponentsLookup::Elevation); }
    void isElevation(bool value) { SetFlag(GameComponentsLookup::Elevation, value); }

    // EnemiesPerSec
    EnemiesPerSecComponent& enemiesPerSec() const {
        return Get<EnemiesPerSecComponent>(GameComponentsLookup::EnemiesPerSec);
    }
    bool hasEnemiesPerSec() const { return HasComponent(GameComponentsLookup::EnemiesPerSec); }
    void AddEnemiesPerSec(int newValue);
    void ReplaceEnemiesPerSec(int newValue);
    void RemoveEnemiesPerSec() { RemoveComponent(GameComponentsLookup::EnemiesPerSec); }

    // Enemy
    bool isEnemy() const { return HasComponent(GameComponentsLookup::Enemy); }
    void isEnemy(bool value) { SetFlag(GameComponentsLookup::Enemy, value); }

    // EnemyKind
    EnemyKindComponent& enemyKind() const { return Get<EnemyKindComponent>(GameComponentsLookup::EnemyKind); }
    bool hasEnemyKind() const { return HasComponent(GameComponentsLookup::EnemyKind); }
    void AddEnemyKind(EnemyType newValue);
    void ReplaceEnemyKind(EnemyType newValue);
    void RemoveEnemyKind() { RemoveComponent(GameComponentsLookup::EnemyKind); }

    // EnemySpeedFactor
    EnemySpeedFactorComponent& enemySpeedFactor() const {
        return Get<EnemySpeedFactorComponent>(GameComponentsLookup::EnemySpeedFactor);
    }
    bool hasEnemySpeedFactor() const { return HasComponent(GameComponentsLookup::EnemySpeedFactor); }
    void AddEnemySpeedFactor(float newValue);
    void ReplaceEnemySpeedFactor(float newValue);
    void RemoveEnemySpeedFactor() { RemoveComponent(GameComponentsLookup::EnemySpeedFactor); }

    // EnemyDestinationRequest
    EnemyDestinationRequestComponent& enemyDestinationRequest() const {
        return Get<EnemyDestinationRequestComponent>(GameComponentsLookup::EnemyDestinationRequest);
    }
    bool hasEnemyDestinationRequest() const {
        return HasComponent(GameComponentsLookup::EnemyDestinationRequest);
    }
    void AddEnemyDestinationRequest(glm::vec3 newPosition);
    void ReplaceEnemyDestinationRequest(glm::vec3 newPosition);
    void RemoveEnemyDestinationRequest() { RemoveComponent(GameComponentsLookup::EnemyDestinationRequest); }

    // EnemyNavPathRequest
    EnemyNavPathRequestComponent& enemyNavPathRequest() const {
        return Get<EnemyNavPathRequestComponent>(GameComponentsLookup::EnemyNavPathRequest);
    }
    bool hasEnemyNavPathRequest() const { return HasComponent(GameComponentsLookup::EnemyNavPathRequest); }
    void AddEnemyNavPathRequest(const EntityRef<GameEntity>& newGenerator);
    void ReplaceEnemyNavPathRequest(const EntityRef<GameEntity>& newGenerator);
    void RemoveEnemyNavPathRequest() { RemoveComponent(GameComponentsLookup::EnemyNavPathRequest); }

    // EnemyPath
    EnemyPathComponent& enemyPath() const { return Get<EnemyPathComponent>(GameComponentsLookup::EnemyPath); }
    bool hasEnemyPath() const { return HasComponent(GameComponentsLookup::EnemyPath); }
    void AddEnemyPath(const std::vector<SceneObjectEntity*>& newTargets);
    void ReplaceEnemyPath(const std::vector<SceneObjectEntity*>& newTargets);
    void RemoveEnemyPath() { RemoveComponent(GameComponentsLookup::EnemyPath); }

    // EnemyPathId
    EnemyPathIdComponent& enemyPathId() const {
        return Get<EnemyPathIdComponent>(GameComponentsLookup::EnemyPathId);
    }
    bool hasEnemyPathId() const { return HasComponent(GameComponentsLookup::EnemyPathId); }
    void AddEnemyPathId(const EntityRef<GameEntity>& newInstance);
    void ReplaceEnemyPathId(const EntityRef<GameEntity>& newInstance);
    void RemoveEnemyPathId() { RemoveComponent(GameComponentsLookup::EnemyPathId); }

    // EnemyPathPoint
    bool isEnemyPathPoint() const { return HasComponent(GameComponentsLookup::EnemyPathPoint); }
    void isEnemyPathPoint(bool value) { SetFlag(GameComponentsLookup::EnemyPathPoint, value); }

    // EnemyPaths
    EnemyPathsComponent& enemyPaths() const {
        return Get<EnemyPathsComponent>(GameComponentsLookup::EnemyPaths);
    }
    bool hasEnemyPaths() const { return HasComponent(GameComponentsLookup::EnemyPaths); }
    void AddEnemyPaths(const std::vector<SceneObjectEntity*>& newList);
    void ReplaceEnemyPaths(const std::vector<SceneObjectEntity*>& newList);
    void RemoveEnemyPaths() { RemoveComponent(GameComponentsLookup::EnemyPaths); }

    // EnemySpawnPoint
    bool isEnemySpawnPoint() const { return HasComponent(GameComponentsLookup::EnemySpawnPoint); }
    void isEnemySpawnPoint(bool value) { SetFlag(GameComponentsLookup::EnemySpawnPoint, value); }

    // EnemySpawnPoints
    EnemySpawnPointsComponent& enemySpawnPoints() const {
        return Get<EnemySpawnPointsComponent>(GameComponentsLookup::EnemySpawnPoints);
    }
    bool hasEnemySpawnPoints() const { return HasComponent(GameComponentsLookup::EnemySpawnPoints); }
    void AddEnemySpawnPoints(const std::vector<SceneObjectEntity*>& newGoes);
    void ReplaceEnemySpawnPoints(const std::vector<SceneObjectEntity*>& newGoes);
    void RemoveEnemySpawnPoints() { RemoveComponent(GameComponentsLookup::EnemySpawnPoints); }

    // EnemySpawnPointSpawnableTypes
    EnemySpawnPointSpawnableTypesComponent& enemySpawnPointSpawnableTypes() const {
        return Get<EnemySpawnPointSpawnableTypesComponent>(
            GameComponentsLookup::EnemySpawnPointSpawnableTypes);
    }
    bool hasEnemySpawnPointSpawnableTypes() const {
        return HasComponent(GameComponentsLookup::EnemySpawnPointSpawnableTypes);
    }
    void AddEnemySpawnPointSpawnableTypes(const std::vector<EnemyType>& newValues);
    void ReplaceEnemySpawnPointSpawnableTypes(const std::vector<EnemyType>& newValues);
    void RemoveEnemySpawnPointSpawnableTypes() {
        RemoveComponent(GameComponentsLookup::EnemySpawnPointSpawnableTypes);
    }

    // EnemySpawnRequest
    EnemySpawnRequestComponent& enemySpawnRequest() const {
        return Get<EnemySpawnRequestComponent>(GameComponentsLookup::EnemySpawnRequest);
    }
    bool hasEnemySpawnRequest() const { return HasComponent(GameComponentsLookup::EnemySpawnRequest); }
    void AddEnemySpawnRequest(const EntityRef<GameEntity>& newSpawnPoint,
                              const EntityRef<GameEntity>& newPath, EnemyType newType, int newCount);
    void ReplaceEnemySpawnRequest(const EntityRef<GameEntity>& newSpawnPoint,
                                  const EntityRef<GameEntity>& newPath, EnemyType newType, int newCount);
    void RemoveEnemySpawnRequest() { RemoveComponent(GameComponentsLookup::EnemySpawnRequest); }

    // EnemyStep
    EnemyStepComponent& enemyStep() const { return Get<EnemyStepComponent>(GameComponentsLookup::EnemyStep); }
    bool hasEnemyStep() const { return HasComponent(GameComponentsLookup::EnemyStep); }
    void AddEnemyStep(EnemyStep* newStep, const EntityRef<GameEntity>& newElevation);
    void ReplaceEnemyStep(EnemyStep* newStep, const EntityRef<GameEntity>& newElevation);
    void RemoveEnemyStep() { RemoveComponent(GameComponentsLookup::EnemyStep); }

    // EnemyTypeSpawnRequest
    EnemyTypeSpawnRequestComponent& enemyTypeSpawnRequest() const {
        return Get<EnemyTypeSpawnRequestComponent>(GameComponentsLookup::EnemyTypeSpawnRequest);
    }
    bool hasEnemyTypeSpawnRequest() const {
        return HasComponent(GameComponentsLookup::EnemyTypeSpawnRequest);
    }
    void AddEnemyTypeSpawnRequest(EnemyType newType, glm::ivec2 newCountRange, glm::vec2 newIntervalRange);
    void ReplaceEnemyTypeSpawnRequest(EnemyType newType, glm::ivec2 newCountRange,
                                      glm::vec2 newIntervalRange);
    void RemoveEnemyTypeSpawnRequest() { RemoveComponent(GameComponentsLookup::EnemyTypeSpawnRequest); }

    // Explosive
    bool isExplosive() const { return HasComponent(GameComponentsLookup::Explosive); }
    void isExplosive(bool value) { SetFlag(GameComponentsLookup::Explosive, value); }

    // ExplosiveForce
    ExplosiveForceComponent& explosiveForce() const {
        return Get<ExplosiveForceComponent>(GameComponentsLookup::ExplosiveForce);
    }
    bool hasExplosiveForce() const { return HasComponent(GameComponentsLookup::ExplosiveForce); }
    void AddExplosiveForce(float newValue);
    void ReplaceExplosiveForce(float newValue);
    void RemoveExplosiveForce() { RemoveComponent(GameComponentsLookup::ExplosiveForce); }

    // ExplosiveRadius
    ExplosiveRadiusComponent& explosiveRadius() const {
        return Get<ExplosiveRadiusComponent>(GameComponentsLookup::ExplosiveRadius);
    }
    bool hasExplosiveRadius() const { return HasComponent(GameComponentsLookup::ExplosiveRadius); }
    void AddExplosiveRadius(float newValue);
    void ReplaceExplosiveRadius(float newValue);
    void RemoveExplosiveRadius() { RemoveComponent(GameComponentsLookup::ExplosiveRadius); }

    // GameBoard
    bool isGameBoard() const { return HasComponent(GameComponentsLookup::GameBoard); }
    void isGameBoard(bool value) { SetFlag(GameComponentsLookup::GameBoard, value); }

    // SceneObject
    SceneObjectComponent& sceneObject() const override {
        return Get<SceneObjectComponent>(GameComponentsLookup::SceneObject);
    }
    bool hasSceneObject() const override { return HasComponent(GameComponentsLookup::SceneObject); }
    void AddSceneObject(SceneObject* newInstance) override;
    void ReplaceSceneObject(SceneObject* newInstance) override;
    void RemoveSceneObject() override { RemoveComponent(GameComponentsLookup::SceneObject); }

    // GunPoint
    GunPointComponent& gunPoint() const { return Get<GunPointComponent>(GameComponentsLookup::GunPoint); }
    bool hasGunPoint() const { return HasComponent(GameComponentsLookup::GunPoint); }
    void AddGunPoint(Transform* newInstance);
    void ReplaceGunPoint(Transform* newInstance);
    void RemoveGunPoint() { RemoveComponent(GameComponentsLookup::GunPoint); }

    // Health
    HealthComponent& health() const { return Get<HealthComponent>(GameComponentsLookup::Health); }
    bool hasHealth() const { return HasComponent(GameComponentsLookup::Health); }
    void AddHealth(float newValue);
    void ReplaceHealth(float newValue);
    void RemoveHealth() { RemoveComponent(GameComponentsLookup::Health); }

    // HeatCapacity
    HeatCapacityComponent& heatCapacity() const {
        return Get<HeatCapacityComponent>(GameComponentsLookup::HeatCapacity);
    }
    bool hasHeatCapacity() const { return HasComponent(GameComponentsLookup::HeatCapacity); }
    void AddHeatCapacity(float newValue);
    void ReplaceHeatCapacity(float newValue);
    void RemoveHeatCapacity() { RemoveComponent(GameComponentsLookup::HeatCapacity); }

    // Heat
    HeatComponent& heat() const { return Get<HeatComponent>(GameComponentsLookup::Heat); }
    bool hasHeat() const { return HasComponent(GameComponentsLookup::Heat); }
    void AddHeat(float newValue);
    void ReplaceHeat(float newValue);
    void RemoveHeat() { RemoveComponent(GameComponentsLookup::Heat); }

    // HelicopterPath
    bool isHelicopterPath() const { return HasComponent(GameComponentsLookup::HelicopterPath); }
    void isHelicopterPath(bool value) { SetFlag(GameComponentsLookup::HelicopterPath, value); }

    // HelicopterPathId
    HelicopterPathIdComponent& helicopterPathId() const {
        return Get<HelicopterPathIdComponent>(GameComponentsLookup::HelicopterPathId);
    }
    bool hasHelicopterPathId() const { return HasComponent(GameComponentsLookup::HelicopterPathId); }
    void AddHelicopterPathId(const EntityRef<GameEntity>& newInstance);
    void ReplaceHelicopterPathId(const EntityRef<GameEntity>& newInstance);
    void RemoveHelicopterPathId() { RemoveComponent(GameComponentsLookup::HelicopterPathId); }

    // Hideout
    bool isHideout() const { return HasComponent(GameComponentsLookup::Hideout); }
    void isHideout(bool value) { SetFlag(GameComponentsLookup::Hideout, value); }

    // HitExplosion
    bool isHitExplosion() const { return HasComponent(GameComponentsLookup::HitExplosion); }
    void isHitExplosion(bool value) { SetFlag(GameComponentsLookup::HitExplosion, value); }

    // LevelLength
    LevelLengthComponent& levelLength() const {
        return Get<LevelLengthComponent>(GameComponentsLookup::LevelLength);
    }
    bool hasLevelLength() const { return HasComponent(GameComponentsLookup::LevelLength); }
    void AddLevelLength(float newValue);
    void ReplaceLevelLength(float newValue);
    void RemoveLevelLength() { RemoveComponent(GameComponentsLookup::LevelLength); }

    // LoadShooting
    bool isLoadShooting() const { return HasComponent(GameComponentsLookup::LoadShooting); }
    void isLoadShooting(bool value) { SetFlag(GameComponentsLookup::LoadShooting, value); }

    // MaxHealth
    MaxHealthComponent& maxHealth() const { return Get<MaxHealthComponent>(GameComponentsLookup::MaxHealth); }
    bool hasMaxHealth() const { return HasComponent(GameComponentsLookup::MaxHealth); }
    void AddMaxHealth(float newValue);
    void ReplaceMaxHealth(float newValue);
    void RemoveMaxHealth() { RemoveComponent(GameComponentsLookup::MaxHealth); }

    // Moving
    bool isMoving() const { return HasComponent(GameComponentsLookup::Moving); }
    void isMoving(bool value) { SetFlag(GameComponentsLookup::Moving, value); }

    // NavAgent
    NavAgentComponent& navAgent() const { return Get<NavAgentComponent>(GameComponentsLookup::NavAgent); }
    bool hasNavAgent() const { return HasComponent(GameComponentsLookup::NavAgent); }
    void AddNavAgent(NavMeshAgent* newInstance);
    void ReplaceNavAgent(NavMeshAgent* newInstance);
    void RemoveNavAgent() { RemoveComponent(GameComponentsLookup::NavAgent); }

    // NavPath
    NavPathComponent& navPath() const { return Get<NavPathComponent>(GameComponentsLookup::NavPath); }
    bool hasNavPath() const { return HasComponent(GameComponentsLookup::NavPath); }
    void AddNavPath(const std::shared_ptr<const NavMeshPath>& newInstance);
    void ReplaceNavPath(const std::shared_ptr<const NavMeshPath>& newInstance);
    void RemoveNavPath() { RemoveComponent(GameComponentsLookup::NavPath); }

    // NavPathGenerator
    NavPathGeneratorComponent& navPathGenerator() const {
        return Get<NavPathGeneratorComponent>(GameComponentsLookup::NavPathGenerator);
    }
    bool hasNavPathGenerator() const { return HasComponent(GameComponentsLookup::NavPathGenerator); }
    void AddNavPathGenerator(SceneObject* newRoot, const std::vector<NavMeshAgent*>& newAgents,
                             const std::vector<std::shared_ptr<const NavMeshPath>>& newPaths);
    void ReplaceNavPathGenerator(SceneObject* newRoot, const std::vector<NavMeshAgent*>& newAgents,
                                 const std::vector<std::shared_ptr<const NavMeshPath>>& newPaths);
    void RemoveNavPathGenerator() { RemoveComponent(GameComponentsLookup::NavPathGenerator); }

    // NavPathPending
    bool isNavPathPending() const { return HasComponent(GameComponentsLookup::NavPathPending); }
    void isNavPathPending(bool value) { SetFlag(GameComponentsLookup::NavPathPending, value); }

    // NextPathRequest
    NextPathRequestComponent& nextPathRequest() const {
        return Get<NextPathRequestComponent>(GameComponentsLookup::NextPathRequest);
    }
    bool hasNextPathRequest() const { return HasComponent(GameComponentsLookup::NextPathRequest); }
    void AddNextPathRequest(const EntityRef<GameEntity>& newEnemy);
    void ReplaceNextPathRequest(const EntityRef<GameEntity>& newEnemy);
    void RemoveNextPathRequest() { RemoveComponent(GameComponentsLookup::NextPathRequest); }

    // NextSectorRequest
    NextSectorRequestComponent& nextSectorRequest() const {
        return Get<NextSectorRequestComponent>(GameComponentsLookup::NextSectorRequest);
    }
    bool hasNextSectorRequest() const { return HasComponent(GameComponentsLookup::NextSectorRequest); }
    void AddNextSectorRequest(const EntityRef<GameEntity>& newSector);
    void ReplaceNextSectorRequest(const EntityRef<GameEntity>& newSector);
    void RemoveNextSectorRequest() { RemoveComponent(GameComponentsLookup::NextSectorRequest); }

    // NextStageRequest
    bool isNextStageRequest() const { return HasComponent(GameComponentsLookup::NextStageRequest); }
    void isNextStageRequest(bool value) { SetFlag(GameComponentsLookup::NextStageRequest, value); }

    // Overheated
    bool isOverheated() const { return HasComponent(GameComponentsLookup::Overheated); }
    void isOverheated(bool value) { SetFlag(GameComponentsLookup::Overheated, value); }

    // Paused
    bool isPaused() const { return HasComponent(GameComponentsLookup::Paused); }
    void isPaused(bool value) { SetFlag(GameComponentsLookup::Paused, value); }

    // Player
    bool isPlayer() const { return HasComponent(GameComponentsLookup::Player); }
    void isPlayer(bool value) { SetFlag(GameComponentsLookup::Player, value); }

    // PlayerLookAt
    bool isPlayerLookAt() const { return HasComponent(GameComponentsLookup::PlayerLookAt); }
    void isPlayerLookAt(bool value) { SetFlag(GameComponentsLookup::PlayerLookAt, value); }

    // Position
    PositionComponent& position() const override {
        return Get<PositionComponent>(GameComponentsLookup::Position);
    }
    bool hasPosition() const override { return HasComponent(GameComponentsLookup::Position); }
    void AddPosition(glm::vec3 newValue) override;
    void ReplacePosition(glm::vec3 newValue) override;
    void RemovePosition() override { RemoveComponent(GameComponentsLookup::Position); }

    // PreviousPosition
    PreviousPositionComponent& previousPosition() const override {
        return Get<PreviousPositionComponent>(GameComponentsLookup::PreviousPosition);
    }
    bool hasPreviousPosition() const override { return HasComponent(GameComponentsLookup::PreviousPosition); }
    void AddPreviousPosition(glm::vec3 newValue) override;
    void ReplacePreviousPosition(glm::vec3 newValue) override;
    void RemovePreviousPosition() override { RemoveComponent(GameComponentsLookup::PreviousPosition); }

    // Reached
    bool isReached() const { return HasComponent(GameComponentsLookup::Reached); }
    void isReached(bool value) { SetFlag(GameComponentsLookup::Reached, value); }

    // Resource
    ResourceComponent& resource() const override {
        return Get<ResourceComponent>(GameComponentsLookup::Resource);
    }
    bool hasResource() const override { return HasComponent(GameComponentsLookup::Resource); }
    void AddResource(Resource newValue) override;
    void ReplaceResource(Resource newValue) override;
    void RemoveResource() override { RemoveComponent(GameComponentsLookup::Resource); }

    // RetractNavPathRequest
    bool isRetractNavPathRequest() const { return HasComponent(GameComponentsLookup::RetractNavPathRequest); }
    void isRetractNavPathRequest(bool value) { SetFlag(GameComponentsLookup::RetractNavPathRequest, value); }

    // RigidBody
    RigidBodyComponent& rigidBody() const { return Get<RigidBodyComponent>(GameComponentsLookup::RigidBody); }
    bool hasRigidBody() const { return HasComponent(GameComponentsLookup::RigidBody); }
    void AddRigidBody(Rigidbody* newValue);
    void ReplaceRigidBody(Rigidbody* newValue);
    void RemoveRigidBody() { RemoveComponent(GameComponentsLookup::RigidBody); }

    // Rotation
    RotationComponent& rotation() const { return Get<RotationComponent>(GameComponentsLookup::Rotation); }
    bool hasRotation() const { return HasComponent(GameComponentsLookup::Rotation); }
    void AddRotation(glm::quat newValue);
    void ReplaceRotation(glm::quat newValue);
    void RemoveRotation() { RemoveComponent(GameComponentsLookup::Rotation); }

    // Safe
    bool isSafe() const { return HasComponent(GameComponentsLookup::Safe); }
    void isSafe(bool value) { SetFlag(GameComponentsLookup::Safe, value); }

    // SectorActivator
    bool isSectorActivator() const { return HasComponent(GameComponentsLookup::SectorActivator); }
    void isSectorActivator(bool value) { SetFlag(GameComponentsLookup::SectorActivator, value); }

    // SectorAliveHideouts
    SectorAliveHideoutsComponent& sectorAliveHideouts() const {
        return Get<SectorAliveHideoutsComponent>(GameComponentsLookup::SectorAliveHideouts);
    }
    bool hasSectorAliveHideouts() const { return HasComponent(GameComponentsLookup::SectorAliveHideouts); }
    void AddSectorAliveHideouts(const std::shared_ptr<std::vector<SceneObjectEntity*>>& newList);
    void ReplaceSectorAliveHideouts(const std::shared_ptr<std::vector<SceneObjectEntity*>>& newList);
    void RemoveSectorAliveHideouts() { RemoveComponent(GameComponentsLookup::SectorAliveHideouts); }

    // Sector
    bool isSector() const { return HasComponent(GameComponentsLookup::Sector); }
    void isSector(bool value) { SetFlag(GameComponentsLookup::Sector, value); }

    // SectorDefensiveStructures
    SectorDefensiveStructuresComponent& sectorDefensiveStructures() const {
        return Get<SectorDefensiveStructuresComponent>(GameComponentsLookup::SectorDefensiveStructures);
    }
    bool hasSectorDefensiveStructures() const {
        return HasComponent(GameComponentsLookup::SectorDefensiveStructures);
    }
    void AddSectorDefensiveStructures(const std::vector<SceneObjectEntity*>& newList);
    void ReplaceSectorDefensiveStructures(const std::vector<SceneObjectEntity*>& newList);
    void RemoveSectorDefensiveStructures() {
        RemoveComponent(GameComponentsLookup::SectorDefensiveStructures);
    }

    // SectorHideouts
    SectorHideoutsComponent& sectorHideouts() const {
        return Get<SectorHideoutsComponent>(GameComponentsLookup::SectorHideouts);
    }
    bool hasSectorHideouts() const { return HasComponent(GameComponentsLookup::SectorHideouts); }
    void AddSectorHideouts(const std::shared_ptr<std::vector<SceneObjectEntity*>>& newList);
    void ReplaceSectorHideouts(const std::shared_ptr<std::vector<SceneObjectEntity*>>& newList);
    void RemoveSectorHideouts() { RemoveComponent(GameComponentsLookup::SectorHideouts); }

    // SectorId
    SectorIdComponent& sectorId() const { return Get<SectorIdComponent>(GameComponentsLookup::SectorId); }
    bool hasSectorId() const { return HasComponent(GameComponentsLookup::SectorId); }
    void AddSectorId(SceneObjectEntity* newGoe);
    void ReplaceSectorId(SceneObjectEntity* newGoe);
    void RemoveSectorId() { RemoveComponent(GameComponentsLookup::SectorId); }

    // SectorLookAt
    SectorLookAtComponent& sectorLookAt() const {
        return Get<SectorLookAtComponent>(GameComponentsLookup::SectorLookAt);
    }
    bool hasSectorLookAt() const { return HasComponent(GameComponentsLookup::SectorLookAt); }
    void AddSectorLookAt(Transform* newInstance);
    void ReplaceSectorLookAt(Transform* newInstance);
    void RemoveSectorLookAt() { RemoveComponent(GameComponentsLookup::SectorLookAt); }

    // SectorsOrder
    SectorsOrderComponent& sectorsOrder() const {
        return Get<SectorsOrderComponent>(GameComponentsLookup::SectorsOrder);
    }
    bool hasSectorsOrder() const { return HasComponent(GameComponentsLookup::SectorsOrder); }
    void AddSectorsOrder(const std::vector<SceneObjectEntity*>& newGoes);
    void ReplaceSectorsOrder(const std::vector<SceneObjectEntity*>& newGoes);
    void RemoveSectorsOrder() { RemoveComponent(GameComponentsLookup::SectorsOrder); }

    // Shootable
    bool isShootable() const { return HasComponent(GameComponentsLookup::Shootable); }
    void isShootable(bool value) { SetFlag(GameComponentsLookup::Shootable, value); }

    // ShootableId
    ShootableIdComponent& shootableId() const {
        return Get<ShootableIdComponent>(GameComponentsLookup::ShootableId);
    }
    bool hasShootableId() const { return HasComponent(GameComponentsLookup::ShootableId); }
    void AddShootableId(const EntityRef<GameEntity>& newInstance);
    void ReplaceShootableId(const EntityRef<GameEntity>& newInstance);
    void RemoveShootableId() { RemoveComponent(GameComponentsLookup::ShootableId); }

    // Shoot
    bool isShoot() const { return HasComponent(GameComponentsLookup::Shoot); }
    void isShoot(bool value) { SetFlag(GameComponentsLookup::Shoot, value); }

    // Shooting
    bool isShooting() const { return HasComponent(GameComponentsLookup::Shooting); }
    void isShooting(bool value) { SetFlag(GameComponentsLookup::Shooting, value); }

    // ShootTimestamp
    ShootTimestampComponent& shootTimestamp() const {
        return Get<ShootTimestampComponent>(GameComponentsLookup::ShootTimestamp);
    }
    bool hasShootTimestamp() const { return HasComponent(GameComponentsLookup::ShootTimestamp); }
    void AddShootTimestamp(float newValue);
    void ReplaceShootTimestamp(float newValue);
    void RemoveShootTimestamp() { RemoveComponent(GameComponentsLookup::ShootTimestamp); }

    // SkipNextStopHelicopterCP
    bool isSkipNextStopHelicopterCP() const {
        return HasComponent(GameComponentsLookup::SkipNextStopHelicopterCP);
    }
    void isSkipNextStopHelicopterCP(bool value) {
        SetFlag(GameComponentsLookup::SkipNextStopHelicopterCP, value);
    }

    // SkipNextStopLookAtCp
    bool isSkipNextStopLookAtCp() const { return HasComponent(GameComponentsLookup::SkipNextStopLookAtCp); }
    void isSkipNextStopLookAtCp(bool value) { SetFlag(GameComponentsLookup::SkipNextStopLookAtCp, value); }

    // SpanwableEnemyType
    SpanwableEnemyTypeComponent& spanwableEnemyType() const {
        return Get<SpanwableEnemyTypeComponent>(GameComponentsLookup::SpanwableEnemyType);
    }
    bool hasSpanwableEnemyType() const { return HasComponent(GameComponentsLookup::SpanwableEnemyType); }
    void AddSpanwableEnemyType(EnemyType newType, float newInitialSpawnDelay, glm::ivec2 newCountRange,
                               glm::vec2 newIntervalRange);
    void ReplaceSpanwableEnemyType(EnemyType newType, float newInitialSpawnDelay, glm::ivec2 newCountRange,
                                   glm::vec2 newIntervalRange);
    void RemoveSpanwableEnemyType() { RemoveComponent(GameComponentsLookup::SpanwableEnemyType); }

    // SpawnCount
    SpawnCountComponent& spawnCount() const {
        return Get<SpawnCountComponent>(GameComponentsLookup::SpawnCount);
    }
    bool hasSpawnCount() const { return HasComponent(GameComponentsLookup::SpawnCount); }
    void AddSpawnCount(int newValue);
    void ReplaceSpawnCount(int newValue);
    void RemoveSpawnCount() { RemoveComponent(GameComponentsLookup::SpawnCount); }

    // SpawnCountMax
    SpawnCountMaxComponent& spawnCountMax() const {
        return Get<SpawnCountMaxComponent>(GameComponentsLookup::SpawnCountMax);
    }
    bool hasSpawnCountMax() const { return HasComponent(GameComponentsLookup::SpawnCountMax); }
    void AddSpawnCountMax(int newValue);
    void ReplaceSpawnCountMax(int newValue);
    void RemoveSpawnCountMax() { RemoveComponent(GameComponentsLookup::SpawnCountMax); }

    // SpawnPointId
    SpawnPointIdComponent& spawnPointId() const {
        return Get<SpawnPointIdComponent>(GameComponentsLookup::SpawnPointId);
    }
    bool hasSpawnPointId() const { return HasComponent(GameComponentsLookup::SpawnPointId); }
    void AddSpawnPointId(const EntityRef<GameEntity>& newInstance);
    void ReplaceSpawnPointId(const EntityRef<GameEntity>& newInstance);
    void RemoveSpawnPointId() { RemoveComponent(GameComponentsLookup::SpawnPointId); }

    // SpawnPointRadius
    SpawnPointRadiusComponent& spawnPointRadius() const {
        return Get<SpawnPointRadiusComponent>(GameComponentsLookup::SpawnPointRadius);
    }
    bool hasSpawnPointRadius() const { return HasComponent(GameComponentsLookup::SpawnPointRadius); }
    void AddSpawnPointRadius(float newValue);
    void ReplaceSpawnPointRadius(float newValue);
    void RemoveSpawnPointRadius() { RemoveComponent(GameComponentsLookup::SpawnPointRadius); }

    // Stage
    bool isStage() const { return HasComponent(GameComponentsLookup::Stage); }
    void isStage(bool value) { SetFlag(GameComponentsLookup::Stage, value); }

    // StageEnemyCount
    StageEnemyCountComponent& stageEnemyCount() const {
        return Get<StageEnemyCountComponent>(GameComponentsLookup::StageEnemyCount);
    }
    bool hasStageEnemyCount() const { return HasComponent(GameComponentsLookup::StageEnemyCount); }
    void AddStageEnemyCount(int newValue);
    void ReplaceStageEnemyCount(int newValue);
    void RemoveStageEnemyCount() { RemoveComponent(GameComponentsLookup::StageEnemyCount); }

    // StageId
    StageIdComponent& stageId() const { return Get<StageIdComponent>(GameComponentsLookup::StageId); }
    bool hasStageId() const { return HasComponent(GameComponentsLookup::StageId); }
    void AddStageId(SceneObjectEntity* newGoe);
    void ReplaceStageId(SceneObjectEntity* newGoe);
    void RemoveStageId() { RemoveComponent(GameComponentsLookup::StageId); }

    // StageKillCount
    StageKillCountComponent& stageKillCount() const {
        return Get<StageKillCountComponent>(GameComponentsLookup::StageKillCount);
    }
    bool hasStageKillCount() const { return HasComponent(GameComponentsLookup::StageKillCount); }
    void AddStageKillCount(int newValue);
    void ReplaceStageKillCount(int newValue);
    void RemoveStageKillCount() { RemoveComponent(GameComponentsLookup::StageKillCount); }

    // StageKillTarget
    StageKillTargetComponent& stageKillTarget() const {
        return Get<StageKillTargetComponent>(GameComponentsLookup::StageKillTarget);
    }
    bool hasStageKillTarget() const { return HasComponent(GameComponentsLookup::StageKillTarget); }
    void AddStageKillTarget(int newValue);
    void ReplaceStageKillTarget(int newValue);
    void RemoveStageKillTarget() { RemoveComponent(GameComponentsLookup::StageKillTarget); }

    // Stages
    StagesComponent& stages() const { return Get<StagesComponent>(GameComponentsLookup::Stages); }
    bool hasStages() const { return HasComponent(GameComponentsLookup::Stages); }
    void AddStages(const std::vector<SceneObjectEntity*>& newGoes);
    void ReplaceStages(const std::vector<SceneObjectEntity*>& newGoes);
    void RemoveStages() { RemoveComponent(GameComponentsLookup::Stages); }

    // Started
    bool isStarted() const { return HasComponent(GameComponentsLookup::Started); }
    void isStarted(bool value) { SetFlag(GameComponentsLookup::Started, value); }

    // StartingSpawnPoint
    bool isStartingSpawnPoint() const { return HasComponent(GameComponentsLookup::StartingSpawnPoint); }
    void isStartingSpawnPoint(bool value) { SetFlag(GameComponentsLookup::StartingSpawnPoint, value); }

    // StartStageHelicoperCP
    bool isStartStageHelicoperCP() const { return HasComponent(GameComponentsLookup::StartStageHelicoperCP); }
    void isStartStageHelicoperCP(bool value) { SetFlag(GameComponentsLookup::StartStageHelicoperCP, value); }

    // StopHelicopterCP
    bool isStopHelicopterCP() const { return HasComponent(GameComponentsLookup::StopHelicopterCP); }
    void isStopHelicopterCP(bool value) { SetFlag(GameComponentsLookup::StopHelicopterCP, value); }

    // StopLookAtCP
    bool isStopLookAtCP() const { return HasComponent(GameComponentsLookup::StopLookAtCP); }
    void isStopLookAtCP(bool value) { SetFlag(GameComponentsLookup::StopLookAtCP, value); }

    // TargetingEnemiesCount
    TargetingEnemiesCountComponent& targetingEnemiesCount() const {
        return Get<TargetingEnemiesCountComponent>(GameComponentsLookup::TargetingEnemiesCount);
    }
    bool hasTargetingEnemiesCount() const {
        return HasComponent(GameComponentsLookup::TargetingEnemiesCount);
    }
    void AddTargetingEnemiesCount(int newValue);
    void ReplaceTargetingEnemiesCount(int newValue);
    void RemoveTargetingEnemiesCount() { RemoveComponent(GameComponentsLookup::TargetingEnemiesCount); }

    // Transform
    TransformComponent& transform() const override {
        return Get<TransformComponent>(GameComponentsLookup::Transform);
    }
    bool hasTransform() const override { return HasComponent(GameComponentsLookup::Transform); }
    void AddTransform(Transform* newInstance) override;
    void ReplaceTransform(Transform* newInstance) override;
    void RemoveTransform() override { RemoveComponent(GameComponentsLookup::Transform); }

    // TurretCannon
    TurretCannonComponent& turretCannon() const {
        return Get<TurretCannonComponent>(GameComponentsLookup::TurretCannon);
    }
    bool hasTurretCannon() const { return HasComponent(GameComponentsLookup::TurretCannon); }
    void AddTurretCannon(Transform* newInstance);
    void ReplaceTurretCannon(Transform* newInstance);
    void RemoveTurretCannon() { RemoveComponent(GameComponentsLookup::TurretCannon); }

    // Turret
    bool isTurret() const { return HasComponent(GameComponentsLookup::Turret); }
    void isTurret(bool value) { SetFlag(GameComponentsLookup::Turret, value); }

    // TurretShoot
    bool isTurretShoot() const { return HasComponent(GameComponentsLookup::TurretShoot); }
    void isTurretShoot(bool value) { SetFlag(GameComponentsLookup::TurretShoot, value); }

    // Underground
    bool isUnderground() const { return HasComponent(GameComponentsLookup::Underground); }
    void isUnderground(bool value) { SetFlag(GameComponentsLookup::Underground, value); }

    // Velocity
    VelocityComponent& velocity() const override {
        return Get<VelocityComponent>(GameComponentsLookup::Velocity);
    }
    bool hasVelocity() const override { return HasComponent(GameComponentsLookup::Velocity); }
    void AddVelocity(glm::vec3 newValue) override;
    void ReplaceVelocity(glm::vec3 newValue) override;
    void RemoveVelocity() override { RemoveComponent(GameComponentsLookup::Velocity); }

    // AttackingListener
    AttackingListenerComponent& attackingListener() const {
        return Get<AttackingListenerComponent>(GameComponentsLookup::AttackingListener);
    }
    bool hasAttackingListener() const { return HasComponent(GameComponentsLookup::AttackingListener); }
    void AddAttackingListener(const std::vector<IAttackingListener*>& newValue);
    void ReplaceAttackingListener(const std::vector<IAttackingListener*>& newValue);
    void RemoveAttackingListener() { RemoveComponent(GameComponentsLookup::AttackingListener); }
    void AddAttackingListener(IAttackingListener* value);
    void RemoveAttackingListener(IAttackingListener* value, bool removeComponentWhenEmpty);

    // AttackingRemovedListener
    AttackingRemovedListenerComponent& attackingRemovedListener() const {
        return Get<AttackingRemovedListenerComponent>(GameComponentsLookup::AttackingRemovedListener);
    }
    bool hasAttackingRemovedListener() const {
        return HasComponent(GameComponentsLookup::AttackingRemovedListener);
    }
    void AddAttackingRemovedListener(const std::vector<IAttackingRemovedListener*>& newValue);
    void ReplaceAttackingRemovedListener(const std::vector<IAttackingRemovedListener*>& newValue);
    void RemoveAttackingRemovedListener() { RemoveComponent(GameComponentsLookup::AttackingRemovedListener); }
    void AddAttackingRemovedListener(IAttackingRemovedListener* value);
    void RemoveAttackingRemovedListener(IAttackingRemovedListener* value, bool removeComponentWhenEmpty);

    // CollectedListener
    CollectedListenerComponent& collectedListener() const {
        return Get<CollectedListenerComponent>(GameComponentsLookup::CollectedListener);
    }
    bool hasCollectedListener() const { return HasComponent(GameComponentsLookup::CollectedListener); }
    void AddCollectedListener(const std::vector<ICollectedListener*>& newValue);
    void ReplaceCollectedListener(const std::vector<ICollectedListener*>& newValue);
    void RemoveCollectedListener() { RemoveComponent(GameComponentsLookup::CollectedListener); }
    void AddCollectedListener(ICollectedListener* value);
    void RemoveCollectedListener(ICollectedListener* value, bool removeComponentWhenEmpty);

    // AnyCurrentSectorListener
    AnyCurrentSectorListenerComponent& anyCurrentSectorListener() const {
        return Get<AnyCurrentSectorListenerComponent>(GameComponentsLookup::AnyCurrentSectorListener);
    }
    bool hasAnyCurrentSectorListener() const {
        return HasComponent(GameComponentsLookup::AnyCurrentSectorListener);
    }
    void AddAnyCurrentSectorListener(const std::vector<IAnyCurrentSectorListener*>& newValue);
    void ReplaceAnyCurrentSectorListener(const std::vector<IAnyCurrentSectorListener*>& newValue);
    void RemoveAnyCurrentSectorListener() { RemoveComponent(GameComponentsLookup::AnyCurrentSectorListener); }
    void AddAnyCurrentSectorListener(IAnyCurrentSectorListener* value);
    void RemoveAnyCurrentSectorListener(IAnyCurrentSectorListener* value, bool removeComponentWhenEmpty);

    // DeadListener
    DeadListenerComponent& deadListener() const {
        return Get<DeadListenerComponent>(GameComponentsLookup::DeadListener);
    }
    bool hasDeadListener() const { return HasComponent(GameComponentsLookup::DeadListener); }
    void AddDeadListener(const std::vector<IDeadListener*>& newValue);
    void ReplaceDeadListener(const std::vector<IDeadListener*>& newValue);
    void RemoveDeadListener() { RemoveComponent(GameComponentsLookup::DeadListener); }
    void AddDeadListener(IDeadListener* value);
    void RemoveDeadListener(IDeadListener* value, bool removeComponentWhenEmpty);

    // EnemyRemovedListener
    EnemyRemovedListenerComponent& enemyRemovedListener() const {
        return Get<EnemyRemovedListenerComponent>(GameComponentsLookup::EnemyRemovedListener);
    }
    bool hasEnemyRemovedListener() const { return HasComponent(GameComponentsLookup::EnemyRemovedListener); }
    void AddEnemyRemovedListener(const std::vector<IEnemyRemovedListener*>& newValue);
    void ReplaceEnemyRemovedListener(const std::vector<IEnemyRemovedListener*>& newValue);
    void RemoveEnemyRemovedListener() { RemoveComponent(GameComponentsLookup::EnemyRemovedListener); }
    void AddEnemyRemovedListener(IEnemyRemovedListener* value);
    void RemoveEnemyRemovedListener(IEnemyRemovedListener* value, bool removeComponentWhenEmpty);

    // AnyEnemySpawnRequestListener
    AnyEnemySpawnRequestListenerComponent& anyEnemySpawnRequestListener() const {
        return Get<AnyEnemySpawnRequestListenerComponent>(GameComponentsLookup::AnyEnemySpawnRequestListener);
    }
    bool hasAnyEnemySpawnRequestListener() const {
        return HasComponent(GameComponentsLookup::AnyEnemySpawnRequestListener);
    }
    void AddAnyEnemySpawnRequestListener(const std::vector<IAnyEnemySpawnRequestListener*>& newValue);
    void ReplaceAnyEnemySpawnRequestListener(const std::vector<IAnyEnemySpawnRequestListener*>& newValue);
    void RemoveAnyEnemySpawnRequestListener() {
        RemoveComponent(GameComponentsLookup::AnyEnemySpawnRequestListener);
    }
    void AddAnyEnemySpawnRequestListener(IAnyEnemySpawnRequestListener* value);
    void RemoveAnyEnemySpawnRequestListener(IAnyEnemySpawnRequestListener* value,
                                            bool removeComponentWhenEmpty);

    // EnemyStepListener
    EnemyStepListenerComponent& enemyStepListener() const {
        return Get<EnemyStepListenerComponent>(GameComponentsLookup::EnemyStepListener);
    }
    bool hasEnemyStepListener() const { return HasComponent(GameComponentsLookup::EnemyStepListener); }
    void AddEnemyStepListener(const std::vector<IEnemyStepListener*>& newValue);
    void ReplaceEnemyStepListener(const std::vector<IEnemyStepListener*>& newValue);
    void RemoveEnemyStepListener() { RemoveComponent(GameComponentsLookup::EnemyStepListener); }
    void AddEnemyStepListener(IEnemyStepListener* value);
    void RemoveEnemyStepListener(IEnemyStepListener* value, bool removeComponentWhenEmpty);

    // LoadShootingListener
    LoadShootingListenerComponent& loadShootingListener() const {
        return Get<LoadShootingListenerComponent>(GameComponentsLookup::LoadShootingListener);
    }
    bool hasLoadShootingListener() const { return HasComponent(GameComponentsLookup::LoadShootingListener); }
    void AddLoadShootingListener(const std::vector<ILoadShootingListener*>& newValue);
    void ReplaceLoadShootingListener(const std::vector<ILoadShootingListener*>& newValue);
    void RemoveLoadShootingListener() { RemoveComponent(GameComponentsLookup::LoadShootingListener); }
    void AddLoadShootingListener(ILoadShootingListener* value);
    void RemoveLoadShootingListener(ILoadShootingListener* value, bool removeComponentWhenEmpty);

    // LoadShootingRemovedListener
    LoadShootingRemovedListenerComponent& loadShootingRemovedListener() const {
        return Get<LoadShootingRemovedListenerComponent>(GameComponentsLookup::LoadShootingRemovedListener);
    }
    bool hasLoadShootingRemovedListener() const {
        return HasComponent(GameComponentsLookup::LoadShootingRemovedListener);
    }
    void AddLoadShootingRemovedListener(const std::vector<ILoadShootingRemovedListener*>& newValue);
    void ReplaceLoadShootingRemovedListener(const std::vector<ILoadShootingRemovedListener*>& newValue);
    void RemoveLoadShootingRemovedListener() {
        RemoveComponent(GameComponentsLookup::LoadShootingRemovedListener);
    }
    void AddLoadShootingRemovedListener(ILoadShootingRemovedListener* value);
    void RemoveLoadShootingRemovedListener(ILoadShootingRemovedListener* value,
                                           bool removeComponentWhenEmpty);

    // AnyLoadShootingListener
    AnyLoadShootingListenerComponent& anyLoadShootingListener() const {
        return Get<AnyLoadShootingListenerComponent>(GameComponentsLookup::AnyLoadShootingListener);
    }
    bool hasAnyLoadShootingListener() const {
        return HasComponent(GameComponentsLookup::AnyLoadShootingListener);
    }
    void AddAnyLoadShootingListener(const std::vector<IAnyLoadShootingListener*>& newValue);
    void ReplaceAnyLoadShootingListener(const std::vector<IAnyLoadShootingListener*>& newValue);
    void RemoveAnyLoadShootingListener() { RemoveComponent(GameComponentsLookup::AnyLoadShootingListener); }
    void AddAnyLoadShootingListener(IAnyLoadShootingListener* value);
    void RemoveAnyLoadShootingListener(IAnyLoadShootingListener* value, bool removeComponentWhenEmpty);

    // AnyLoadShootingRemovedListener
    AnyLoadShootingRemovedListenerComponent& anyLoadShootingRemovedListener() const {
        return Get<AnyLoadShootingRemovedListenerComponent>(
            GameComponentsLookup::AnyLoadShootingRemovedListener);
    }
    bool hasAnyLoadShootingRemovedListener() const {
        return HasComponent(GameComponentsLookup::AnyLoadShootingRemovedListener);
    }
    void AddAnyLoadShootingRemovedListener(const std::vector<IAnyLoadShootingRemovedListener*>& newValue);
    void ReplaceAnyLoadShootingRemovedListener(const std::vector<IAnyLoadShootingRemovedListener*>& newValue);
    void RemoveAnyLoadShootingRemovedListener() {
        RemoveComponent(GameComponentsLookup::AnyLoadShootingRemovedListener);
    }
    void AddAnyLoadShootingRemovedListener(IAnyLoadShootingRemovedListener* value);
    void RemoveAnyLoadShootingRemovedListener(IAnyLoadShootingRemovedListener* value,
                                              bool removeComponentWhenEmpty);

    // MovingListener
    MovingListenerComponent& movingListener() const {
        return Get<MovingListenerComponent>(GameComponentsLookup::MovingListener);
    }
    bool hasMovingListener() const { return HasComponent(GameComponentsLookup::MovingListener); }
    void AddMovingListener(const std::vector<IMovingListener*>& newValue);
    void ReplaceMovingListener(const std::vector<IMovingListener*>& newValue);
    void RemoveMovingListener() { RemoveComponent(GameComponentsLookup::MovingListener); }
    void AddMovingListener(IMovingListener* value);
    void RemoveMovingListener(IMovingListener* value, bool removeComponentWhenEmpty);

    // OverheatedListener
    OverheatedListenerComponent& overheatedListener() const {
        return Get<OverheatedListenerComponent>(GameComponentsLookup::OverheatedListener);
    }
    bool hasOverheatedListener() const { return HasComponent(GameComponentsLookup::OverheatedListener); }
    void AddOverheatedListener(const std::vector<IOverheatedListener*>& newValue);
    void ReplaceOverheatedListener(const std::vector<IOverheatedListener*>& newValue);
    void RemoveOverheatedListener() { RemoveComponent(GameComponentsLookup::OverheatedListener); }
    void AddOverheatedListener(IOverheatedListener* value);
    void RemoveOverheatedListener(IOverheatedListener* value, bool removeComponentWhenEmpty);

    // AnyPausedListener
    AnyPausedListenerComponent& anyPausedListener() const {
        return Get<AnyPausedListenerComponent>(GameComponentsLookup::AnyPausedListener);
    }
    bool hasAnyPausedListener() const { return HasComponent(GameComponentsLookup::AnyPausedListener); }
    void AddAnyPausedListener(const std::vector<IAnyPausedListener*>& newValue);
    void ReplaceAnyPausedListener(const std::vector<IAnyPausedListener*>& newValue);
    void RemoveAnyPausedListener() { RemoveComponent(GameComponentsLookup::AnyPausedListener); }
    void AddAnyPausedListener(IAnyPausedListener* value);
    void RemoveAnyPausedListener(IAnyPausedListener* value, bool removeComponentWhenEmpty);

    // AnyPausedRemovedListener
    AnyPausedRemovedListenerComponent& anyPausedRemovedListener() const {
        return Get<AnyPausedRemovedListenerComponent>(GameComponentsLookup::AnyPausedRemovedListener);
    }
    bool hasAnyPausedRemovedListener() const {
        return HasComponent(GameComponentsLookup::AnyPausedRemovedListener);
    }
    void AddAnyPausedRemovedListener(const std::vector<IAnyPausedRemovedListener*>& newValue);
    void ReplaceAnyPausedRemovedListener(const std::vector<IAnyPausedRemovedListener*>& newValue);
    void RemoveAnyPausedRemovedListener() { RemoveComponent(GameComponentsLookup::AnyPausedRemovedListener); }
    void AddAnyPausedRemovedListener(IAnyPausedRemovedListener* value);
    void RemoveAnyPausedRemovedListener(IAnyPausedRemovedListener* value, bool removeComponentWhenEmpty);

    // ShootingListener
    ShootingListenerComponent& shootingListener() const {
        return Get<ShootingListenerComponent>(GameComponentsLookup::ShootingListener);
    }
    bool hasShootingListener() const { return HasComponent(GameComponentsLookup::ShootingListener); }
    void AddShootingListener(const std::vector<IShootingListener*>& newValue);
    void ReplaceShootingListener(const std::vector<IShootingListener*>& newValue);
    void RemoveShootingListener() { RemoveComponent(GameComponentsLookup::ShootingListener); }
    void AddShootingListener(IShootingListener* value);
    void RemoveShootingListener(IShootingListener* value, bool removeComponentWhenEmpty);

    // AnyShootingListener
    AnyShootingListenerComponent& anyShootingListener() const {
        return Get<AnyShootingListenerComponent>(GameComponentsLookup::AnyShootingListener);
    }
    bool hasAnyShootingListener() const { return HasComponent(GameComponentsLookup::AnyShootingListener); }
    void AddAnyShootingListener(const std::vector<IAnyShootingListener*>& newValue);
    void ReplaceAnyShootingListener(const std::vector<IAnyShootingListener*>& newValue);
    void RemoveAnyShootingListener() { RemoveComponent(GameComponentsLookup::AnyShootingListener); }
    void AddAnyShootingListener(IAnyShootingListener* value);
    void RemoveAnyShootingListener(IAnyShootingListener* value, bool removeComponentWhenEmpty);

    // StartedListener
    StartedListenerComponent& startedListener() const {
        return Get<StartedListenerComponent>(GameComponentsLookup::StartedListener);
    }
    bool hasStartedListener() const { return HasComponent(GameComponentsLookup::StartedListener); }
    void AddStartedListener(const std::vector<IStartedListener*>& newValue);
    void ReplaceStartedListener(const std::vector<IStartedListener*>& newValue);
    void RemoveStartedListener() { RemoveComponent(GameComponentsLookup::StartedListener); }
    void AddStartedListener(IStartedListener* value);
    void RemoveStartedListener(IStartedListener* value, bool removeComponentWhenEmpty);

    // TurretShootListener
    TurretShootListenerComponent& turretShootListener() const {
        return Get<TurretShootListenerComponent>(GameComponentsLookup::TurretShootListener);
    }
    bool hasTurretShootListener() const { return HasComponent(GameComponentsLookup::TurretShootListener); }
    void AddTurretShootListener(const std::vector<ITurretShootListener*>& newValue);
    void ReplaceTurretShootListener(const std::vector<ITurretShootListener*>& newValue);
    void RemoveTurretShootListener() { RemoveComponent(GameComponentsLookup::TurretShootListener); }
    void AddTurretShootListener(ITurretShootListener* value);
    void RemoveTurretShootListener(ITurretShootListener* value, bool removeComponentWhenEmpty);

    // UndergroundListener
    UndergroundListenerComponent& undergroundListener() const {
        return Get<UndergroundListenerComponent>(GameComponentsLookup::UndergroundListener);
    }
    bool hasUndergroundListener() const { return HasComponent(GameComponentsLookup::UndergroundListener); }
    void AddUndergroundListener(const std::vector<IUndergroundListener*>& newValue);
    void ReplaceUndergroundListener(const std::vector<IUndergroundListener*>& newValue);
    void RemoveUndergroundListener() { RemoveComponent(GameComponentsLookup::UndergroundListener); }
    void AddUndergroundListener(IUndergroundListener* value);
    void RemoveUndergroundListener(IUndergroundListener* value, bool removeComponentWhenEmpty);

    // UndergroundRemovedListener
    UndergroundRemovedListenerComponent& undergroundRemovedListener() const {
        return Get<UndergroundRemovedListenerComponent>(GameComponentsLookup::UndergroundRemovedListener);
    }
    bool hasUndergroundRemovedListener() const {
        return HasComponent(GameComponentsLookup::UndergroundRemovedListener);
    }
    void AddUndergroundRemovedListener(const std::vector<IUndergroundRemovedListener*>& newValue);
    void ReplaceUndergroundRemovedListener(const std::vector<IUndergroundRemovedListener*>& newValue);
    void RemoveUndergroundRemovedListener() {
        RemoveComponent(GameComponentsLookup::UndergroundRemovedListener);
    }
    void AddUndergroundRemovedListener(IUndergroundRemovedListener* value);
    void RemoveUndergroundRemovedListener(IUndergroundRemovedListener* value, bool removeComponentWhenEmpty);
};

} // namespace Quillon
