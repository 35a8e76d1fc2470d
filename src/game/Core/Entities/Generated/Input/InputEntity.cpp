// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Input/InputEntity.h"

#include <algorithm>
#include <utility>

namespace Quillon {

void InputEntity::AddCollision(const EntityRef<GameEntity>& newDetectorEntity,
                               const EntityRef<GameEntity>& newColliderEntity,
                               CollisionEventType newEventType, const Collision* newCollisionData) {
    auto* component = CreateComponent<CollisionComponent>(InputComponentsLookup::Collision);
    component->detectorEntity = newDetectorEntity;
    component->colliderEntity = newColliderEntity;
    component->eventType = newEventType;
    component->collisionData = newCollisionData;
    AddComponent(InputComponentsLookup::Collision, component);
}

void InputEntity::ReplaceCollision(const EntityRef<GameEntity>& newDetectorEntity,
                                   const EntityRef<GameEntity>& newColliderEntity,
                                   CollisionEventType newEventType, const Collision* newCollisionData) {
    auto* component = CreateComponent<CollisionComponent>(InputComponentsLookup::Collision);
    component->detectorEntity = newDetectorEntity;
    component->colliderEntity = newColliderEntity;
    component->eventType = newEventType;
    component->collisionData = newCollisionData;
    ReplaceComponent(InputComponentsLookup::Collision, component);
}

void InputEntity::RemoveCollision() {
    RemoveComponent(InputComponentsLookup::Collision);
}

void InputEntity::isCrosshair(bool value) {
    if (value != isCrosshair()) {
        if (value) {
            AddComponent(InputComponentsLookup::Crosshair, SharedFlag(InputComponentsLookup::Crosshair));
        } else {
            RemoveComponent(InputComponentsLookup::Crosshair);
        }
    }
}

void InputEntity::AddDirectionInput(glm::vec2 newValue) {
    auto* component = CreateComponent<DirectionInputComponent>(InputComponentsLookup::DirectionInput);
    component->value = newValue;
    AddComponent(InputComponentsLookup::DirectionInput, component);
}

void InputEntity::ReplaceDirectionInput(glm::vec2 newValue) {
    auto* component = CreateComponent<DirectionInputComponent>(InputComponentsLookup::DirectionInput);
    component->value = newValue;
    ReplaceComponent(InputComponentsLookup::DirectionInput, component);
}

void InputEntity::RemoveDirectionInput() {
    RemoveComponent(InputComponentsLookup::DirectionInput);
}

void InputEntity::AddDragInput(glm::vec2 newValue) {
    auto* component = CreateComponent<DragInputComponent>(InputComponentsLookup::DragInput);
    component->value = newValue;
    AddComponent(InputComponentsLookup::DragInput, component);
}

void InputEntity::ReplaceDragInput(glm::vec2 newValue) {
    auto* component = CreateComponent<DragInputComponent>(InputComponentsLookup::DragInput);
    component->value = newValue;
    ReplaceComponent(InputComponentsLookup::DragInput, component);
}

void InputEntity::RemoveDragInput() {
    RemoveComponent(InputComponentsLookup::DragInput);
}

void InputEntity::AddSceneObject(SceneObject* newInstance) {
    auto* component = CreateComponent<SceneObjectComponent>(InputComponentsLookup::SceneObject);
    component->instance = newInstance;
    AddComponent(InputComponentsLookup::SceneObject, component);
}

void InputEntity::ReplaceSceneObject(SceneObject* newInstance) {
    auto* component = CreateComponent<SceneObjectComponent>(InputComponentsLookup::SceneObject);
    component->instance = newInstance;
    ReplaceComponent(InputComponentsLookup::SceneObject, component);
}

void InputEntity::RemoveSceneObject() {
    RemoveComponent(InputComponentsLookup::SceneObject);
}

void InputEntity::AddInputQueue(const std::vector<glm::vec3>& newValue, float newTimestamp) {
    auto* component = CreateComponent<InputQueueComponent>(InputComponentsLookup::InputQueue);
    component->value = newValue;
    component->timestamp = newTimestamp;
    AddComponent(InputComponentsLookup::InputQueue, component);
}

void InputEntity::ReplaceInputQueue(const std::vector<glm::vec3>& newValue, float newTimestamp) {
    auto* component = CreateComponent<InputQueueComponent>(InputComponentsLookup::InputQueue);
    component->value = newValue;
    component->timestamp = newTimestamp;
    ReplaceComponent(InputComponentsLookup::InputQueue, component);
}

void InputEntity::RemoveInputQueue() {
    RemoveComponent(InputComponentsLookup::InputQueue);
}

void InputEntity::isLoadLevelRequest(bool value) {
    if (value != isLoadLevelRequest()) {
        if (value) {
            AddComponent(InputComponentsLookup::LoadLevelRequest,
                         SharedFlag(InputComponentsLookup::LoadLevelRequest));
        } else {
            RemoveComponent(InputComponentsLookup::LoadLevelRequest);
        }
    }
}

void InputEntity::AddPosition(glm::vec3 newValue) {
    auto* component = CreateComponent<PositionComponent>(InputComponentsLookup::Position);
    component->value = newValue;
    AddComponent(InputComponentsLookup::Position, component);
}

void InputEntity::ReplacePosition(glm::vec3 newValue) {
    auto* component = CreateComponent<PositionComponent>(InputComponentsLookup::Position);
    component->value = newValue;
    ReplaceComponent(InputComponentsLookup::Position, component);
}

void InputEntity::RemovePosition() {
    RemoveComponent(InputComponentsLookup::Position);
}

void InputEntity::isPressed(bool value) {
    if (value != isPressed()) {
        if (value) {
            AddComponent(InputComponentsLookup::Pressed, SharedFlag(InputComponentsLookup::Pressed));
        } else {
            RemoveComponent(InputComponentsLookup::Pressed);
        }
    }
}

void InputEntity::AddPreviousPosition(glm::vec3 newValue) {
    auto* component = CreateComponent<PreviousPositionComponent>(InputComponentsLookup::PreviousPosition);
    component->value = newValue;
    AddComponent(InputComponentsLookup::PreviousPosition, component);
}

void InputEntity::ReplacePreviousPosition(glm::vec3 newValue) {
    auto* component = CreateComponent<PreviousPositionComponent>(InputComponentsLookup::PreviousPosition);
    component->value = newValue;
    ReplaceComponent(InputComponentsLookup::PreviousPosition, component);
}

void InputEntity::RemovePreviousPosition() {
    RemoveComponent(InputComponentsLookup::PreviousPosition);
}

void InputEntity::AddScreenRect(RectTransform* newInstance) {
    auto* component = CreateComponent<ScreenRectComponent>(InputComponentsLookup::ScreenRect);
    component->instance = newInstance;
    AddComponent(InputComponentsLookup::ScreenRect, component);
}

void InputEntity::ReplaceScreenRect(RectTransform* newInstance) {
    auto* component = CreateComponent<ScreenRectComponent>(InputComponentsLookup::ScreenRect);
    component->instance = newInstance;
    ReplaceComponent(InputComponentsLookup::ScreenRect, component);
}

void InputEntity::RemoveScreenRect() {
    RemoveComponent(InputComponentsLookup::ScreenRect);
}

void InputEntity::isScreenInput(bool value) {
    if (value != isScreenInput()) {
        if (value) {
            AddComponent(InputComponentsLookup::ScreenInput, SharedFlag(InputComponentsLookup::ScreenInput));
        } else {
            RemoveComponent(InputComponentsLookup::ScreenInput);
        }
    }
}

void InputEntity::AddSwipe(glm::vec2 newDirection) {
    auto* component = CreateComponent<SwipeComponent>(InputComponentsLookup::Swipe);
    component->direction = newDirection;
    AddComponent(InputComponentsLookup::Swipe, component);
}

void InputEntity::ReplaceSwipe(glm::vec2 newDirection) {
    auto* component = CreateComponent<SwipeComponent>(InputComponentsLookup::Swipe);
    component->direction = newDirection;
    ReplaceComponent(InputComponentsLookup::Swipe, component);
}

void InputEntity::RemoveSwipe() {
    RemoveComponent(InputComponentsLookup::Swipe);
}

void InputEntity::AddTrigger(const EntityRef<GameEntity>& newDetectorEntity,
                             const EntityRef<GameEntity>& newTriggerEntity, CollisionEventType newEventType) {
    auto* component = CreateComponent<TriggerComponent>(InputComponentsLookup::Trigger);
    component->detectorEntity = newDetectorEntity;
    component->triggerEntity = newTriggerEntity;
    component->eventType = newEventType;
    AddComponent(InputComponentsLookup::Trigger, component);
}

void InputEntity::ReplaceTrigger(const EntityRef<GameEntity>& newDetectorEntity,
                                 const EntityRef<GameEntity>& newTriggerEntity,
                                 CollisionEventType newEventType) {
    auto* component = CreateComponent<TriggerComponent>(InputComponentsLookup::Trigger);
    component->detectorEntity = newDetectorEntity;
    component->triggerEntity = newTriggerEntity;
    component->eventType = newEventType;
    ReplaceComponent(InputComponentsLookup::Trigger, component);
}

void InputEntity::RemoveTrigger() {
    RemoveComponent(InputComponentsLookup::Trigger);
}

void InputEntity::AddAnyPressedListener(const std::vector<IAnyPressedListener*>& newValue) {
    auto* component = CreateComponent<AnyPressedListenerComponent>(InputComponentsLookup::AnyPressedListener);
    component->value = newValue;
    AddComponent(InputComponentsLookup::AnyPressedListener, component);
}

void InputEntity::ReplaceAnyPressedListener(const std::vector<IAnyPressedListener*>& newValue) {
    auto* component = CreateComponent<AnyPressedListenerComponent>(InputComponentsLookup::AnyPressedListener);
    component->value = newValue;
    ReplaceComponent(InputComponentsLookup::AnyPressedListener, component);
}

void InputEntity::RemoveAnyPressedListener() {
    RemoveComponent(InputComponentsLookup::AnyPressedListener);
}

void InputEntity::AddAnyPressedListener(IAnyPressedListener* value) {
    std::vector<IAnyPressedListener*> listeners;
    if (hasAnyPressedListener()) {
        listeners = anyPressedListener().value;
    }
    listeners.push_back(value);
    ReplaceAnyPressedListener(listeners);
}

void InputEntity::RemoveAnyPressedListener(IAnyPressedListener* value, bool removeComponentWhenEmpty) {
    std::vector<IAnyPressedListener*> listeners = anyPressedListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAnyPressedListener();
    } else {
        ReplaceAnyPressedListener(listeners);
    }
}

