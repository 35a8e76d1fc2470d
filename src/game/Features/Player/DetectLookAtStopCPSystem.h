#pragma once

#include "game/Core/SceneBinding/TriggerReactiveSystem.h"

namespace Quillon {

// The look-at marker reaching a stop checkpoint waits there; when a sector change asked to skip
// the next stop, it moves on and the skip request is used up.
class DetectLookAtStopCPSystem final : public TriggerReactiveSystem {
public:
    explicit DetectLookAtStopCPSystem(Contexts& contexts);

protected:
    bool FilterDetectorEntity(GameEntity& entity) override;
    bool FilterTriggerEntity(GameEntity& entity) override;
    void Execute(InputEntity& triggerDataEntity, GameEntity& detectorEntity,
                 GameEntity& triggerEntity) override;
};

} // namespace Quillon
