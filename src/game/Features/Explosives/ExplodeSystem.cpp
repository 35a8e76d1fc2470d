#include "game/Features/Explosives/ExplodeSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameMatcher.h"
#include "game/Core/SceneBinding/BindingLookup.h"
#include "game/Core/SceneBinding/EntityLink.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Features/Explosives/ExplosiveConfig.h"
#include "platform/di/DiContainer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {
namespace {

constexpr float kExplosionTorque = 10.0f;

// An enemy body follows its navigation agent and goes back to the pool; left non-kinematic by a
// blast it would fall through the ground or carry the fall into its next take.
bool IsEnemyBody(const Rigidbody& body, const GameEntity* bound) {
    if (bound != nullptr && bound->isEnemy()) {
        return true;
    }
    const GameEntity* linked = LinkedEntity(body.sceneObject());
    return linked != nullptr && linked->isEnemy();
}

} // namespace

ExplodeSystem::ExplodeSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(
          GameMatcher::AllOf({GameMatcher::Explosive(), GameMatcher::Dead()}).Added())),
      _contexts(contexts), _hitColliders(kHitColliderCount) {}

void ExplodeSystem::Inject(DiContainer& container) {
    _explosiveConfig = &container.Resolve<ExplosiveConfig>();
}

bool ExplodeSystem::Filter(GameEntity& entity) {
    return entity.isExplosive() && entity.isDead();
}

void ExplodeSystem::Execute(std::span<GameEntity* const> explosives) {
    for (GameEntity* explosive : explosives) {
        // Without a radius or a place there is no blast to make; the others still go off.
        if (explosive->hasExplosiveRadius() && explosive->hasTransform() &&
            explosive->transform().instance != nullptr) {
            Explode(*explosive);
        }
    }
}

void ExplodeSystem::Explode(GameEntity& explosive) {
    const glm::vec3 center = explosive.transform().instance->position();
    const float radius = explosive.explosiveRadius().value;
    const float force = explosive.hasExplosiveForce() ? explosive.explosiveForce().value : 0.0f;
    const int count = Physics::OverlapSphereNonAlloc(
        center, radius, _hitColliders, _explosiveConfig->explosiveLayer, QueryTriggerInteraction::Ignore);
    for (int i = 0; i < count; ++i) {
        Collider& collider = *_hitColliders[i];
        SceneObjectEntity* binding = BindingInParents(collider);
        GameEntity* bound = binding != nullptr ? binding->Entity() : nullptr;
        if (bound != nullptr && bound->isBuilding()) {
            continue;
        }
        Rigidbody* body = collider.attachedRigidbody();
        if (body != nullptr && !IsEnemyBody(*body, bound)) {
            body->isKinematic(false);
            body->AddExplosionForce(force, center, radius);
            body->AddTorque(glm::vec3(1.0f, 0.0f, 0.0f) * kExplosionTorque);
        }
        // One request per collider: an object reached with several colliders is hit several times.
        if (bound != nullptr && bound->isShootable() && bound != &explosive) {
            GameEntity& request = *_contexts.game->CreateEntity();
            request.AddDamage(_explosiveConfig->damage);
            request.AddShootableId(EntityRef<GameEntity>(bound));
        }
    }
}

} // namespace Quillon
