/*
 * Declares a scene component that joins one game entity to the visible parts of its gun. The scene
 * reaches it through Update and OnDestroy, the container through Inject, and the entity side
 * through the created and destroyed hooks and two shooting callbacks. Where GunCoreBehaviour
 * implements the Any listener interfaces, this class implements the per-entity ones and keeps a
 * reference to a single entity.
 */
#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/Entities/Generated/Listeners/ILoadShootingRemovedListener.h"
#include "game/Core/Entities/Generated/Listeners/IShootingListener.h"
#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class Contexts;
class ParticleSystem;
class Transform;

// The gun on the player's object: muzzle particles while firing, stopped on release, and the barrel
// turning at the player's barrel speed.
class GunBehaviour final : public Behaviour,
                           public ISceneObjectExtender,
                           public IInjectable,
                           public IShootingListener,
                           public ILoadShootingRemovedListener {
public:
    Ref<Transform> barrelT;
    Ref<Transform> gizmoT;
    Ref<ParticleSystem> muzzleParticles;

    void Inject(DiContainer& container) override;
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnShooting(GameEntity& entity) override;
    void OnLoadShootingRemoved(GameEntity& entity) override;
    void Update() override;
    void OnDestroy() override;

private:
    void StopListening();

    // A plain pointer that starts null, so code that may run before it is set has to test it.
    Contexts* _contexts = nullptr;
    EntityRef<GameEntity> _entity;
};

} // namespace Quillon
