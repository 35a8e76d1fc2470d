// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "game/Core/Entities/Generated/Components/AnyPressedListenerComponent.h"
#include "game/Core/Entities/Generated/Components/AnyPressedRemovedListenerComponent.h"
#include "game/Core/Entities/Generated/Components/CollisionComponent.h"
#include "game/Core/Entities/Generated/Components/CrosshairComponent.h"
#include "game/Core/Entities/Generated/Components/DirectionInputComponent.h"
#include "game/Core/Entities/Generated/Components/DragInputComponent.h"
#include "game/Core/Entities/Generated/Components/InputQueueComponent.h"
#include "game/Core/Entities/Generated/Components/LoadLevelRequestComponent.h"
#include "game/Core/Entities/Generated/Components/PositionComponent.h"
#include "game/Core/Entities/Generated/Components/PressedComponent.h"
#include "game/Core/Entities/Generated/Components/PreviousPositionComponent.h"
#include "game/Core/Entities/Generated/Components/SceneObjectComponent.h"
#include "game/Core/Entities/Generated/Components/ScreenInputComponent.h"
#include "game/Core/Entities/Generated/Components/ScreenRectComponent.h"
#include "game/Core/Entities/Generated/Components/SwipeComponent.h"
#include "game/Core/Entities/Generated/Components/TriggerComponent.h"
#include "game/Core/Entities/Generated/Input/InputComponentsLookup.h"
#include "game/Core/Entities/Generated/Interfaces/IPositionEntity.h"
#include "game/Core/Entities/Generated/Interfaces/IPreviousPositionEntity.h"
#include "game/Core/Entities/Generated/Interfaces/ISceneObjectEntity.h"
#include "platform/ecs/Entity.h"

namespace Quillon {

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
    void RemoveCollision();

    // Crosshair
    bool isCrosshair() const { return HasComponent(InputComponentsLookup::Crosshair); }
    void isCrosshair(bool value);

    // DirectionInput
    DirectionInputComponent& directionInput() const {
        return Get<DirectionInputComponent>(InputComponentsLookup::DirectionInput);
    }
    bool hasDirectionInput() const { return HasComponent(InputComponentsLookup::DirectionInput); }
    void AddDirectionInput(glm::vec2 newValue);
    void ReplaceDirectionInput(glm::vec2 newValue);
    void RemoveDirectionInput();

    // DragInput
    DragInputComponent& dragInput() const {
        return Get<DragInputComponent>(InputComponentsLookup::DragInput);
    }
    bool hasDragInput() const { return HasComponent(InputComponentsLookup::DragInput); }
    void AddDragInput(glm::vec2 newValue);
    void ReplaceDragInput(glm::vec2 newValue);
    void RemoveDragInput();

    // SceneObject
    SceneObjectComponent& sceneObject() const override {
        return Get<SceneObjectComponent>(InputComponentsLookup::SceneObject);
    }
    bool hasSceneObject() const override { return HasComponent(InputComponentsLookup::SceneObject); }
    void AddSceneObject(SceneObject* newInstance) override;
    void ReplaceSceneObject(SceneObject* newInstance) override;
    void RemoveSceneObject() override;

    // InputQueue
    InputQueueComponent& inputQueue() const {
        return Get<InputQueueComponent>(InputComponentsLookup::InputQueue);
    }
    bool hasInputQueue() const { return HasComponent(InputComponentsLookup::InputQueue); }
    void AddInputQueue(const std::vector<glm::vec3>& newValue, float newTimestamp);
    void ReplaceInputQueue(const std::vector<glm::vec3>& newValue, float newTimestamp);
    void RemoveInputQueue();

    // LoadLevelRequest
    bool isLoadLevelRequest() const { return HasComponent(InputComponentsLookup::LoadLevelRequest); }
    void isLoadLevelRequest(bool value);

    // Position
    PositionComponent& position() const override {
        return Get<PositionComponent>(InputComponentsLookup::Position);
    }
    bool hasPosition() const override { return HasComponent(InputComponentsLookup::Position); }
    void AddPosition(glm::vec3 newValue) override;
    void ReplacePosition(glm::vec3 newValue) override;
    void RemovePosition() override;

    // Pressed
    bool isPressed() const { return HasComponent(InputComponentsLookup::Pressed); }
    void isPressed(bool value);

    // PreviousPosition
    PreviousPositionComponent& previousPosition() const override {
        return Get<PreviousPositionComponent>(InputComponentsLookup::PreviousPosition);
    }
    bool hasPreviousPosition() const override {
        return HasComponent(InputComponentsLookup::PreviousPosition);
    }
    void AddPreviousPosition(glm::vec3 newValue) override;
    void ReplacePreviousPosition(glm::vec3 newValue) override;
    void RemovePreviousPosition() override;

    // ScreenRect
    ScreenRectComponent& screenRect() const {
        return Get<ScreenRectComponent>(InputComponentsLookup::ScreenRect);
    }
    bool hasScreenRect() const { return HasComponent(InputComponentsLookup::ScreenRect); }
    void AddScreenRect(RectTransform* newInstance);
    void ReplaceScreenRect(RectTransform* newInstance);
    void RemoveScreenRect();

    // ScreenInput
    bool isScreenInput() const { return HasComponent(InputComponentsLookup::ScreenInput); }
    void isScreenInput(bool value);

    // Swipe
    SwipeComponent& swipe() const { return Get<SwipeComponent>(InputComponentsLookup::Swipe); }
    bool hasSwipe() const { return HasComponent(InputComponentsLookup::Swipe); }
    void AddSwipe(glm::vec2 newDirection);
    void ReplaceSwipe(glm::vec2 newDirection);
    void RemoveSwipe();

    // Trigger
    TriggerComponent& trigger() const { return Get<TriggerComponent>(InputComponentsLookup::Trigger); }
    bool hasTrigger() const { return HasComponent(InputComponentsLookup::Trigger); }
    void AddTrigger(const EntityRef<GameEntity>& newDetectorEntity,
                    const EntityRef<GameEntity>& newTriggerEntity, CollisionEventType newEventType);
    void ReplaceTrigger(const EntityRef<GameEntity>& newDetectorEntity,
                        const EntityRef<GameEntity>& newTriggerEntity, CollisionEventType newEventType);
    void RemoveTrigger();

    // AnyPressedListener
    AnyPressedListenerComponent& anyPressedListener() const {
        return Get<AnyPressedListenerComponent>(InputComponentsLookup::AnyPressedListener);
    }
    bool hasAnyPressedListener() const { return HasComponent(InputComponentsLookup::AnyPressedListener); }
    void AddAnyPressedListener(const std::vector<IAnyPressedListener*>& newValue);
    void ReplaceAnyPressedListener(const std::vector<IAnyPressedListener*>& newValue);
    void RemoveAnyPressedListener();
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
    void RemoveAnyPressedRemovedListener();
    void AddAnyPressedRemovedListener(IAnyPressedRemovedListener* value);
    void RemoveAnyPressedRemovedListener(IAnyPressedRemovedListener* value, bool removeComponentWhenEmpty);

private:
    template <class TComponent>
    TComponent& Get(int index) const {
        return *static_cast<TComponent*>(GetComponent(index));
    }
};

} // namespace Quillon
