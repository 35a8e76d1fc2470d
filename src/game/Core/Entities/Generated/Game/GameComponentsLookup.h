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
    static constexpr int EnemyDestinationRequest = 37;
    static constexpr int EnemyNavPathRequest = 38;
    static constexpr int EnemyPath = 39;
    static constexpr int EnemyPathId = 40;
    static constexpr int EnemyPathPoint = 41;
    static constexpr int EnemyPaths = 42;
    static constexpr int EnemySpawnPoint = 43;
    static constexpr int EnemySpawnPoints = 44;
    static constexpr int EnemySpawnPointSpawnableTypes = 45;
    static constexpr int EnemySpawnRequest = 46;
    static constexpr int EnemyStep = 47;
    static constexpr int EnemyTypeSpawnRequest = 48;
    static constexpr int Explosive = 49;
    static constexpr int ExplosiveForce = 50;
    static constexpr int ExplosiveRadius = 51;
    static constexpr int GameBoard = 52;
    static constexpr int SceneObject = 53;
    static constexpr int GunPoint = 54;
    static constexpr int Health = 55;
    static constexpr int HeatCapacity = 56;
    static constexpr int Heat = 57;
    static constexpr int HelicopterPath = 58;
    static constexpr int HelicopterPathId = 59;
    static constexpr int Hideout = 60;
    static constexpr int HitExplosion = 61;
    static constexpr int LevelLength = 62;
    static constexpr int LoadShooting = 63;
    static constexpr int MaxHealth = 64;
    static constexpr int Moving = 65;
    static constexpr int NavAgent = 66;
    static constexpr int NavPath = 67;
    static constexpr int NavPathGenerator = 68;
    static constexpr int NavPathPending = 69;
    static constexpr int NextPathRequest = 70;
    static constexpr int NextSectorRequest = 71;
    static constexpr int NextStageRequest = 72;
    static constexpr int Overheated = 73;
    static constexpr int Paused = 74;
    static constexpr int Player = 75;
    static constexpr int PlayerLookAt = 76;
    static constexpr int Position = 77;
    static constexpr int PreviousPosition = 78;
    static constexpr int Reached = 79;
    static constexpr int Resource = 80;
    static constexpr int RetractNavPathRequest = 81;
    static constexpr int RigidBody = 82;
    static constexpr int Rotation = 83;
    static constexpr int Safe = 84;
    static constexpr int SectorActivator = 85;
    static constexpr int SectorAliveHideouts = 86;
    static constexpr int Sector = 87;
    static constexpr int SectorDefensiveStructures = 88;
    static constexpr int SectorHideouts = 89;
    static constexpr int SectorId = 90;
    static constexpr int SectorLookAt = 91;
    static constexpr int SectorsOrder = 92;
    static constexpr int Shootable = 93;
    static constexpr int ShootableId = 94;
    static constexpr int Shoot = 95;
    static constexpr int Shooting = 96;
    static constexpr int ShootTimestamp = 97;
    static constexpr int SkipNextStopHelicopterCP = 98;
    static constexpr int SkipNextStopLookAtCp = 99;
    static constexpr int SpanwableEnemyType = 100;
    static constexpr int SpawnCount = 101;
    static constexpr int SpawnCountMax = 102;
    static constexpr int SpawnPointId = 103;
    static constexpr int SpawnPointRadius = 104;
    static constexpr int Stage = 105;
    static constexpr int StageEnemyCount = 106;
    static constexpr int StageId = 107;
    static constexpr int StageKillCount = 108;
    static constexpr int StageKillTarget = 109;
    static constexpr int Stages = 110;
    static constexpr int Started = 111;
    static constexpr int StartingSpawnPoint = 112;
    static constexpr int StartStageHelicoperCP = 113;
    static constexpr int StopHelicopterCP = 114;
    static constexpr int StopLookAtCP = 115;
    static constexpr int TargetingEnemiesCount = 116;
    static constexpr int Transform = 117;
    static constexpr int TurretCannon = 118;
    static constexpr int Turret = 119;
    static constexpr int TurretShoot = 120;
    static constexpr int Underground = 121;
    static constexpr int Velocity = 122;
    static constexpr int AttackingListener = 123;
    static constexpr int AttackingRemovedListener = 124;
    static constexpr int CollectedListener = 125;
    static constexpr int AnyCurrentSectorListener = 126;
    static constexpr int DeadListener = 127;
    static constexpr int EnemyRemovedListener = 128;
    static constexpr int AnyEnemySpawnRequestListener = 129;
    static constexpr int EnemyStepListener = 130;
    static constexpr int LoadShootingListener = 131;
    static constexpr int LoadShootingRemovedListener = 132;
    static constexpr int AnyLoadShootingListener = 133;
    static constexpr int AnyLoadShootingRemovedListener = 134;
    static constexpr int MovingListener = 135;
    static constexpr int OverheatedListener = 136;
    static constexpr int AnyPausedListener = 137;
    static constexpr int AnyPausedRemovedListener = 138;
    static constexpr int ShootingListener = 139;
    static constexpr int AnyShootingListener = 140;
    static constexpr int StartedListener = 141;
    static constexpr int TurretShootListener = 142;
    static constexpr int UndergroundListener = 143;
    static constexpr int UndergroundRemovedListener = 144;

    static constexpr int TotalComponents = 145;

    // "GameState", in slot order.
    static const std::vector<std::string>& componentNames();
    // "Quillon.GameStateComponent", in slot order.
    static const std::vector<std::string>& componentTypes();
};

} // namespace Quillon
