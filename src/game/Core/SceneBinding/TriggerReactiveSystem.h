#pragma once

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/CollisionEventType.h"
#include "platform/ecs/ReactiveSystem.h"

#include <span>

namespace Quillon {

// Base of the systems that handle trigger contacts of one kind (enter, stay or exit): each Input
// entity that gains Trigger of that kind, whose detector and trigger entities pass the filters,
// is handed to Execute with both entities, in collection order.
class TriggerReactiveSystem : public ReactiveSystem<InputEntity> {
public:
    TriggerReactiveSystem(Contexts& contexts, CollisionEventType eventType);

protected:
    virtual bool FilterDetectorEntity(GameEntity& entity) = 0;
    virtual bool FilterTriggerEntity(GameEntity& entity) = 0;
    virtual void Execute(InputEntity& triggerDataEntity, GameEntity& detectorEntity,
                         GameEntity& triggerEntity) = 0;

    Contexts& _contexts;
    CollisionEventType _eventType;

private:
    bool Filter(InputEntity& entity) final;
    void Execute(std::span<InputEntity* const> entities) final;
};

} // namespace Quillon
