// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Game/GameMatcher.h"

#include "game/Core/Entities/Generated/Game/GameComponentsLookup.h"

namespace Quillon {

namespace {
Matcher WithGameNames(Matcher matcher) {
    matcher.SetComponentNames(&GameComponentsLookup::componentNames());
    return matcher;
}
} // namespace

const Matcher& GameMatcher::Timer() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Timer}));
    return matcher;
}

const Matcher& GameMatcher::Active() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Active}));
    return matcher;
}

const Matcher& GameMatcher::ActiveHelicopterCP() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::ActiveHelicopterCP}));
    return matcher;
}

const Matcher& GameMatcher::ActiveLookAtCP() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::ActiveLookAtCP}));
    return matcher;
}

const Matcher& GameMatcher::AimPosition() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::AimPosition}));
    return matcher;
}

const Matcher& GameMatcher::AliveEnemiesCount() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::AliveEnemiesCount}));
    return matcher;
}

const Matcher& GameMatcher::Attacking() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Attacking}));
    return matcher;
}

const Matcher& GameMatcher::AttackingEnemiesCount() {
    static const Matcher matcher =
        WithGameNames(Matcher::AllOf({GameComponentsLookup::AttackingEnemiesCount}));
    return matcher;
}

const Matcher& GameMatcher::AttackTarget() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::AttackTarget}));
    return matcher;
}

const Matcher& GameMatcher::AuthoredPosition() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::AuthoredPosition}));
    return matcher;
}

const Matcher& GameMatcher::AutoPath() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::AutoPath}));
    return matcher;
}

const Matcher& GameMatcher::BarrelRotation() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::BarrelRotation}));
    return matcher;
}

const Matcher& GameMatcher::Base() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Base}));
    return matcher;
}

const Matcher& GameMatcher::Building() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Building}));
    return matcher;
}

const Matcher& GameMatcher::BuildingDamageBox() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::BuildingDamageBox}));
    return matcher;
}

const Matcher& GameMatcher::BuildingEnemyCapacity() {
    static const Matcher matcher =
        WithGameNames(Matcher::AllOf({GameComponentsLookup::BuildingEnemyCapacity}));
    return matcher;
}

const Matcher& GameMatcher::BuildingId() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::BuildingId}));
    return matcher;
}

const Matcher& GameMatcher::Collected() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Collected}));
    return matcher;
}

const Matcher& GameMatcher::Collectible() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Collectible}));
    return matcher;
}

const Matcher& GameMatcher::Collider() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Collider}));
    return matcher;
}

const Matcher& GameMatcher::Completed() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Completed}));
    return matcher;
}

const Matcher& GameMatcher::CurrentPathPoint() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::CurrentPathPoint}));
    return matcher;
}

const Matcher& GameMatcher::CurrentSector() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::CurrentSector}));
    return matcher;
}

const Matcher& GameMatcher::CurrentStage() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::CurrentStage}));
    return matcher;
}

const Matcher& GameMatcher::Damage() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Damage}));
    return matcher;
}

const Matcher& GameMatcher::Dead() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Dead}));
    return matcher;
}

const Matcher& GameMatcher::DefensiveStructure() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::DefensiveStructure}));
    return matcher;
}

const Matcher& GameMatcher::Degradable() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Degradable}));
    return matcher;
}

const Matcher& GameMatcher::DegradableMaterial() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::DegradableMaterial}));
    return matcher;
}

const Matcher& GameMatcher::DegradableObject() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::DegradableObject}));
    return matcher;
}

const Matcher& GameMatcher::Degraded() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Degraded}));
    return matcher;
}

const Matcher& GameMatcher::DeployedEnemyCount() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::DeployedEnemyCount}));
    return matcher;
}

const Matcher& GameMatcher::DeployedEnemyTimestamp() {
    static const Matcher matcher =
        WithGameNames(Matcher::AllOf({GameComponentsLookup::DeployedEnemyTimestamp}));
    return matcher;
}

const Matcher& GameMatcher::DetectionSphere() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::DetectionSphere}));
    return matcher;
}

const Matcher& GameMatcher::Elevation() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Elevation}));
    return matcher;
}

const Matcher& GameMatcher::EnemiesPerSec() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::EnemiesPerSec}));
    return matcher;
}

const Matcher& GameMatcher::Enemy() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Enemy}));
    return matcher;
}

const Matcher& GameMatcher::EnemyKind() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::EnemyKind}));
    return matcher;
}

const Matcher& GameMatcher::EnemySpeedFactor() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::EnemySpeedFactor}));
    return matcher;
}

