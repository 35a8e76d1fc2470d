#pragma once

#include "platform/ecs/Systems.h"

namespace Quillon {

class Contexts;

// During Gameplay, asks for the next stage when the current stage's kill count reaches its target.
class ReachStageKillTargetSystem final : public IExecuteSystem {
public:
    explicit ReachStageKillTargetSystem(Contexts& contexts);
    void Execute() override;

private:
    Contexts& _contexts;
};

} // namespace Quillon
