#pragma once

#include "game/Core/SceneBinding/TriggerReactiveSystem.h"

namespace Quillon {

// A pickup touched by the helicopter or the player during play is collected, once however many
// contacts it gets. Zombies, props and contacts outside play collect nothing.
class PickCollectibleSystem final : public TriggerReactiveSystem {
public:
    explicit PickCollectibleSystem(Contexts& contexts);

protected:
    bool FilterDetectorEntity(GameEntity& entity) override;
    bool FilterTriggerEntity(GameEntity& entity) override;
    void Execute(InputEntity& triggerDataEntity, GameEntity& detectorEntity,
                 GameEntity& triggerEntity) override;
};

} // namespace Quillon
