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
    static constexpr int AuthoredPosition = 9;
    static constexpr int AutoPath = 10;
    static constexpr int BarrelRotation = 11;
    static constexpr int Base = 12;
    static constexpr int Building = 13;
    static constexpr int BuildingDamageBox = 14;
    static constexpr int BuildingEnemyCapacity = 15;
    static constexpr int BuildingId = 16;
    static constexpr int Collected = 17;
    static constexpr int Collectible = 18;
    static constexpr int Collider = 19;
    static constexpr int Completed = 20;
    static constexpr int CurrentPathPoint = 21;
    static constexpr int CurrentSector = 22;
    static constexpr int CurrentStage = 23;
    static constexpr int Damage = 24;
    static constexpr int Dead = 25;
    static constexpr int DefensiveStructure = 26;
    static constexpr int Degradable = 27;
    static constexpr int DegradableMaterial = 28;
    static constexpr int DegradableObject = 29;
    static constexpr int Degraded = 30;
    static constexpr int DeployedEnemyCount = 31;
    static constexpr int DeployedEnemyTimestamp = 32;
    static constexpr int DetectionSphere = 33;
    static constexpr int Elevation = 34;
    static constexpr int EnemiesPerSec = 35;
    static constexpr int Enemy = 36;
    static constexpr int EnemyKind = 37;
    static constexpr int EnemySpeedFactor = 38;
    static constexpr int EnemyDestinationRequest = 39;
    static constexpr int EnemyNavPathRequest = 40;
    static constexpr int EnemyPath = 41;
    static constexpr int EnemyPathId = 42;
    static constexpr int EnemyPathPoint = 43;
    static constexpr int EnemyPaths = 44;
    static constexpr int EnemySpawnPoint = 45;
    static constexpr int EnemySpawnPoints = 46;
    static constexpr int EnemySpawnPointSpawnableTypes = 47;
    static constexpr int EnemySpawnRequest = 48;
    static constexpr int EnemyStep = 49;
    static constexpr int EnemyTypeSpawnRequest = 50;
    static constexpr int Explosive = 51;
    static constexpr int ExplosiveForce = 52;
    static constexpr int ExplosiveRadius = 53;
    static constexpr int GameBoard = 54;
    static constexpr int SceneObject = 55;
    static constexpr int GunPoint = 56;
    static constexpr int Health = 57;
    static constexpr int HeatCapacity = 58;
    static constexpr int Heat = 59;
    static constexpr int HelicopterPath = 60;
    static constexpr int HelicopterPathId = 61;
    static constexpr int Hideout = 62;
    static constexpr int HitExplosion = 63;
    static constexpr int LevelLength = 64;
    static constexpr int LoadShooting = 65;
    static constexpr int MaxHealth = 66;
    static constexpr int Moving = 67;
    static constexpr int NavAgent = 68;
    static constexpr int NavPath = 69;
    static constexpr int NavPathGenerator = 70;
    static constexpr int NavPathPending = 71;
    static constexpr int NextPathRequest = 72;
    static constexpr int NextSectorRequest = 73;
    static constexpr int NextStageRequest = 74;
    static constexpr int Overheated = 75;
    static constexpr int Paused = 76;
    static constexpr int Player = 77;
    static constexpr int PlayerLookAt = 78;
    static constexpr int Position = 79;
    static constexpr int PreviousPosition = 80;
    static constexpr int Reached = 81;
    static constexpr int Resource = 82;
    static constexpr int RetractNavPathRequest = 83;
    static constexpr int RigidBody = 84;
    static constexpr int Rotation = 85;
    static constexpr int Safe = 86;
    static constexpr int SectorActivator = 87;
    static constexpr int SectorAliveHideouts = 88;
    static constexpr int Sector = 89;
    static constexpr int SectorDefensiveStructures = 90;
    static constexpr int SectorHideouts = 91;
    static constexpr int SectorId = 92;
    static constexpr int SectorLookAt = 93;
    static constexpr int SectorsOrder = 94;
    static constexpr int Shootable = 95;
    static constexpr int ShootableId = 96;
    static constexpr int Shoot = 97;
    static constexpr int Shooting = 98;
    static constexpr int ShootTimestamp = 99;
    static constexpr int SkipNextStopHelicopterCP = 100;
    static constexpr int SkipNextStopLookAtCp = 101;
    static constexpr int SpanwableEnemyType = 102;
    static constexpr int SpawnCount = 103;
    static constexpr int SpawnCountMax = 104;
    static constexpr int SpawnPointId = 105;
    static constexpr int SpawnPointRadius = 106;
    static constexpr int Stage = 107;
    static constexpr int StageEnemyCount = 108;
    static constexpr int StageId = 109;
    static constexpr int StageKillCount = 110;
    static constexpr int StageKillTarget = 111;
    static constexpr int Stages = 112;
    static constexpr int Started = 113;
    static constexpr int StartingSpawnPoint = 114;
    static constexpr int StartStageHelicoperCP = 115;
    static constexpr int StopHelicopterCP = 116;
    static constexpr int StopLookAtCP = 117;
    static constexpr int TargetingEnemiesCount = 118;
    static constexpr int Transform = 119;
    static constexpr int TurretCannon = 120;
    static constexpr int Turret = 121;
    static constexpr int TurretShoot = 122;
    static constexpr int Underground = 123;
    static constexpr int Velocity = 124;
    static constexpr int AttackingListener = 125;
    static constexpr int AttackingRemovedListener = 126;
    static constexpr int CollectedListener = 127;
    static constexpr int AnyCurrentSectorListener = 128;
    static constexpr int DeadListener = 129;
    static constexpr int EnemyRemovedListener = 130;
    static constexpr int AnyEnemySpawnRequestListener = 131;
    static constexpr int EnemyStepListener = 132;
    static constexpr int LoadShootingListener = 133;
    static constexpr int LoadShootingRemovedListener = 134;
    static constexpr int AnyLoadShootingListener = 135;
    static constexpr int AnyLoadShootingRemovedListener = 136;
    static constexpr int MovingListener = 137;
    static constexpr int OverheatedListener = 138;
    static constexpr int AnyPausedListener = 139;
    static constexpr int AnyPausedRemovedListener = 140;
    static constexpr int ShootingListener = 141;
    static constexpr int AnyShootingListener = 142;
    static constexpr int StartedListener = 143;
    static constexpr int TurretShootListener = 144;
    static constexpr int UndergroundListener = 145;
    static constexpr int UndergroundRemovedListener = 146;

    static constexpr int TotalComponents = 147;

    // "GameState", in slot order.
    static const std::vector<std::string>& componentNames();
    // "Quillon.GameStateComponent", in slot order.
    static const std::vector<std::string>& componentTypes();
};

} // namespace Quillon
