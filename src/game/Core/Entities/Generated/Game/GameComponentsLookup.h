// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include <string>
#include <vector>

namespace Quillon {

// The component slots of the Game context.
struct GameComponentsLookup {
    static constexpr int Timer = 0;
    static constexpr int Active = 1;
    static constexpr int ActiveHelicopterCP = 2;
    static constexpr int ActiveLookAtCP = 3;
    static constexpr int AimPosition = 4;
    static constexpr int AliveEnemiesCount = 5;
    static constexpr int Attacking = 6;
    static constexpr int AttackingEnemiesCount = 7;
    static constexpr int AttackTarget = 8;
    static constexpr int AutoPath = 9;
    static constexpr int BarrelRotation = 10;
    static constexpr int Base = 11;
    static constexpr int Building = 12;
    static constexpr int BuildingDamageBox = 13;
    static constexpr int BuildingEnemyCapacity = 14;
    static constexpr int BuildingId = 15;
    static constexpr int Collected = 16;
    static constexpr int Collectible = 17;
    static constexpr int Collider = 18;
    static constexpr int Completed = 19;
    static constexpr int CurrentPathPoint = 20;
    static constexpr int CurrentSector = 21;
    static constexpr int CurrentStage = 22;
    static constexpr int Damage = 23;
    static constexpr int Dead = 24;
    static constexpr int DefensiveStructure = 25;
    static constexpr int Degradable = 26;
    static constexpr int DegradableMaterial = 27;
    static constexpr int DegradableObject = 28;
    static constexpr int Degraded = 29;
    static constexpr int DeployedEnemyCount = 30;
    static constexpr int DeployedEnemyTimestamp = 31;
    static constexpr int DetectionSphere = 32;
    static constexpr int Elevation = 33;
    static constexpr int EnemiesPerSec = 34;
    static constexpr int Enemy = 35;
    static constexpr int EnemyKind = 36;
    static constexpr int EnemySpeedFactor = 37;
    static constexpr int EnemyDestinationRequest = 38;
    static constexpr int EnemyNavPathRequest = 39;
    static constexpr int EnemyPath = 40;
    static constexpr int EnemyPathId = 41;
    static constexpr int EnemyPathPoint = 42;
    static constexpr int EnemyPaths = 43;
    static constexpr int EnemySpawnPoint = 44;
    static constexpr int EnemySpawnPoints = 45;
    static constexpr int EnemySpawnPointSpawnableTypes = 46;
    static constexpr int EnemySpawnRequest = 47;
    static constexpr int EnemyStep = 48;
    static constexpr int EnemyTypeSpawnRequest = 49;
    static constexpr int Explosive = 50;
    static constexpr int ExplosiveForce = 51;
    static constexpr int ExplosiveRadius = 52;
    static constexpr int GameBoard = 53;
    static constexpr int SceneObject = 54;
    static constexpr int GunPoint = 55;
    static constexpr int Health = 56;
    static constexpr int HeatCapacity = 57;
    static constexpr int Heat = 58;
    static constexpr int HelicopterPath = 59;
    static constexpr int HelicopterPathId = 60;
    static constexpr int Hideout = 61;
    static constexpr int HitExplosion = 62;
    static constexpr int LevelLength = 63;
    static constexpr int LoadShooting = 64;
    static constexpr int MaxHealth = 65;
    static constexpr int Moving = 66;
    static constexpr int NavAgent = 67;
    static constexpr int NavPath = 68;
    static constexpr int NavPathGenerator = 69;
    static constexpr int NavPathPending = 70;
    static constexpr int NextPathRequest = 71;
    static constexpr int NextSectorRequest = 72;
    static constexpr int NextStageRequest = 73;
    static constexpr int Overheated = 74;
    static constexpr int Paused = 75;
    static constexpr int Player = 76;
    static constexpr int PlayerLookAt = 77;
    static constexpr int Position = 78;
    static constexpr int PreviousPosition = 79;
    static constexpr int Reached = 80;
    static constexpr int Resource = 81;
    static constexpr int RetractNavPathRequest = 82;
    static constexpr int RigidBody = 83;
    static constexpr int Rotation = 84;
    static constexpr int Safe = 85;
    static constexpr int SectorActivator = 86;
    static constexpr int SectorAliveHideouts = 87;
    static constexpr int Sector = 88;
    static constexpr int SectorDefensiveStructures = 89;
    static constexpr int SectorHideouts = 90;
    static constexpr int SectorId = 91;
    static constexpr int SectorLookAt = 92;
    static constexpr int SectorsOrder = 93;
    static constexpr int Shootable = 94;
    static constexpr int ShootableId = 95;
    static constexpr int Shoot = 96;
    static constexpr int Shooting = 97;
    static constexpr int ShootTimestamp = 98;
    static constexpr int SkipNextStopHelicopterCP = 99;
    static constexpr int SkipNextStopLookAtCp = 100;
    static constexpr int SpanwableEnemyType = 101;
    static constexpr int SpawnCount = 102;
    static constexpr int SpawnCountMax = 103;
    static constexpr int SpawnPointId = 104;
    static constexpr int SpawnPointRadius = 105;
    static constexpr int Stage = 106;
    static constexpr int StageEnemyCount = 107;
    static constexpr int StageId = 108;
    static constexpr int StageKillCount = 109;
    static constexpr int StageKillTarget = 110;
    static constexpr int Stages = 111;
    static constexpr int Started = 112;
    static constexpr int StartingSpawnPoint = 113;
    static constexpr int StartStageHelicoperCP = 114;
    static constexpr int StopHelicopterCP = 115;
    static constexpr int StopLookAtCP = 116;
    static constexpr int TargetingEnemiesCount = 117;
    static constexpr int Transform = 118;
    static constexpr int TurretCannon = 119;
    static constexpr int Turret = 120;
    static constexpr int TurretShoot = 121;
    static constexpr int Underground = 122;
    static constexpr int Velocity = 123;
    static constexpr int AttackingListener = 124;
    static constexpr int AttackingRemovedListener = 125;
    static constexpr int CollectedListener = 126;
    static constexpr int AnyCurrentSectorListener = 127;
    static constexpr int DeadListener = 128;
    static constexpr int EnemyRemovedListener = 129;
    static constexpr int AnyEnemySpawnRequestListener = 130;
    static constexpr int EnemyStepListener = 131;
    static constexpr int LoadShootingListener = 132;
    static constexpr int LoadShootingRemovedListener = 133;
    static constexpr int AnyLoadShootingListener = 134;
    static constexpr int AnyLoadShootingRemovedListener = 135;
    static constexpr int MovingListener = 136;
    static constexpr int OverheatedListener = 137;
    static constexpr int AnyPausedListener = 138;
    static constexpr int AnyPausedRemovedListener = 139;
    static constexpr int ShootingListener = 140;
    static constexpr int AnyShootingListener = 141;
    static constexpr int StartedListener = 142;
    static constexpr int TurretShootListener = 143;
    static constexpr int UndergroundListener = 144;
    static constexpr int UndergroundRemovedListener = 145;

    static constexpr int TotalComponents = 146;

    // "GameState", in slot order.
    static const std::vector<std::string>& componentNames();
    // "Quillon.GameStateComponent", in slot order.
    static const std::vector<std::string>& componentTypes();
};

} // namespace Quillon
