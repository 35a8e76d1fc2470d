// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "game/Core/Entities/Generated/Input/InputComponentsLookup.h"
#include "game/Core/Entities/Generated/Input/InputFwd.h"
#include "game/Core/Entities/Generated/Interfaces/IPositionEntity.h"
#include "game/Core/Entities/Generated/Interfaces/IPreviousPositionEntity.h"
#include "game/Core/Entities/Generated/Interfaces/ISceneObjectEntity.h"
#include "game/Core/SceneBinding/CollisionEventType.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/EntityRef.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace Quillon {

struct Collision;
class GameEntity;
class IAnyPressedListener;
class IAnyPressedRemovedListener;
class RectTransform;
class SceneObject;

// An entity of the Input context, with the accessors of every component it can carry.
class InputEntity final : public Entity,
                          public ISceneObjectEntity,
                          public IPositionEntity,
                          public IPreviousPositionEntity {
public:
    // Collision
    CollisionComponent& collision() const {
        return Get<CollisionComponent>(InputComponentsLookup::Collision);
    }
    bool hasCollision() const { return HasComponent(InputComponentsLookup::Collision); }
    void AddCollision(const EntityRef<GameEntity>& newDetectorEntity,
                      const EntityRef<GameEntity>& newColliderEntity, CollisionEventType newEventType,
                      const Collision* newCollisionData);
    void ReplaceCollision(const EntityRef<GameEntity>& newDetectorEntity,
                          const EntityRef<GameEntity>& newColliderEntity, CollisionEventType newEventType,
                          const Collision* newCollisionData);
    void RemoveCollision() { RemoveComponent(InputComponentsLookup::Collision); }

    // Crosshair
    bool isCrosshair() const { return HasComponent(InputComponentsLookup::Crosshair); }
    void isCrosshair(bool value) { SetFlag(InputComponentsLookup::Crosshair, value); }

    // DirectionInput
    DirectionInputComponent& directionInput() const {
        return Get<DirectionInputComponent>(InputComponentsLookup::DirectionInput);
    }
    bool hasDirectionInput() const { return HasComponent(InputComponentsLookup::DirectionInput); }
    void AddDirectionInput(glm::vec2 newValue);
    void ReplaceDirectionInput(glm::vec2 newValue);
    void RemoveDirectionInput() { RemoveComponent(InputComponentsLookup::DirectionInput); }

    // DragInput
    DragInputComponent& dragInput() const {
        return Get<DragInputComponent>(InputComponentsLookup::DragInput);
    }
    bool hasDragInput() const { return HasComponent(InputComponentsLookup::DragInput); }
    void AddDragInput(glm::vec2 newValue);
    void ReplaceDragInput(glm::vec2 newValue);
    void RemoveDragInput() { RemoveComponent(InputComponentsLookup::DragInput); }

    // SceneObject
    SceneObjectComponent& sceneObject() const override {
        return Get<SceneObjectComponent>(InputComponentsLookup::SceneObject);
    }
    bool hasSceneObject() const override { return HasComponent(InputComponentsLookup::SceneObject); }
    void AddSceneObject(SceneObject* newInstance) override;
    void ReplaceSceneObject(SceneObject* newInstance) override;
    void RemoveSceneObject() override { RemoveComponent(InputComponentsLookup::SceneObject); }

    // InputQueue
    InputQueueComponent& inputQueue() const {
        return Get<InputQueueComponent>(InputComponentsLookup::InputQueue);
    }
    bool hasInputQueue() const { return HasComponent(InputComponentsLookup::InputQueue); }
    void AddInputQueue(const std::vector<glm::vec3>& newValue, float newTimestamp);
    void ReplaceInputQueue(const std::vector<glm::vec3>& newValue, float newTimestamp);
    void RemoveInputQueue() { RemoveComponent(InputComponentsLookup::InputQueue); }

    // LoadLevelRequest
    bool isLoadLevelRequest() const { return HasComponent(InputComponentsLookup::LoadLevelRequest); }
    void isLoadLevelRequest(bool value) { SetFlag(InputComponentsLookup::LoadLevelRequest, value); }

    // Position
    PositionComponent& position() const override {
        return Get<PositionComponent>(InputComponentsLookup::Position);
    }
    bool hasPosition() const override { return HasComponent(InputComponentsLookup::Position); }
    void AddPosition(glm::vec3 newValue) override;
    void ReplacePosition(glm::vec3 newValue) override;
    void RemovePosition() override { RemoveComponent(InputComponentsLookup::Position); }

    // Pressed
    bool isPressed() const { return HasComponent(InputComponentsLookup::Pressed); }
    void isPressed(bool value) { SetFlag(InputComponentsLookup::Pressed, value); }

    // PreviousPosition
    PreviousPositionComponent& previousPosition() const override {
        return Get<PreviousPositionComponent>(InputComponentsLookup::PreviousPosition);
    }
    bool hasPreviousPosition() const override {
        return HasComponent(InputComponentsLookup::PreviousPosition);
    }
    void AddPreviousPosition(glm::vec3 newValue) override;
    void ReplacePreviousPosition(glm::vec3 newValue) override;
    void RemovePreviousPosition() override { RemoveComponent(InputComponentsLookup::PreviousPosition); }

    // ScreenRect
    ScreenRectComponent& screenRect() const {
        return Get<ScreenRectComponent>(InputComponentsLookup::ScreenRect);
    }
    bool hasScreenRect() const { return HasComponent(InputComponentsLookup::ScreenRect); }
    void AddScreenRect(RectTransform* newInstance);
    void ReplaceScreenRect(RectTransform* newInstance);
    void RemoveScreenRect() { RemoveComponent(InputComponentsLookup::ScreenRect); }

    // ScreenInput
    bool isScreenInput() const { return HasComponent(InputComponentsLookup::ScreenInput); }
    void isScreenInput(bool value) { SetFlag(InputComponentsLookup::ScreenInput, value); }

    // Swipe
    SwipeComponent& swipe() const { return Get<SwipeComponent>(InputComponentsLookup::Swipe); }
    bool hasSwipe() const { return HasComponent(InputComponentsLookup::Swipe); }
    void AddSwipe(glm::vec2 newDirection);
    void ReplaceSwipe(glm::vec2 newDirection);
    void RemoveSwipe() { RemoveComponent(InputComponentsLookup::Swipe); }

    // Trigger
    TriggerComponent& trigger() const { return Get<TriggerComponent>(InputComponentsLookup::Trigger); }
    bool hasTrigger() const { return HasComponent(InputComponentsLookup::Trigger); }
    void AddTrigger(const EntityRef<GameEntity>& newDetectorEntity,
                    const EntityRef<GameEntity>& newTriggerEntity, CollisionEventType newEventType);
    void ReplaceTrigger(const EntityRef<GameEntity>& newDetectorEntity,
                        const EntityRef<GameEntity>& newTriggerEntity, CollisionEventType newEventType);
    void RemoveTrigger() { RemoveComponent(InputComponentsLookup::Trigger); }

    // AnyPressedListener
    AnyPressedListenerComponent& anyPressedListener() const {
        return Get<AnyPressedListenerComponent>(InputComponentsLookup::AnyPressedListener);
    }
    bool hasAnyPressedListener() const { return HasComponent(InputComponentsLookup::AnyPressedListener); }
    void AddAnyPressedListener(const std::vector<IAnyPressedListener*>& newValue);
    void ReplaceAnyPressedListener(const std::vector<IAnyPressedListener*>& newValue);
    void RemoveAnyPressedListener() { RemoveComponent(InputComponentsLookup::AnyPressedListener); }
    void AddAnyPressedListener(IAnyPressedListener* value);
    void RemoveAnyPressedListener(IAnyPressedListener* value, bool removeComponentWhenEmpty);

    // AnyPressedRemovedListener
    AnyPressedRemovedListenerComponent& anyPressedRemovedListener() const {
        return Get<AnyPressedRemovedListenerComponent>(InputComponentsLookup::AnyPressedRemovedListener);
    }
    bool hasAnyPressedRemovedListener() const {
        return HasComponent(InputComponentsLookup::AnyPressedRemovedListener);
    }
    void AddAnyPressedRemovedListener(const std::vector<IAnyPressedRemovedListener*>& newValue);
    void ReplaceAnyPressedRemovedListener(const std::vector<IAnyPressedRemovedListener*>& newValue);
    void RemoveAnyPressedRemovedListener() {
        RemoveComponent(InputComponentsLookup::AnyPressedRemovedListener);
    }
    void AddAnyPressedRemovedListener(IAnyPressedRemovedListener* value);
    void RemoveAnyPressedRemovedListener(IAnyPressedRemovedListener* value, bool removeComponentWhenEmpty);
};

} // namespace Quillon
