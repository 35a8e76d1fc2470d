/*
 * Turns physics callbacks into input entities that pair this object's entity with the one it
 * touched. Triggers and collisions take parallel paths, and an event is dropped unless both sides
 * have a live entity. Collision reports are owned here in _collisions while input entities hold
 * raw pointers to them, so the two must be released in step. OnEntityCreated has to run before
 * events get through, and OnEntityDestroyed shuts them off again.
 */
#include "game/Core/SceneBinding/CollisionEventsDetector.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace Quillon {

QUILLON_REFLECT(CollisionEventsDetector,
                field("detectStayEvents", &CollisionEventsDetector::detectStayEvents))

namespace {

// Inactive objects count: an Exit may come from an object that has just been switched off.
GameEntity* BoundEntityOf(const SceneObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    SceneObjectEntity* binding = object->CachedComponentInParent<SceneObjectEntity>();
    return binding != nullptr ? binding->Entity() : nullptr;
}

} // namespace

void CollisionEventsDetector::OnDestroy() {
    // Input entities still pointing at the kept reports lose them rather than dangle.
    for (KeptCollision& kept : _collisions) {
        // Entities already gone, or without the component, have no pointer to clear.
        if (InputEntity* entity = kept.entity.Get(); entity != nullptr && entity->hasCollision()) {
            const CollisionComponent& collision = entity->collision();
            entity->ReplaceCollision(collision.detectorEntity, collision.colliderEntity, collision.eventType,
                                     nullptr);
        }
    }
    // Frees the reports only after the loop has taken their pointers back.
    _collisions.clear();
}

void CollisionEventsDetector::OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) {
    _contexts = &contexts;
    _entity = goe.Entity();
}

void CollisionEventsDetector::OnEntityDestroyed(Contexts&, SceneObjectEntity&) {
    _contexts = nullptr;
    _entity = EntityRef<GameEntity>();
}

void CollisionEventsDetector::OnTriggerEnter(Collider& other) {
    AddTrigger(other, CollisionEventType::Enter);
}

void CollisionEventsDetector::OnTriggerStay(Collider& other) {
    // Stay events can repeat for as long as contact lasts, so they are opt-in; Enter and Exit are
    // reported regardless.
    if (detectStayEvents) {
        AddTrigger(other, CollisionEventType::Stay);
    }
}

void CollisionEventsDetector::OnTriggerExit(Collider& other) {
    AddTrigger(other, CollisionEventType::Exit);
}

void CollisionEventsDetector::OnCollisionEnter(const Collision& collision) {
    AddCollision(collision, CollisionEventType::Enter);
}

void CollisionEventsDetector::OnCollisionStay(const Collision& collision) {
    if (detectStayEvents) {
        AddCollision(collision, CollisionEventType::Stay);
    }
}

void CollisionEventsDetector::OnCollisionExit(const Collision& collision) {
    AddCollision(collision, CollisionEventType::Exit);
}

void CollisionEventsDetector::AddTrigger(Collider& other, CollisionEventType eventType) {
    GameEntity* own = OwnEntity();
    GameEntity* otherEntity = BoundEntityOf(&other.sceneObject());
    if (own == nullptr || otherEntity == nullptr) {
        return;
    }
    _contexts->input->CreateEntity()->AddTrigger(own, otherEntity, eventType);
}

void CollisionEventsDetector::AddCollision(const Collision& collision, CollisionEventType eventType) {
    GameEntity* own = OwnEntity();
    GameEntity* otherEntity = BoundEntityOf(collision.sceneObject());
    if (own == nullptr || otherEntity == nullptr) {
        return;
    }
    // Reports whose input entity is gone have no reader left. Dropping them on each new collision
    // keeps the list from growing without end.
    std::erase_if(_collisions, [](const KeptCollision& kept) { return kept.entity.Get() == nullptr; });
    // Copied because the report outlives the callback, and held on the heap so its address stays
    // put when the vector grows.
    auto data = std::make_unique<Collision>(collision);
    InputEntity* entity = _contexts->input->CreateEntity();
    entity->AddCollision(own, otherEntity, eventType, data.get());
    _collisions.push_back({entity, std::move(data)});
}

// A non-null result also means _contexts is set, which lets the Add methods use it unchecked.
GameEntity* CollisionEventsDetector::OwnEntity() const {
    return _contexts != nullptr ? _entity.Get() : nullptr;
}

} // namespace Quillon