void InputEntity::AddAnyPressedRemovedListener(const std::vector<IAnyPressedRemovedListener*>& newValue) {
    auto* component =
        CreateComponent<AnyPressedRemovedListenerComponent>(InputComponentsLookup::AnyPressedRemovedListener);
    component->value = newValue;
    AddComponent(InputComponentsLookup::AnyPressedRemovedListener, component);
}

void InputEntity::ReplaceAnyPressedRemovedListener(const std::vector<IAnyPressedRemovedListener*>& newValue) {
    auto* component =
        CreateComponent<AnyPressedRemovedListenerComponent>(InputComponentsLookup::AnyPressedRemovedListener);
    component->value = newValue;
    ReplaceComponent(InputComponentsLookup::AnyPressedRemovedListener, component);
}

void InputEntity::RemoveAnyPressedRemovedListener() {
    RemoveComponent(InputComponentsLookup::AnyPressedRemovedListener);
}

void InputEntity::AddAnyPressedRemovedListener(IAnyPressedRemovedListener* value) {
    std::vector<IAnyPressedRemovedListener*> listeners;
    if (hasAnyPressedRemovedListener()) {
        listeners = anyPressedRemovedListener().value;
    }
    listeners.push_back(value);
    ReplaceAnyPressedRemovedListener(listeners);
}

void InputEntity::RemoveAnyPressedRemovedListener(IAnyPressedRemovedListener* value,
                                                  bool removeComponentWhenEmpty) {
    std::vector<IAnyPressedRemovedListener*> listeners = anyPressedRemovedListener().value;
    auto found = std::find(listeners.begin(), listeners.end(), value);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
    if (removeComponentWhenEmpty && listeners.empty()) {
        RemoveAnyPressedRemovedListener();
    } else {
        ReplaceAnyPressedRemovedListener(listeners);
    }
}

} // namespace Quillon
