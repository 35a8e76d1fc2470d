#pragma once

#include "game/Core/SceneBinding/TriggerReactiveSystem.h"

namespace Quillon {

// The helicopter reaching a stop checkpoint glides to a halt there and the player's own path plays;
// when a sector change asked to skip the next stop, it flies on and the skip request is used up.
class DetectStopHelicopterCPSystem final : public TriggerReactiveSystem {
public:
    explicit DetectStopHelicopterCPSystem(Contexts& contexts);

protected:
    bool FilterDetectorEntity(GameEntity& entity) override;
    bool FilterTriggerEntity(GameEntity& entity) override;
    void Execute(InputEntity& triggerDataEntity, GameEntity& detectorEntity,
                 GameEntity& triggerEntity) override;
};

} // namespace Quillon
