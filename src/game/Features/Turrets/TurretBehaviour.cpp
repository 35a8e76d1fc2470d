/*
 * Shows a turret's shots and death by listening to its entity. Listeners are added when the entity
 * is created and removed when either the entity or this behaviour goes, whichever comes first.
 * Each shot plays the muzzle particles and restarts a delayed stop, so the effect ends only after
 * a pause in firing.
 */
#include "game/Features/Turrets/TurretBehaviour.h"

#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/async/Awaitables.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

QUILLON_REFLECT(TurretBehaviour, field("shootParticles", &TurretBehaviour::shootParticles),
                field("explosionParticles", &TurretBehaviour::explosionParticles),
                field("hideOnDeath", &TurretBehaviour::hideOnDeath))

void TurretBehaviour::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    GameEntity& entity = *goe.Entity();
    // The casts pick the interface the list stores; StopListening uses the same ones, so the
    // pointers match on removal.
    entity.AddTurretShootListener(static_cast<ITurretShootListener*>(this));
    entity.AddDeadListener(static_cast<IDeadListener*>(this));
    _entity = &entity;
    if (ParticleSystem* particles = shootParticles.get()) {
        particles->Stop();
    }
    if (ParticleSystem* particles = explosionParticles.get()) {
        particles->Stop();
    }
}

void TurretBehaviour::OnEntityDestroyed(Contexts&, SceneObjectEntity&) {
    StopListening();
}

void TurretBehaviour::OnDestroy() {
    StopListening();
}

// Can run twice, from OnEntityDestroyed and OnDestroy: clearing the handle makes the second call
// do nothing.
void TurretBehaviour::StopListening() {
    if (GameEntity* entity = _entity.Get()) {
        if (entity->hasTurretShootListener()) {
            entity->RemoveTurretShootListener(static_cast<ITurretShootListener*>(this), true);
        }
        if (entity->hasDeadListener()) {
            entity->RemoveDeadListener(static_cast<IDeadListener*>(this), true);
        }
    }
    _entity = EntityRef<GameEntity>();
}

void TurretBehaviour::OnTurretShoot(GameEntity&) {
    // Cancels the stop pending from the previous shot. With shots at 0 and 0.3 seconds and a delay
    // of 0.5, the particles stop at 0.8, not at 0.5.
    if (_delayCoroutine.isValid()) {
        StopRoutine(_delayCoroutine);
        _delayCoroutine = Task<>();
    }
    ParticleSystem* particles = shootParticles.get();
    if (particles == nullptr) {
        return;
    }
    particles->Play();
    // A routine needs an active object; a hidden turret shows no muzzle flash anyway.
    if (sceneObject().activeInHierarchy()) {
        _delayCoroutine = StartRoutine(StopShootParticlesLater());
    }
}

Task<> TurretBehaviour::StopShootParticlesLater() {
    co_await Seconds(_shootDelay, Clock::Scaled);
    // Looked up again after the wait, since the particle system may have gone in the meantime.
    if (ParticleSystem* particles = shootParticles.get()) {
        particles->Stop();
    }
}

void TurretBehaviour::OnDead(GameEntity&) {
    if (ParticleSystem* particles = explosionParticles.get()) {
        particles->Play();
    }
    // Empty references in the list are skipped.
    for (const Ref<SceneObject>& part : hideOnDeath) {
        if (SceneObject* object = part.get()) {
            object->SetActive(false);
        }
    }
}

} // namespace Quillon
