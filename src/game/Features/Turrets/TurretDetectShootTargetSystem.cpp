/*
 * Swings each working turret's cannon toward the closest enemy around it, a fraction of the
 * remaining angle per step. Execute works out that fraction once for all turrets, asks
 * FindClosestTarget for an enemy and passes the direction to TurnCannonToward. It only turns
 * cannons and stores no target on the turret; without an enemy in range the cannon keeps its last
 * rotation.
 */
#include "game/Features/Turrets/TurretDetectShootTargetSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameMatcher.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Core/SceneBinding/BindingLookup.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Features/Enemies/EnemyConfig.h"
#include "game/Features/Turrets/CannonAim.h"
#include "game/Features/Turrets/TurretConfig.h"
#include "game/Features/Turrets/TurretQueries.h"
#include "platform/di/DiContainer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <limits>

namespace Quillon {

TurretDetectShootTargetSystem::TurretDetectShootTargetSystem(Contexts& contexts)
    : _turrets(contexts.game->GetGroup(GameMatcher::Turret())), _detectColliders(kDetectColliderCount) {}

void TurretDetectShootTargetSystem::Inject(DiContainer& container) {
    _turretConfig = &container.Resolve<TurretConfig>();
    _enemyConfig = &container.Resolve<EnemyConfig>();
    _frameTimer = &container.Resolve<FrameTimer>();
}

void TurretDetectShootTargetSystem::Execute() {
    _turrets.GetEntities(_buffer);
    // Exponential easing makes the turn rate independent of the step length. For example, a speed
    // of 5 and a step of 0.02 give 1 - exp(-0.1), about 0.095 of the remaining angle; a positive
    // speed never overshoots.
    const float turnFactor = 1.0f - std::exp(-_turretConfig->cannonRotationSpeed * _frameTimer->FixedStep());
    for (GameEntity* turret : _buffer) {
        Transform* turretTransform = BoundTransformOf(*turret);
        Transform* cannon = CannonOf(*turret);
        if (!IsTurretInService(*turret) || turretTransform == nullptr || cannon == nullptr) {
            continue;
        }
        SceneObjectEntity* target =
            FindClosestTarget(turretTransform->position(), turret->detectionSphere().radius);
        if (target == nullptr) {
            continue;
        }
        // One unit above the enemy's origin: its body, not its feet.
        const glm::vec3 aim = target->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f);
        // The direction starts at the cannon, not at the turret's origin, so the height of the
        // mount is taken into account.
        TurnCannonToward(*cannon, aim - cannon->position(), turnFactor);
    }
}

SceneObjectEntity* TurretDetectShootTargetSystem::FindClosestTarget(glm::vec3 position, float radius) {
    const int count = Physics::OverlapSphereNonAlloc(
        position, radius, _detectColliders, _enemyConfig->enemyLayer, QueryTriggerInteraction::Ignore);
    SceneObjectEntity* closest = nullptr;
    // Starting at infinity lets the first valid enemy win without a special case.
    float closestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < count; ++i) {
        // The collider may sit on a child object, so the binding is looked up through its parents.
        SceneObjectEntity* binding = BindingInParents(*_detectColliders[i]);
        GameEntity* entity = binding != nullptr ? binding->Entity() : nullptr;
        if (entity == nullptr || !entity->isEnemy()) {
            continue;
        }
        const glm::vec3 offset = binding->transform().position() - position;
        // Squared distance gives the same order without a square root: an offset of (3, 0, 4)
        // counts as 25. It is measured to the enemy's origin, so all colliders of one enemy tie.
        const float distance = glm::dot(offset, offset);
        if (distance < closestDistance) {
            closest = binding;
            closestDistance = distance;
        }
    }
    return closest;
}

} // namespace Quillon
