#pragma once

#include "game/Core/SceneBinding/TriggerReactiveSystem.h"

namespace Quillon {

// The helicopter passing a stage-start checkpoint starts the stage that is current in the current
// sector. Right after a sector change the new sector has no current stage until its stage request
// is handled; the checkpoint then starts that sector's first stage, which is the one to come.
class DetectStartStageHelicopterCPSystem final : public TriggerReactiveSystem {
public:
    explicit DetectStartStageHelicopterCPSystem(Contexts& contexts);

protected:
    bool FilterDetectorEntity(GameEntity& entity) override;
    bool FilterTriggerEntity(GameEntity& entity) override;
    void Execute(InputEntity& triggerDataEntity, GameEntity& detectorEntity,
                 GameEntity& triggerEntity) override;
};

} // namespace Quillon
