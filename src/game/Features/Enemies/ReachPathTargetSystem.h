#pragma once

#include "game/Core/SceneBinding/TriggerReactiveSystem.h"

namespace Quillon {

// An enemy entering the building its path leads to takes it as its target, or, when the building
// is safe or dead, moves on to one of the building's onward routes. Other buildings, and enemies
// that already have a target, are ignored.
class ReachPathTargetSystem final : public TriggerReactiveSystem {
public:
    explicit ReachPathTargetSystem(Contexts& contexts);

protected:
    bool FilterDetectorEntity(GameEntity& entity) override;
    bool FilterTriggerEntity(GameEntity& entity) override;
    void Execute(InputEntity& triggerDataEntity, GameEntity& detectorEntity,
                 GameEntity& triggerEntity) override;
};

} // namespace Quillon
