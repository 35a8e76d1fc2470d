/*
 * Shows an explosive's death: binding subscribes it to the entity's Dead event and stops the
 * particles, OnDead plays them and starts a delayed hide. The subscription ends on whichever comes
 * first, the entity's or the object's destruction.
 */
#include "game/Features/Explosives/ExplosiveBehaviour.h"

#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/async/Awaitables.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

QUILLON_REFLECT(ExplosiveBehaviour, field("explosionParticles", &ExplosiveBehaviour::explosionParticles))

void ExplosiveBehaviour::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    GameEntity& entity = *goe.Entity();
    entity.AddDeadListener(static_cast<IDeadListener*>(this));
    _entity = &entity;
    if (ParticleSystem* particles = explosionParticles.get()) {
        particles->Stop();
    }
}

void ExplosiveBehaviour::OnEntityDestroyed(Contexts&, SceneObjectEntity&) {
    StopListening();
}

void ExplosiveBehaviour::OnDestroy() {
    StopListening();
}

void ExplosiveBehaviour::StopListening() {
    // The reference yields null once the entity is gone, and it is cleared below, so a second call
    // does nothing.
    if (GameEntity* entity = _entity.Get(); entity != nullptr && entity->hasDeadListener()) {
        entity->RemoveDeadListener(static_cast<IDeadListener*>(this), true);
    }
    _entity = EntityRef<GameEntity>();
}

void ExplosiveBehaviour::OnDead(GameEntity&) {
    if (ParticleSystem* particles = explosionParticles.get()) {
        particles->Play();
    }
    // An object already inactive gets no timer, having nothing left to hide.
    if (sceneObject().activeInHierarchy()) {
        StartRoutine(HideLater());
    }
}

Task<> ExplosiveBehaviour::HideLater() {
    co_await Seconds(kHideDelay, Clock::Scaled);
    sceneObject().SetActive(false);
}

} // namespace Quillon
