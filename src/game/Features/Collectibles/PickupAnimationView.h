#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/Entities/Generated/Listeners/ICollectedListener.h"
#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/async/Task.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace Quillon {

class ParticleSystem;

// A pickup's view: once collected it shrinks away, plays its particles and is destroyed after
// `duration`. The shrink and the pending destroy end with the view, so neither outlives the object.
class PickupAnimationView final : public Behaviour, public ISceneObjectExtender, public ICollectedListener {
public:
    // Seconds the pickup takes to shrink to nothing.
    static constexpr float kShrinkDuration = 0.1f;

    // Optional particles played when collected.
    Ref<ParticleSystem> particleSystem;
    // Scaled seconds from being collected to the object's destruction.
    float duration = 0.0f;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnCollected(GameEntity& entity) override;
    void OnDestroy() override;

    // Destroys the pickup's object; once it is going, a second call does nothing.
    void Destroy();

private:
    Task<> DestroyLater();
    void StopListening();

    EntityRef<GameEntity> _entity;
    Tween _shrink;
};

} // namespace Quillon
