/*
 * Plays the gun's muzzle particles on shooting events and spins its barrel. OnEntityCreated
 * subscribes to the bound entity, whose events then start and stop the particles, while
 * StopListening undoes this on every way out. The barrel is independent of that binding: Update
 * reads the speed from the player entity each frame and needs only the injected contexts.
 */
#include "game/Features/Player/GunBehaviour.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/app/Time.h"
#include "platform/di/DiContainer.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

namespace Quillon {

QUILLON_REFLECT(GunBehaviour, field("barrelT", &GunBehaviour::barrelT),
                field("gizmoT", &GunBehaviour::gizmoT),
                field("muzzleParticles", &GunBehaviour::muzzleParticles))

void GunBehaviour::Inject(DiContainer& container) {
    _contexts = &container.Resolve<Contexts>();
}

void GunBehaviour::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    GameEntity& entity = *goe.Entity();
    // A second binding must first drop the listeners on the earlier entity, or that one would keep
    // calling this object.
    StopListening();
    entity.AddLoadShootingRemovedListener(static_cast<ILoadShootingRemovedListener*>(this));
    entity.AddShootingListener(static_cast<IShootingListener*>(this));
    _entity = &entity;
    // Begins with no emission and no leftover particles, even if the effect was set to play on
    // load.
    if (ParticleSystem* particles = muzzleParticles.get()) {
        particles->Stop();
        particles->Clear();
    }
}

void GunBehaviour::OnEntityDestroyed(Contexts&, SceneObjectEntity&) {
    StopListening();
}

void GunBehaviour::OnDestroy() {
    StopListening();
}

// Can run more than once, as both entity destruction and object destruction lead here: the first
// call empties the reference, and later ones find nothing to remove.
void GunBehaviour::StopListening() {
    if (GameEntity* entity = _entity.Get()) {
        // Each component is checked first, because the entity may have lost its listeners before
        // this call.
        if (entity->hasLoadShootingRemovedListener()) {
            entity->RemoveLoadShootingRemovedListener(static_cast<ILoadShootingRemovedListener*>(this), true);
        }
        if (entity->hasShootingListener()) {
            entity->RemoveShootingListener(static_cast<IShootingListener*>(this), true);
        }
    }
    _entity = EntityRef<GameEntity>();
}

void GunBehaviour::OnShooting(GameEntity&) {
    if (ParticleSystem* particles = muzzleParticles.get()) {
        particles->Play();
    }
}

// Fires when the loading flag goes away. Clear is not called here, unlike at binding, so particles
// already in the air are not wiped.
void GunBehaviour::OnLoadShootingRemoved(GameEntity&) {
    if (ParticleSystem* particles = muzzleParticles.get()) {
        particles->Stop();
    }
}

void GunBehaviour::Update() {
    if (_contexts == nullptr) {
        return; // not injected
    }
    GameEntity* player = _contexts->game->playerEntity();
    Transform* barrel = barrelT.get();
    if (player == nullptr || barrel == nullptr || !player->hasBarrelRotation()) {
        return;
    }
    // A speed of zero or below leaves the barrel still.
    const float speed = player->barrelRotation().value;
    // The engine's frame delta: the frame timer still holds the fixed step's until the controller updates.
    if (speed > 0.0f) {
        // Turns about the barrel's own z axis, however the gun is held; a speed of 90 over a 0.02
        // s frame adds 1.8 to the angle.
        barrel->Rotate({0.0f, 0.0f, speed * Time::deltaTime()}, Space::Self);
    }
}

} // namespace Quillon
