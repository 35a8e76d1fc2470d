#pragma once

#include "game/Core/SceneBinding/TriggerReactiveSystem.h"

namespace Quillon {

// An enemy entering the path point it heads for moves on to the next element of its path; other
// path points, and enemies lured off their route (they have an AttackTarget), are ignored.
class ReachPathPointSystem final : public TriggerReactiveSystem {
public:
    explicit ReachPathPointSystem(Contexts& contexts);

protected:
    bool FilterDetectorEntity(GameEntity& entity) override;
    bool FilterTriggerEntity(GameEntity& entity) override;
    void Execute(InputEntity& triggerDataEntity, GameEntity& detectorEntity,
                 GameEntity& triggerEntity) override;
};

} // namespace Quillon
