// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Input/InputCleanupSystems.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "platform/ecs/CleanupSystems.h"

namespace Quillon {

// Destroys every Input entity holding Collision.
class DestroyCollisionInputSystem final : public DestroyEntitiesCleanupSystem<InputEntity> {
public:
    explicit DestroyCollisionInputSystem(Contexts& contexts)
        : DestroyEntitiesCleanupSystem(contexts.input->GetGroup(InputMatcher::Collision())) {}
};

// Destroys every Input entity holding Trigger.
class DestroyTriggerInputSystem final : public DestroyEntitiesCleanupSystem<InputEntity> {
public:
    explicit DestroyTriggerInputSystem(Contexts& contexts)
        : DestroyEntitiesCleanupSystem(contexts.input->GetGroup(InputMatcher::Trigger())) {}
};

// Destroys every Input entity holding DragInput.
class DestroyDragInputInputSystem final : public DestroyEntitiesCleanupSystem<InputEntity> {
public:
    explicit DestroyDragInputInputSystem(Contexts& contexts)
        : DestroyEntitiesCleanupSystem(contexts.input->GetGroup(InputMatcher::DragInput())) {}
};

// Destroys every Input entity holding Swipe.
class DestroySwipeInputSystem final : public DestroyEntitiesCleanupSystem<InputEntity> {
public:
    explicit DestroySwipeInputSystem(Contexts& contexts)
        : DestroyEntitiesCleanupSystem(contexts.input->GetGroup(InputMatcher::Swipe())) {}
};

InputCleanupSystems::InputCleanupSystems(Contexts& contexts) : Feature("InputCleanupSystems") {
    Add<DestroyCollisionInputSystem>(contexts);
    Add<DestroyTriggerInputSystem>(contexts);
    Add<DestroyDragInputInputSystem>(contexts);
    Add<DestroySwipeInputSystem>(contexts);
}

} // namespace Quillon
