// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Input/InputEntity.h"

#include "game/Core/Entities/Generated/Components/AnyPressedListenerComponent.h"
#include "game/Core/Entities/Generated/Components/AnyPressedRemovedListenerComponent.h"
#include "game/Core/Entities/Generated/Components/CollisionComponent.h"
#include "game/Core/Entities/Generated/Components/DirectionInputComponent.h"
#include "game/Core/Entities/Generated/Components/DragInputComponent.h"
#include "game/Core/Entities/Generated/Components/InputQueueComponent.h"
#include "game/Core/Entities/Generated/Components/PositionComponent.h"
#include "game/Core/Entities/Generated/Components/PreviousPositionComponent.h"
#include "game/Core/Entities/Generated/Components/SceneObjectComponent.h"
#include "game/Core/Entities/Generated/Components/ScreenRectComponent.h"
#include "game/Core/Entities/Generated/Components/SwipeComponent.h"
#include "game/Core/Entities/Generated/Components/TriggerComponent.h"

#include <algorithm>

namespace Quillon {

void InputEntity::AddCollision(const EntityRef<GameEntity>& newDetectorEntity,
                               const EntityRef<GameEntity>& newColliderEntity,
                               CollisionEventType newEventType, const Collision* newCollisionData) {
    PutFields<CollisionComponent>(InputComponentsLookup::Collision, ComponentChange::Add, newDetectorEntity,
                                  newColliderEntity, newEventType, newCollisionData);
}

void InputEntity::ReplaceCollision(const EntityRef<GameEntity>& newDetectorEntity,
                                   const EntityRef<GameEntity>& newColliderEntity,
                                   CollisionEventType newEventType, const Collision* newCollisionData) {
    PutFields<CollisionComponent>(InputComponentsLookup::Collision, ComponentChange::Replace,
                                  newDetectorEntity, newColliderEntity, newEventType, newCollisionData);
}

void InputEntity::AddDirectionInput(glm::vec2 newValue) {
    PutFields<DirectionInputComponent>(InputComponentsLookup::DirectionInput, ComponentChange::Add, newValue);
}

void InputEntity::ReplaceDirectionInput(glm::vec2 newValue) {
    PutFields<DirectionInputComponent>(InputComponentsLookup::DirectionInput, ComponentChange::Replace,
                                       newValue);
}

void InputEntity::AddDragInput(glm::vec2 newValue) {
    PutFields<DragInputComponent>(InputComponentsLookup::DragInput, ComponentChange::Add, newValue);
}

void InputEntity::ReplaceDragInput(glm::vec2 newValue) {
    PutFields<DragInputComponent>(InputComponentsLookup::DragInput, ComponentChange::Replace, newValue);
}

void InputEntity::AddSceneObject(SceneObject* newInstance) {
    PutFields<SceneObjectComponent>(InputComponentsLookup::SceneObject, ComponentChange::Add, newInstance);
}

void InputEntity::ReplaceSceneObject(SceneObject* newInstance) {
    PutFields<SceneObjectComponent>(InputComponentsLookup::SceneObject, ComponentChange::Replace,
                                    newInstance);
}

void InputEntity::AddInputQueue(const std::vector<glm::vec3>& newValue, float newTimestamp) {
    PutFields<InputQueueComponent>(InputComponentsLookup::InputQueue, ComponentChange::Add, newValue,
                                   newTimestamp);
}

void InputEntity::ReplaceInputQueue(const std::vector<glm::vec3>& newValue, float newTimestamp) {
    PutFields<InputQueueComponent>(InputComponentsLookup::InputQueue, ComponentChange::Replace, newValue,
                                   newTimestamp);
}

void InputEntity::AddPosition(glm::vec3 newValue) {
    PutFields<PositionComponent>(InputComponentsLookup::Position, ComponentChange::Add, newValue);
}

void InputEntity::ReplacePosition(glm::vec3 newValue) {
    PutFields<PositionComponent>(InputComponentsLookup::Position, ComponentChange::Replace, newValue);
}

void InputEntity::AddPreviousPosition(glm::vec3 newValue) {
    PutFields<PreviousPositionComponent>(InputComponentsLookup::PreviousPosition, ComponentChange::Add,
                                         newValue);
}

void InputEntity::ReplacePreviousPosition(glm::vec3 newValue) {
    PutFields<PreviousPositionComponent>(InputComponentsLookup::PreviousPosition, ComponentChange::Replace,
                                         newValue);
}

void InputEntity::AddScreenRect(RectTransform* newInstance) {
    PutFields<ScreenRectComponent>(InputComponentsLookup::ScreenRect, ComponentChange::Add, newInstance);
}

void InputEntity::ReplaceScreenRect(RectTransform* newInstance) {
    PutFields<ScreenRectComponent>(InputComponentsLookup::ScreenRect, ComponentChange::Replace, newInstance);
}

void InputEntity::AddSwipe(glm::vec2 newDirection) {
    PutFields<SwipeComponent>(InputComponentsLookup::Swipe, ComponentChange::Add, newDirection);
}

void InputEntity::ReplaceSwipe(glm::vec2 newDirection) {
    PutFields<SwipeComponent>(InputComponentsLookup::Swipe, ComponentChange::Replace, newDirection);
}

void InputEntity::AddTrigger(const EntityRef<GameEntity>& newDetectorEntity,
                             const EntityRef<GameEntity>& newTriggerEntity, CollisionEventType newEventType) {
    PutFields<TriggerComponent>(InputComponentsLookup::Trigger, ComponentChange::Add, newDetectorEntity,
                                newTriggerEntity, newEventType);
}

void InputEntity::ReplaceTrigger(const EntityRef<GameEntity>& newDetectorEntity,
                                 const EntityRef<GameEntity>& newTriggerEntity,
                                 CollisionEventType newEventType) {
    PutFields<TriggerComponent>(InputComponentsLookup::Trigger, ComponentChange::Replace, newDetectorEntity,
                                newTriggerEntity, newEventType);
}

void InputEntity::AddAnyPressedListener(const std::vector<IAnyPressedListener*>& newValue) {
    PutFields<AnyPressedListenerComponent>(InputComponentsLookup::AnyPressedListener, ComponentChange::Add,
                                           newValue);
}

void InputEntity::ReplaceAnyPressedListener(const std::vector<IAnyPressedListener*>& newValue) {
    PutFields<AnyPressedListenerComponent>(InputComponentsLookup::AnyPressedListener,
                                           ComponentChange::Replace, newValue);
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
    PutFields<AnyPressedRemovedListenerComponent>(InputComponentsLookup::AnyPressedRemovedListener,
                                                  ComponentChange::Add, newValue);
}

void InputEntity::ReplaceAnyPressedRemovedListener(const std::vector<IAnyPressedRemovedListener*>& newValue) {
    PutFields<AnyPressedRemovedListenerComponent>(InputComponentsLookup::AnyPressedRemovedListener,
                                                  ComponentChange::Replace, newValue);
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
