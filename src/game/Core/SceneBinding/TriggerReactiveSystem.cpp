#include "game/Core/SceneBinding/TriggerReactiveSystem.h"

namespace Quillon {

TriggerReactiveSystem::TriggerReactiveSystem(Contexts& contexts, CollisionEventType eventType)
    : ReactiveSystem(contexts.input->CreateCollector(InputMatcher::Trigger().Added())), _contexts(contexts),
      _eventType(eventType) {}

// Either side may have been destroyed earlier in the step (a Game-context reset, a dead enemy
// taken back to the pool): such a contact no longer concerns anyone.
bool TriggerReactiveSystem::Filter(InputEntity& entity) {
    if (!entity.hasTrigger()) {
        return false;
    }
    const TriggerComponent& trigger = entity.trigger();
    GameEntity* detector = trigger.detectorEntity.Get();
    GameEntity* other = trigger.triggerEntity.Get();
    return trigger.eventType == _eventType && detector != nullptr && other != nullptr &&
           FilterDetectorEntity(*detector) && FilterTriggerEntity(*other);
}

void TriggerReactiveSystem::Execute(std::span<InputEntity* const> entities) {
    for (InputEntity* entity : entities) {
        if (!entity->hasTrigger()) {
            continue;
        }
        const TriggerComponent& trigger = entity->trigger();
        GameEntity* detector = trigger.detectorEntity.Get();
        GameEntity* other = trigger.triggerEntity.Get();
        if (detector != nullptr && other != nullptr) {
            Execute(*entity, *detector, *other);
        }
    }
}

} // namespace Quillon
