// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.

#include "game/Core/Entities/Generated/Input/InputCleanupSystems.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Quillon {

// Destroys every Input entity holding Collision.
class DestroyCollisionInputSystem final : public ICleanupSystem {
public:
    explicit DestroyCollisionInputSystem(Contexts& contexts)
        : _group(contexts.input->GetGroup(InputMatcher::Collision())) {}

    void Cleanup() override {
        _group.GetEntities(_buffer);
        for (InputEntity* entity : _buffer) {
            entity->Destroy();
        }
    }

private:
    Group<InputEntity>& _group;
    std::vector<InputEntity*> _buffer;
};

// Destroys every Input entity holding Trigger.
class DestroyTriggerInputSystem final : public ICleanupSystem {
public:
    explicit DestroyTriggerInputSystem(Contexts& contexts)
        : _group(contexts.input->GetGroup(InputMatcher::Trigger())) {}

    void Cleanup() override {
        _group.GetEntities(_buffer);
        for (InputEntity* entity : _buffer) {
            entity->Destroy();
        }
    }

private:
    Group<InputEntity>& _group;
    std::vector<InputEntity*> _buffer;
};

// Destroys every Input entity holding DragInput.
class DestroyDragInputInputSystem final : public ICleanupSystem {
public:
    explicit DestroyDragInputInputSystem(Contexts& contexts)
        : _group(contexts.input->GetGroup(InputMatcher::DragInput())) {}

    void Cleanup() override {
        _group.GetEntities(_buffer);
        for (InputEntity* entity : _buffer) {
            entity->Destroy();
        }
    }

private:
    Group<InputEntity>& _group;
    std::vector<InputEntity*> _buffer;
};

// Destroys every Input entity holding Swipe.
class DestroySwipeInputSystem final : public ICleanupSystem {
public:
    explicit DestroySwipeInputSystem(Contexts& contexts)
        : _group(contexts.input->GetGroup(InputMatcher::Swipe())) {}

    void Cleanup() override {
        _group.GetEntities(_buffer);
        for (InputEntity* entity : _buffer) {
            entity->Destroy();
        }
    }

private:
    Group<InputEntity>& _group;
    std::vector<InputEntity*> _buffer;
};

InputCleanupSystems::InputCleanupSystems(Contexts& contexts) : Feature("InputCleanupSystems") {
    Add<DestroyCollisionInputSystem>(contexts);
    Add<DestroyTriggerInputSystem>(contexts);
    Add<DestroyDragInputInputSystem>(contexts);
    Add<DestroySwipeInputSystem>(contexts);
}

} // namespace Quillon
