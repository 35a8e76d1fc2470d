/*
 * Each step first gives newly added turrets the time of their first shot, then fires every turret
 * in service whose time has come. A shot is a sphere cast along the cannon; when it meets an enemy
 * first, a new entity is made that carries the damage and the target, so no health is changed
 * here.
 */
#include "game/Features/Turrets/TurretShootSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameMatcher.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Features/Player/PlayerConfig.h"
#include "game/Features/Turrets/TurretConfig.h"
#include "game/Features/Turrets/TurretQueries.h"
#include "platform/di/DiContainer.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Transform.h"

namespace Quillon {

TurretShootSystem::TurretShootSystem(Contexts& contexts)
    : _contexts(contexts), _turrets(contexts.game->GetGroup(GameMatcher::Turret())),
      _newTurrets(contexts.game->CreateCollector(GameMatcher::Turret().Added())) {}

void TurretShootSystem::Inject(DiContainer& container) {
    _turretConfig = &container.Resolve<TurretConfig>();
    _playerConfig = &container.Resolve<PlayerConfig>();
    _frameTimer = &container.Resolve<FrameTimer>();
}

void TurretShootSystem::Execute() {
    const float now = _frameTimer->ScaledTime();
    ArmNewTurrets(now);
    _turrets.GetEntities(_buffer);
    for (GameEntity* turret : _buffer) {
        const Transform* cannon = CannonOf(*turret);
        if (!IsTurretInService(*turret) || cannon == nullptr || !turret->hasShootTimestamp()) {
            continue;
        }
        // With a due time of 2.0 and an interval of 0.5, a step at 2.1 fires and sets 2.5, not
        // 2.6. A turret fires at most once per step.
        const float due = turret->shootTimestamp().value;
        if (now < due) {
            continue;
        }
        // From the previous due time, not from now: the shot rate stays exact on any step length.
        turret->ReplaceShootTimestamp(due + _turretConfig->shootInterval);
        Shoot(*turret, *cannon);
    }
}

void TurretShootSystem::ArmNewTurrets(float now) {
    for (GameEntity* turret : _newTurrets.collectedEntities()) {
        // An entity may have lost its turret component or been destroyed since it was collected.
        if (turret->isEnabled() && turret->isTurret()) {
            turret->ReplaceShootTimestamp(now + _turretConfig->shootInterval);
        }
    }
    // Without this the same turrets would be armed again on every step, their due time would keep
    // moving ahead of the clock and they would never fire.
    _newTurrets.ClearCollectedEntities();
}

void TurretShootSystem::Shoot(GameEntity& turret, const Transform& cannon) {
    // The detection radius is also the range of the shot, and trigger colliders do not stop it.
    const bool hit =
        Physics::SphereCast(cannon.position(), _turretConfig->bulletRadius, cannon.forward(), _shootTarget,
                            turret.detectionSphere().radius, _playerConfig->weaponConfig.shootDetectionLayers,
                            QueryTriggerInteraction::Ignore);
    // A miss, or a wall or building in the way, uses up the interval all the same.
    GameEntity* enemy = hit ? BoundEnemyOf(*_shootTarget.collider()) : nullptr;
    if (enemy == nullptr) {
        return;
    }
    GameEntity& request = *_contexts.game->CreateEntity();
    request.AddDamage(_turretConfig->damage);
    request.AddShootableId(EntityRef<GameEntity>(enemy));
    turret.isTurretShoot(true);
}

} // namespace Quillon
