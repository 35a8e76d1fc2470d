/*
 * Translates changes of an enemy's components into animator triggers. Awake finds the animator;
 * OnEntityCreated subscribes to the entity and draws the run animation. From then on moving starts
 * the run, attacking starts the attack, and the end of an attack returns to the same run.
 */
#include "game/Features/Enemies/EnemyZombieAnimationBehaviour.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/animation/Animator.h"
#include "platform/app/Random.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

QUILLON_REFLECT(EnemyZombieAnimationBehaviour, field("view", &EnemyZombieAnimationBehaviour::view))

const int EnemyZombieAnimationBehaviour::RUN1 = Animator::StringToHash("Run 1");
const int EnemyZombieAnimationBehaviour::RUN2 = Animator::StringToHash("Run 2");
const int EnemyZombieAnimationBehaviour::ATTACK = Animator::StringToHash("Attack");

void EnemyZombieAnimationBehaviour::Awake() {
    // The model may be hidden already: look in inactive children too.
    _animator = sceneObject().GetComponentInChildren<Animator>(true);
}

// Without an entity nothing is subscribed and the run trigger stays as it was.
void EnemyZombieAnimationBehaviour::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    _goe = &goe;
    GameEntity* entity = goe.Entity();
    if (entity == nullptr) {
        return;
    }
    // The class implements several listener interfaces, so each cast picks the base that the
    // component expects.
    entity->AddAttackingListener(static_cast<IAttackingListener*>(this));
    entity->AddAttackingRemovedListener(static_cast<IAttackingRemovedListener*>(this));
    entity->AddMovingListener(static_cast<IMovingListener*>(this));
    // Range(0, 2) gives 0 or 1, so both runs are equally likely. The draw is repeated for each
    // entity the body receives.
    _run = Random::Range(0, 2) == 0 ? RUN1 : RUN2;
}

void EnemyZombieAnimationBehaviour::OnMoving(GameEntity&) {
    if (SceneObject* model = view.get()) {
        model->SetActive(true);
    }
    Fire(_run);
}

void EnemyZombieAnimationBehaviour::OnAttacking(GameEntity&) {
    Fire(ATTACK);
}

void EnemyZombieAnimationBehaviour::OnAttackingRemoved(GameEntity&) {
    Fire(_run);
}

void EnemyZombieAnimationBehaviour::Fire(int trigger) {
    // Zero is the value of _run before a run has been drawn, so it counts as no trigger.
    if (_animator != nullptr && trigger != 0) {
        _animator->SetTrigger(trigger);
    }
}

} // namespace Quillon