const Matcher& GameMatcher::EnemyDestinationRequest() {
    static const Matcher matcher =
        WithGameNames(Matcher::AllOf({GameComponentsLookup::EnemyDestinationRequest}));
    return matcher;
}

const Matcher& GameMatcher::EnemyNavPathRequest() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::EnemyNavPathRequest}));
    return matcher;
}

const Matcher& GameMatcher::EnemyPath() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::EnemyPath}));
    return matcher;
}

const Matcher& GameMatcher::EnemyPathId() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::EnemyPathId}));
    return matcher;
}

const Matcher& GameMatcher::EnemyPathPoint() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::EnemyPathPoint}));
    return matcher;
}

const Matcher& GameMatcher::EnemyPaths() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::EnemyPaths}));
    return matcher;
}

const Matcher& GameMatcher::EnemySpawnPoint() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::EnemySpawnPoint}));
    return matcher;
}

const Matcher& GameMatcher::EnemySpawnPoints() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::EnemySpawnPoints}));
    return matcher;
}

const Matcher& GameMatcher::EnemySpawnPointSpawnableTypes() {
    static const Matcher matcher =
        WithGameNames(Matcher::AllOf({GameComponentsLookup::EnemySpawnPointSpawnableTypes}));
    return matcher;
}

const Matcher& GameMatcher::EnemySpawnRequest() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::EnemySpawnRequest}));
    return matcher;
}

const Matcher& GameMatcher::EnemyStep() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::EnemyStep}));
    return matcher;
}

const Matcher& GameMatcher::EnemyTypeSpawnRequest() {
    static const Matcher matcher =
        WithGameNames(Matcher::AllOf({GameComponentsLookup::EnemyTypeSpawnRequest}));
    return matcher;
}

const Matcher& GameMatcher::Explosive() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Explosive}));
    return matcher;
}

const Matcher& GameMatcher::ExplosiveForce() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::ExplosiveForce}));
    return matcher;
}

const Matcher& GameMatcher::ExplosiveRadius() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::ExplosiveRadius}));
    return matcher;
}

const Matcher& GameMatcher::GameBoard() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::GameBoard}));
    return matcher;
}

const Matcher& GameMatcher::SceneObject() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::SceneObject}));
    return matcher;
}

const Matcher& GameMatcher::GunPoint() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::GunPoint}));
    return matcher;
}

const Matcher& GameMatcher::Health() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Health}));
    return matcher;
}

const Matcher& GameMatcher::HeatCapacity() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::HeatCapacity}));
    return matcher;
}

const Matcher& GameMatcher::Heat() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Heat}));
    return matcher;
}

const Matcher& GameMatcher::HelicopterPath() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::HelicopterPath}));
    return matcher;
}

const Matcher& GameMatcher::HelicopterPathId() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::HelicopterPathId}));
    return matcher;
}

const Matcher& GameMatcher::Hideout() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Hideout}));
    return matcher;
}

const Matcher& GameMatcher::HitExplosion() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::HitExplosion}));
    return matcher;
}

const Matcher& GameMatcher::LevelLength() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::LevelLength}));
    return matcher;
}

const Matcher& GameMatcher::LoadShooting() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::LoadShooting}));
    return matcher;
}

const Matcher& GameMatcher::MaxHealth() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::MaxHealth}));
    return matcher;
}

const Matcher& GameMatcher::Moving() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Moving}));
    return matcher;
}

const Matcher& GameMatcher::NavAgent() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::NavAgent}));
    return matcher;
}

const Matcher& GameMatcher::NavPath() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::NavPath}));
    return matcher;
}

const Matcher& GameMatcher::NavPathGenerator() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::NavPathGenerator}));
    return matcher;
}

const Matcher& GameMatcher::NavPathPending() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::NavPathPending}));
    return matcher;
}

const Matcher& GameMatcher::NextPathRequest() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::NextPathRequest}));
    return matcher;
}

const Matcher& GameMatcher::NextSectorRequest() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::NextSectorRequest}));
    return matcher;
}

const Matcher& GameMatcher::NextStageRequest() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::NextStageRequest}));
    return matcher;
}

const Matcher& GameMatcher::Overheated() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Overheated}));
    return matcher;
}

const Matcher& GameMatcher::Paused() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Paused}));
    return matcher;
}

const Matcher& GameMatcher::Player() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Player}));
    return matcher;
}

const Matcher& GameMatcher::PlayerLookAt() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::PlayerLookAt}));
    return matcher;
}

const Matcher& GameMatcher::Position() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Position}));
    return matcher;
}

const Matcher& GameMatcher::PreviousPosition() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::PreviousPosition}));
    return matcher;
}

const Matcher& GameMatcher::Reached() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Reached}));
    return matcher;
}

