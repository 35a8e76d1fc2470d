/*
 * Small lookups shared by the turret systems, which turn missing components or bindings into false
 * or null so that callers need one test.
 */
#include "game/Features/Turrets/TurretQueries.h"

#include "game/Core/Entities/Generated/Components/TransformComponent.h"
#include "game/Core/Entities/Generated/Components/TurretCannonComponent.h"
#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/SceneBinding/BindingLookup.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"

namespace Quillon {

// True also guarantees a detection sphere, so callers may read it unchecked.
bool IsTurretInService(const GameEntity& turret) {
    return !turret.isDead() && !turret.isSafe() && turret.hasDetectionSphere();
}

GameEntity* BoundEnemyOf(const Collider& collider) {
    SceneObjectEntity* binding = BindingInParents(collider);
    GameEntity* entity = binding != nullptr ? binding->Entity() : nullptr;
    return entity != nullptr && entity->isEnemy() ? entity : nullptr;
}

// Null means either no component or a component without an instance.
Transform* BoundTransformOf(const GameEntity& entity) {
    return entity.hasTransform() ? entity.transform().instance : nullptr;
}

Transform* CannonOf(const GameEntity& turret) {
    return turret.hasTurretCannon() ? turret.turretCannon().instance : nullptr;
}

} // namespace Quillon
