/*
 * Plays out the end of a collected pickup. The view listens to its entity from OnEntityCreated on;
 * a collection starts the shrink and the particles, and a routine destroys the object after the
 * delay. OnEntityDestroyed and OnDestroy both stop the listening, in whichever order they come,
 * because StopListening clears the entity reference and a later call finds nothing to remove.
 */
#include "game/Features/Collectibles/PickupAnimationView.h"

#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/async/Awaitables.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Quillon {

QUILLON_REFLECT(PickupAnimationView, field("particleSystem", &PickupAnimationView::particleSystem),
                field("duration", &PickupAnimationView::duration))

void PickupAnimationView::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    GameEntity& entity = *goe.Entity();
    entity.AddCollectedListener(static_cast<ICollectedListener*>(this));
    _entity = &entity;
}

void PickupAnimationView::OnEntityDestroyed(Contexts&, SceneObjectEntity&) {
    StopListening();
}

void PickupAnimationView::OnDestroy() {
    StopListening();
    // The tween writes this object's transform: it must not run on after the object is gone.
    _shrink.Kill();
}

void PickupAnimationView::StopListening() {
    if (GameEntity* entity = _entity.Get(); entity != nullptr && entity->hasCollectedListener()) {
        entity->RemoveCollectedListener(static_cast<ICollectedListener*>(this), true);
    }
    _entity = EntityRef<GameEntity>();
}

void PickupAnimationView::OnCollected(GameEntity&) {
    if (isDestroyed()) {
        return;
    }
    Transform& shrinking = transform();
    // A repeated notification replaces the running shrink, so two tweens never write the same
    // scale.
    _shrink.Kill();
    _shrink = Tween::To([&shrinking] { return shrinking.localScale(); },
                        [&shrinking](glm::vec3 scale) { shrinking.localScale(scale); }, glm::vec3(0.0f),
                        kShrinkDuration);
    if (ParticleSystem* particles = particleSystem.get()) {
        particles->Play();
    }
    // A routine stops with the view (destroyed or deactivated), so the destroy never comes late.
    if (sceneObject().activeInHierarchy()) {
        StartRoutine(DestroyLater());
    }
}

Task<> PickupAnimationView::DestroyLater() {
    // The wait starts together with the shrink, not after it: at normal time scale, a duration of
    // 0.5 leaves about 0.4 seconds for the particles once the pickup has shrunk.
    co_await Seconds(duration, Clock::Scaled);
    Destroy();
}

void PickupAnimationView::Destroy() {
    if (sceneObject().isDestroyed()) {
        return;
    }
    // The namespace is needed because the plain name would find this member function, which takes
    // no argument.
    Quillon::Destroy(sceneObject());
}

} // namespace Quillon