const Matcher& GameMatcher::Resource() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Resource}));
    return matcher;
}

const Matcher& GameMatcher::RetractNavPathRequest() {
    static const Matcher matcher =
        WithGameNames(Matcher::AllOf({GameComponentsLookup::RetractNavPathRequest}));
    return matcher;
}

const Matcher& GameMatcher::RigidBody() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::RigidBody}));
    return matcher;
}

const Matcher& GameMatcher::Rotation() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Rotation}));
    return matcher;
}

const Matcher& GameMatcher::Safe() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Safe}));
    return matcher;
}

const Matcher& GameMatcher::SectorActivator() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::SectorActivator}));
    return matcher;
}

const Matcher& GameMatcher::SectorAliveHideouts() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::SectorAliveHideouts}));
    return matcher;
}

const Matcher& GameMatcher::Sector() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Sector}));
    return matcher;
}

const Matcher& GameMatcher::SectorDefensiveStructures() {
    static const Matcher matcher =
        WithGameNames(Matcher::AllOf({GameComponentsLookup::SectorDefensiveStructures}));
    return matcher;
}

const Matcher& GameMatcher::SectorHideouts() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::SectorHideouts}));
    return matcher;
}

const Matcher& GameMatcher::SectorId() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::SectorId}));
    return matcher;
}

const Matcher& GameMatcher::SectorLookAt() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::SectorLookAt}));
    return matcher;
}

const Matcher& GameMatcher::SectorsOrder() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::SectorsOrder}));
    return matcher;
}

const Matcher& GameMatcher::Shootable() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Shootable}));
    return matcher;
}

const Matcher& GameMatcher::ShootableId() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::ShootableId}));
    return matcher;
}

const Matcher& GameMatcher::Shoot() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Shoot}));
    return matcher;
}

const Matcher& GameMatcher::Shooting() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Shooting}));
    return matcher;
}

const Matcher& GameMatcher::ShootTimestamp() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::ShootTimestamp}));
    return matcher;
}

const Matcher& GameMatcher::SkipNextStopHelicopterCP() {
    static const Matcher matcher =
        WithGameNames(Matcher::AllOf({GameComponentsLookup::SkipNextStopHelicopterCP}));
    return matcher;
}

const Matcher& GameMatcher::SkipNextStopLookAtCp() {
    static const Matcher matcher =
        WithGameNames(Matcher::AllOf({GameComponentsLookup::SkipNextStopLookAtCp}));
    return matcher;
}

const Matcher& GameMatcher::SpanwableEnemyType() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::SpanwableEnemyType}));
    return matcher;
}

const Matcher& GameMatcher::SpawnCount() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::SpawnCount}));
    return matcher;
}

const Matcher& GameMatcher::SpawnCountMax() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::SpawnCountMax}));
    return matcher;
}

const Matcher& GameMatcher::SpawnPointId() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::SpawnPointId}));
    return matcher;
}

const Matcher& GameMatcher::SpawnPointRadius() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::SpawnPointRadius}));
    return matcher;
}

const Matcher& GameMatcher::Stage() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Stage}));
    return matcher;
}

const Matcher& GameMatcher::StageEnemyCount() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::StageEnemyCount}));
    return matcher;
}

const Matcher& GameMatcher::StageId() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::StageId}));
    return matcher;
}

const Matcher& GameMatcher::StageKillCount() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::StageKillCount}));
    return matcher;
}

const Matcher& GameMatcher::StageKillTarget() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::StageKillTarget}));
    return matcher;
}

const Matcher& GameMatcher::Stages() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Stages}));
    return matcher;
}

const Matcher& GameMatcher::Started() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Started}));
    return matcher;
}

const Matcher& GameMatcher::StartingSpawnPoint() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::StartingSpawnPoint}));
    return matcher;
}

const Matcher& GameMatcher::StartStageHelicoperCP() {
    static const Matcher matcher =
        WithGameNames(Matcher::AllOf({GameComponentsLookup::StartStageHelicoperCP}));
    return matcher;
}

const Matcher& GameMatcher::StopHelicopterCP() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::StopHelicopterCP}));
    return matcher;
}

const Matcher& GameMatcher::StopLookAtCP() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::StopLookAtCP}));
    return matcher;
}

const Matcher& GameMatcher::TargetingEnemiesCount() {
    static const Matcher matcher =
        WithGameNames(Matcher::AllOf({GameComponentsLookup::TargetingEnemiesCount}));
    return matcher;
}

const Matcher& GameMatcher::Transform() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Transform}));
    return matcher;
}

const Matcher& GameMatcher::TurretCannon() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::TurretCannon}));
    return matcher;
}

