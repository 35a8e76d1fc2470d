#pragma once

#include "game/Core/SceneBinding/CollisionEventType.h"
#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"

#include <memory>
#include <vector>

namespace Quillon {

class GameEntity;
class InputEntity;
struct Collision;

// Turns the trigger and collision contacts of its object into short-lived Input entities
// (Trigger, Collision) naming both bound entities, for the systems later in the same fixed step.
// A contact with an object that has no bound entity makes none.
class CollisionEventsDetector final : public Behaviour, public ISceneObjectExtender {
public:
    bool detectStayEvents = false;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override;

    void OnDestroy() override;
    bool ReceivesStayContacts() const override { return detectStayEvents; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    // The physics report lives only during the callback; the Collision component points at a copy
    // kept while its Input entity lives.
    struct KeptCollision {
        EntityRef<InputEntity> entity;
        std::unique_ptr<Collision> data;
    };

    void AddTrigger(Collider& other, CollisionEventType eventType);
    void AddCollision(const Collision& collision, CollisionEventType eventType);
    GameEntity* OwnEntity() const;

    Contexts* _contexts = nullptr;
    EntityRef<GameEntity> _entity;
    std::vector<KeptCollision> _collisions;
};

} // namespace Quillon
