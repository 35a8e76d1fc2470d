/*
 * Runs the gun as a loop that renews itself through the player's Shoot flag. Execute consumes the
 * flag, ArmNextShot sets a timer that raises it again, and Fire casts the shot; the loop ends when
 * a request finds the player no longer shooting or play over. Fire does not change a target's
 * health itself: it creates game entities carrying the damage and the target for others to handle.
 * Inject must come before the first Execute, since the config and service pointers are null until
 * then.
 */
#include "game/Features/Player/ShootingSystem.h"

#include "game/Common/Pooling/IObjectPoolService.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/BindingLookup.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "game/Features/Player/CrosshairView.h"
#include "game/Features/Player/PlayerConfig.h"
#include "game/Features/Timer/TimerService.h"
#include "platform/app/Random.h"
#include "platform/camera/Camera.h"
#include "platform/di/DiContainer.h"
#include "platform/physics/Physics.h"
#include "platform/ui/RectTransform.h"

#include <glm/geometric.hpp>

namespace Quillon {

namespace {
// Normalised, or zero when too short to have a direction.
glm::vec3 NormalisedOrZero(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}
} // namespace

ShootingSystem::ShootingSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Shoot().Added())), _contexts(contexts) {}

void ShootingSystem::Inject(DiContainer& container) {
    _playerConfig = &container.Resolve<PlayerConfig>();
    _timerService = &container.Resolve<TimerService>();
    _objectPoolService = &container.Resolve<IObjectPoolService>();
    _hitExplosions.emplace(*_objectPoolService, *_timerService);
}

bool ShootingSystem::Filter(GameEntity& entity) {
    return entity.isShoot() && entity.isPlayer();
}

void ShootingSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* player : entities) {
        // Cleared at once, fired or not: a request left standing would hide the next one.
        player->isShoot(false);
        if (!InGameplay(_contexts) || !player->isShooting()) {
            continue; // released (or the round is over) before the loop's timer came due
        }
        if (_shotTimer) {
            continue; // the loop's next shot is still pending: it fires on time
        }
        // Armed before the gun point is checked, so a missing gun point costs this shot but does
        // not break the loop.
        ArmNextShot(*player);
        if (!player->hasGunPoint() || player->gunPoint().instance == nullptr) {
            continue;
        }
        Fire();
    }
}

void ShootingSystem::ArmNextShot(GameEntity& player) {
    // Held as a reference that can come back empty, because the player entity may be gone when the
    // timer fires.
    EntityRef<GameEntity> shooter(&player);
    _shotTimer = _timerService->SetTimer(_playerConfig->weaponConfig.shootInterval, [this, shooter] {
        // Without this reset Execute would take the timer that just fired for a pending one and
        // drop the shot.
        _shotTimer = EntityRef<GameEntity>();
        if (GameEntity* target = shooter.Get()) {
            target->isShoot(true);
        }
    });
}

void ShootingSystem::Fire() {
    Camera* camera = Camera::main();
    InputEntity* crosshair = CrosshairEntity(_contexts);
    if (camera == nullptr || crosshair == nullptr) {
        return;
    }
    const WeaponConfig& weapon = _playerConfig->weaponConfig;
    const Ray ray = camera->ScreenPointToRay(CrosshairRect(*crosshair)->position());
    // The first hit anchors the scatter, so a crosshair over nothing within range means no damage
    // and no effect.
    if (!Physics::Raycast(ray.origin, ray.direction, _initialHit, kMaxShotDistance,
                          weapon.shootDetectionLayers, QueryTriggerInteraction::Ignore)) {
        return;
    }
    const glm::vec3 direction = ScatteredDirection(ray);
    const int count = Physics::SphereCastNonAlloc(ray.origin, weapon.sphereCastRadius, direction,
                                                  _raycastHits, kMaxShotDistance, weapon.shootDetectionLayers,
                                                  QueryTriggerInteraction::Ignore);
    // The buffer is a member reused from shot to shot; only its first count entries belong to this
    // one.
    for (int i = 0; i < count; ++i) {
        const Collider* collider = _raycastHits[static_cast<std::size_t>(i)].collider();
        SceneObjectEntity* binding = collider != nullptr ? BindingInParents(*collider) : nullptr;
        GameEntity* target = binding != nullptr ? binding->Entity() : nullptr;
        if (target == nullptr || !target->isShootable()) {
            continue;
        }
        // One request per collider hit: two colliders of the same target on the line give two
        // requests, each with the full damage.
        GameEntity& request = *_contexts.game->CreateEntity();
        request.AddDamage(weapon.damage);
        request.AddShootableId(EntityRef<GameEntity>(target));
    }
    // A thin ray, not the sphere, places the explosion, so a shot that only grazes a target can
    // deal damage without showing one there. An empty general template turns off the enemy effect
    // too.
    if (!weapon.hitExplosionTemplate.empty() &&
        Physics::Raycast(ray.origin, direction, _effectHit, kMaxShotDistance, weapon.shootDetectionLayers,
                         QueryTriggerInteraction::Ignore)) {
        const TemplateRef& effect = !weapon.enemyHitExplosionTemplate.empty() && HitsEnemy(_effectHit)
                                        ? weapon.enemyHitExplosionTemplate
                                        : weapon.hitExplosionTemplate;
        _hitExplosions->Spawn(effect, _effectHit.point(), weapon.hitExplosionDuration);
    }
}

bool ShootingSystem::HitsEnemy(const RaycastHit& hit) {
    const Collider* collider = hit.collider();
    SceneObjectEntity* binding = collider != nullptr ? BindingInParents(*collider) : nullptr;
    const GameEntity* target = binding != nullptr ? binding->Entity() : nullptr;
    return target != nullptr && target->isEnemy();
}

// The spread is a distance at the hit point, not an angle, so it looks narrower from afar: at full
// scatter, 0.5 units is about 2.9 degrees at 10 units and 0.29 at 100. Aiming straight up or down
// leaves right and up at zero, and the shot goes unscattered.
glm::vec3 ShootingSystem::ScatteredDirection(const Ray& ray) const {
    const float spread = _playerConfig->weaponConfig.spread;
    const glm::vec3 right = NormalisedOrZero(glm::cross(ray.direction, glm::vec3(0.0f, 1.0f, 0.0f)));
    const glm::vec3 up = NormalisedOrZero(glm::cross(right, ray.direction));
    const glm::vec2 scatter = Random::insideUnitCircle();
    const glm::vec3 aim = _initialHit.point() + right * (scatter.x * spread) + up * (scatter.y * spread);
    const glm::vec3 direction = NormalisedOrZero(aim - ray.origin);
    // An aim point on top of the ray's origin gives no direction, so the unscattered ray is used.
    return direction == glm::vec3(0.0f) ? ray.direction : direction;
}

} // namespace Quillon