const Matcher& GameMatcher::Turret() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Turret}));
    return matcher;
}

const Matcher& GameMatcher::TurretShoot() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::TurretShoot}));
    return matcher;
}

const Matcher& GameMatcher::Underground() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Underground}));
    return matcher;
}

const Matcher& GameMatcher::Velocity() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::Velocity}));
    return matcher;
}

const Matcher& GameMatcher::AttackingListener() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::AttackingListener}));
    return matcher;
}

const Matcher& GameMatcher::AttackingRemovedListener() {
    static const Matcher matcher =
        WithGameNames(Matcher::AllOf({GameComponentsLookup::AttackingRemovedListener}));
    return matcher;
}

const Matcher& GameMatcher::CollectedListener() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::CollectedListener}));
    return matcher;
}

const Matcher& GameMatcher::AnyCurrentSectorListener() {
    static const Matcher matcher =
        WithGameNames(Matcher::AllOf({GameComponentsLookup::AnyCurrentSectorListener}));
    return matcher;
}

const Matcher& GameMatcher::DeadListener() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::DeadListener}));
    return matcher;
}

const Matcher& GameMatcher::EnemyRemovedListener() {
    static const Matcher matcher =
        WithGameNames(Matcher::AllOf({GameComponentsLookup::EnemyRemovedListener}));
    return matcher;
}

const Matcher& GameMatcher::AnyEnemySpawnRequestListener() {
    static const Matcher matcher =
        WithGameNames(Matcher::AllOf({GameComponentsLookup::AnyEnemySpawnRequestListener}));
    return matcher;
}

const Matcher& GameMatcher::EnemyStepListener() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::EnemyStepListener}));
    return matcher;
}

const Matcher& GameMatcher::LoadShootingListener() {
    static const Matcher matcher =
        WithGameNames(Matcher::AllOf({GameComponentsLookup::LoadShootingListener}));
    return matcher;
}

const Matcher& GameMatcher::LoadShootingRemovedListener() {
    static const Matcher matcher =
        WithGameNames(Matcher::AllOf({GameComponentsLookup::LoadShootingRemovedListener}));
    return matcher;
}

const Matcher& GameMatcher::AnyLoadShootingListener() {
    static const Matcher matcher =
        WithGameNames(Matcher::AllOf({GameComponentsLookup::AnyLoadShootingListener}));
    return matcher;
}

const Matcher& GameMatcher::AnyLoadShootingRemovedListener() {
    static const Matcher matcher =
        WithGameNames(Matcher::AllOf({GameComponentsLookup::AnyLoadShootingRemovedListener}));
    return matcher;
}

const Matcher& GameMatcher::MovingListener() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::MovingListener}));
    return matcher;
}

const Matcher& GameMatcher::OverheatedListener() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::OverheatedListener}));
    return matcher;
}

const Matcher& GameMatcher::AnyPausedListener() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::AnyPausedListener}));
    return matcher;
}

const Matcher& GameMatcher::AnyPausedRemovedListener() {
    static const Matcher matcher =
        WithGameNames(Matcher::AllOf({GameComponentsLookup::AnyPausedRemovedListener}));
    return matcher;
}

const Matcher& GameMatcher::ShootingListener() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::ShootingListener}));
    return matcher;
}

const Matcher& GameMatcher::AnyShootingListener() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::AnyShootingListener}));
    return matcher;
}

const Matcher& GameMatcher::StartedListener() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::StartedListener}));
    return matcher;
}

const Matcher& GameMatcher::TurretShootListener() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::TurretShootListener}));
    return matcher;
}

const Matcher& GameMatcher::UndergroundListener() {
    static const Matcher matcher = WithGameNames(Matcher::AllOf({GameComponentsLookup::UndergroundListener}));
    return matcher;
}

const Matcher& GameMatcher::UndergroundRemovedListener() {
    static const Matcher matcher =
        WithGameNames(Matcher::AllOf({GameComponentsLookup::UndergroundRemovedListener}));
    return matcher;
}

Matcher GameMatcher::AllOf(std::initializer_list<int> indices) {
    return WithGameNames(Matcher::AllOf(indices));
}

Matcher GameMatcher::AllOf(std::initializer_list<Matcher> matchers) {
    return WithGameNames(Matcher::AllOf(matchers));
}

Matcher GameMatcher::AnyOf(std::initializer_list<int> indices) {
    return WithGameNames(Matcher::AnyOf(indices));
}

Matcher GameMatcher::AnyOf(std::initializer_list<Matcher> matchers) {
    return WithGameNames(Matcher::AnyOf(matchers));
}

} // namespace Quillon
